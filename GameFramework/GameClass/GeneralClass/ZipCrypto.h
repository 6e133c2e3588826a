// The zip format's traditional password encryption (ZipCrypto): three 32-bit keys set from the password and
// updated with every plain byte; each byte is enciphered with one byte of the key stream. An encrypted entry
// starts with a 12-byte header whose last byte is the check byte (the high byte of the entry's CRC, or of its
// modification time when a data descriptor follows). The cipher is weak; it serves only archives that must be
// read in this format.
#pragma once

#include <cstddef>
#include <cstdint>

class ZipCrypto {
public:
    static constexpr int kHeaderLength = 12;

    explicit ZipCrypto(const char* password);

    void decrypt(unsigned char* bytes, size_t count);
    void encrypt(unsigned char* bytes, size_t count);

private:
    uint32_t m_keys[3];
};
