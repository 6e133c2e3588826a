/*
 * Runs one key schedule over the password and then over each byte passed to decrypt or encrypt, so
 * an object is a single running stream: pieces must be handed over in their order, and undoing an
 * encryption takes a fresh object made from the same password.
 */
#include "GameFramework/GameClass/GeneralClass/ZipCrypto.h"

#include <zlib.h>

namespace {

uint32_t crcStep(const z_crc_t* table, uint32_t crc, unsigned char byte) {
    return static_cast<uint32_t>(table[(crc ^ byte) & 0xff]) ^ (crc >> 8);
}

// The three keys as locals of the byte loops: kept in the object and written through the byte pointer, they
// would be stored and reloaded for every byte of an archive.
struct Keys {
    uint32_t k0, k1, k2;
    const z_crc_t* table;

    explicit Keys(const uint32_t (&keys)[3]) : k0(keys[0]), k1(keys[1]), k2(keys[2]), table(get_crc_table()) {}
    void store(uint32_t (&keys)[3]) const {
        keys[0] = k0;
        keys[1] = k1;
        keys[2] = k2;
    }
    // Reads k2 and changes nothing, so one update must follow per byte. With k2 = 0x1234, temp is
    // 0x1236 and the product 0x1236 × 0x1237 gives the stream byte 0xB5.
    unsigned char streamByte() const {
        const uint32_t temp = (k2 & 0xffff) | 2;
        return static_cast<unsigned char>(((temp * (temp ^ 1)) >> 8) & 0xff);
    }
    // The order is fixed: k1 takes the new k0, and k2 the high byte of the new k1.
    void update(unsigned char plain) {
        k0 = crcStep(table, k0, plain);
        k1 = (k1 + (k0 & 0xff)) * 134775813u + 1;
        k2 = crcStep(table, k2, static_cast<unsigned char>(k1 >> 24));
    }
};

} // namespace

ZipCrypto::ZipCrypto(const char* password) : m_keys{305419896u, 591751049u, 878082192u} {
    Keys keys(m_keys);
    // A null password acts as an empty one and leaves the starting keys as they are.
    for (const char* p = password ? password : ""; *p; ++p)
        keys.update(static_cast<unsigned char>(*p));
    keys.store(m_keys);
}

void ZipCrypto::decrypt(unsigned char* bytes, size_t count) {
    Keys keys(m_keys);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char plain = static_cast<unsigned char>(bytes[i] ^ keys.streamByte());
        bytes[i] = plain;
        keys.update(plain);
    }
    keys.store(m_keys);
}

void ZipCrypto::encrypt(unsigned char* bytes, size_t count) {
    Keys keys(m_keys);
    for (size_t i = 0; i < count; ++i) {
        // Kept aside because the buffer is overwritten before the keys take in the plain byte.
        const unsigned char plain = bytes[i];
        bytes[i] = static_cast<unsigned char>(plain ^ keys.streamByte());
        keys.update(plain);
    }
    keys.store(m_keys);
}
