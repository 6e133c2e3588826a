// Little-endian stores and loads of 1 to 4 bytes, the byte order of every field of the server protocol.
#pragma once

#include <cstdint>

inline void StoreLittleEndian(unsigned char* at, uint32_t value, unsigned int width) {
    for (unsigned int i = 0; i < width; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

inline uint32_t LoadLittleEndian(const unsigned char* at, unsigned int width) {
    uint32_t value = 0;
    for (unsigned int i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(at[i]) << (8 * i);
    return value;
}
