// Byte strings for the wire-format tests, written out by hand so that the code under test cannot supply
// its own expectations.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"

using Bytes = std::vector<unsigned char>;

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes zeros(size_t n) {
    return Bytes(n, 0);
}

// The wire bytes of a message: its header and body.
inline Bytes wireOf(CommandMessage& message) {
    const unsigned char* at = reinterpret_cast<const unsigned char*>(message.GetCmd());
    return Bytes(at, at + message.CmdSize());
}

// The body bytes of a message, after its 24-byte header.
inline Bytes bodyOf(CommandMessage& message) {
    Bytes wire = wireOf(message);
    return Bytes(wire.begin() + 24, wire.end());
}

// A command's 24 wire header bytes, spelled out field by field.
inline Bytes commandHeader(uint16_t group, uint16_t action, uint32_t target, uint32_t bodyLength) {
    Bytes h = {static_cast<unsigned char>(group), static_cast<unsigned char>(group >> 8),
               static_cast<unsigned char>(action), static_cast<unsigned char>(action >> 8)};
    h = h + zeros(8);
    for (int i = 0; i < 4; ++i)
        h.push_back(static_cast<unsigned char>(target >> (8 * i)));
    h = h + zeros(4);
    for (int i = 0; i < 4; ++i)
        h.push_back(static_cast<unsigned char>(bodyLength >> (8 * i)));
    return h;
}

// A package's 8 header bytes.
inline Bytes packageHeader(uint16_t total, uint32_t count) {
    Bytes h = {static_cast<unsigned char>(total), static_cast<unsigned char>(total >> 8), 0, 0};
    for (int i = 0; i < 4; ++i)
        h.push_back(static_cast<unsigned char>(count >> (8 * i)));
    return h;
}

inline void loadInto(CommandMessage& message, const Bytes& wire) {
    message.Copy(reinterpret_cast<const char*>(wire.data()), wire.size());
}
