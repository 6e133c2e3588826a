#include "GameFramework/GameClass/GeneralClass/ZipCrypto.h"

#include <zlib.h>

namespace {

uint32_t crcStep(uint32_t crc, unsigned char byte) {
    static const z_crc_t* const table = get_crc_table();
    return static_cast<uint32_t>(table[(crc ^ byte) & 0xff]) ^ (crc >> 8);
}

} // namespace

ZipCrypto::ZipCrypto(const char* password) : m_keys{305419896u, 591751049u, 878082192u} {
    for (const char* p = password ? password : ""; *p; ++p)
        update(static_cast<unsigned char>(*p));
}

unsigned char ZipCrypto::streamByte() const {
    const uint32_t temp = (m_keys[2] & 0xffff) | 2;
    return static_cast<unsigned char>(((temp * (temp ^ 1)) >> 8) & 0xff);
}

void ZipCrypto::update(unsigned char plain) {
    m_keys[0] = crcStep(m_keys[0], plain);
    m_keys[1] = (m_keys[1] + (m_keys[0] & 0xff)) * 134775813u + 1;
    m_keys[2] = crcStep(m_keys[2], static_cast<unsigned char>(m_keys[1] >> 24));
}

void ZipCrypto::decrypt(unsigned char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<unsigned char>(bytes[i] ^ streamByte());
        update(bytes[i]);
    }
}

void ZipCrypto::encrypt(unsigned char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const unsigned char plain = bytes[i];
        bytes[i] = static_cast<unsigned char>(plain ^ streamByte());
        update(plain);
    }
}
