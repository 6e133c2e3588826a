/*
 * Turns text into hexadecimal ciphertext and back with one shared key. Encrypt runs RC4 over the
 * text and then ByteToHex; Decrypt undoes this in reverse order, HexToByte first and RC4 second.
 * Both directions use the same RC4 call, because XOR with the same key stream a second time
 * restores the data.
 */
#include "Framework/NetworkFramework/SocketConn/RC4Encrypt.h"

#include <cstring>

#include "BuildSecrets.h"

namespace {

const unsigned char* sharedKey() {
    return reinterpret_cast<const unsigned char*>(GAME_SECRET_RC4_KEY);
}

// Leaves out the literal's terminating zero, which is not part of the key.
int sharedKeyLength() {
    return static_cast<int>(sizeof(GAME_SECRET_RC4_KEY) - 1);
}

// The value of one hexadecimal digit, or -1 for anything but 0-9 and A-F.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char* emptyText() {
    return new char[1]();
}

} // namespace

void RC4Encrypt::swap_byte(unsigned char* a, unsigned char* b) {
    unsigned char t = *a;
    *a = *b;
    *b = t;
}

// Starts from the identity permutation and only swaps entries, so the state keeps each value 0 to
// 255 once. A short key is repeated through i % keyLength, which is why a length of 0 is refused
// first.
bool RC4Encrypt::GetKey(unsigned char const* key, int keyLength, unsigned char* state) {
    if (!key || !state || keyLength <= 0) return false;
    for (int i = 0; i < 256; ++i)
        state[i] = static_cast<unsigned char>(i);
    unsigned int j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + state[i] + key[i % keyLength]) & 0xFF;
        swap_byte(&state[i], &state[j]);
    }
    return true;
}

bool RC4Encrypt::RC4(unsigned char const* data, int length, unsigned char const* key, int keyLength, unsigned char* out,
                     int* outLength) {
    if (!data || !key || !out || length < 0) return false;
    unsigned char state[256];
    if (!GetKey(key, keyLength, state)) return false;
    unsigned int i = 0, j = 0;
    for (int n = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        swap_byte(&state[i], &state[j]);
        // Each byte is read before its place is written, so `out` may be the same buffer as
        // `data`.
        out[n] = data[n] ^ state[(state[i] + state[j]) & 0xFF];
    }
    if (outLength) *outLength = length;
    std::memset(state, 0, sizeof state);
    return true;
}

char* RC4Encrypt::ByteToHex(unsigned char const* bytes, int length) {
    if (!bytes || length < 0) return nullptr;
    static const char digits[] = "0123456789ABCDEF";
    char* hex = new char[static_cast<size_t>(length) * 2 + 1];
    for (int n = 0; n < length; ++n) {
        hex[2 * n] = digits[bytes[n] >> 4];
        hex[2 * n + 1] = digits[bytes[n] & 0x0F];
    }
    hex[static_cast<size_t>(length) * 2] = '\0';
    return hex;
}

// The length is not handed back, so the caller works it out from the text. "4F" gives one byte, 4
// * 16 + 15 = 79.
unsigned char* RC4Encrypt::HexToByte(char const* hex) {
    if (!hex) return nullptr;
    size_t length = std::strlen(hex);
    if (length == 0 || length % 2 != 0) return nullptr;
    unsigned char* bytes = new unsigned char[length / 2];
    for (size_t n = 0; n < length / 2; ++n) {
        int high = digitValue(hex[2 * n]);
        int low = digitValue(hex[2 * n + 1]);
        if (high < 0 || low < 0) {
            delete[] bytes;
            return nullptr;
        }
        bytes[n] = static_cast<unsigned char>(high * 16 + low);
    }
    return bytes;
}

char* RC4Encrypt::Encrypt(char const* text) {
    if (!text) return nullptr;
    size_t length = std::strlen(text);
    if (length == 0) return emptyText();
    // At this limit the hexadecimal array takes 2 * 0x3FFFFFFF + 1 = 0x7FFFFFFF bytes, so the int
    // index 2 * n in ByteToHex cannot overflow.
    if (length > 0x3FFFFFFF) return nullptr;
    int n = static_cast<int>(length);
    unsigned char* cipher = new unsigned char[length];
    bool done = RC4(reinterpret_cast<const unsigned char*>(text), n, sharedKey(), sharedKeyLength(), cipher, &n);
    char* hex = done ? ByteToHex(cipher, n) : nullptr;
    delete[] cipher;
    return hex;
}

char* RC4Encrypt::Decrypt(char const* hex) {
    if (!hex) return nullptr;
    size_t length = std::strlen(hex);
    if (length == 0) return emptyText();
    if (length > 0x7FFFFFFF) return nullptr;
    unsigned char* cipher = HexToByte(hex);
    if (!cipher) return nullptr;
    int n = static_cast<int>(length / 2);
    char* text = new char[length / 2 + 1];
    bool done = RC4(cipher, n, sharedKey(), sharedKeyLength(), reinterpret_cast<unsigned char*>(text), &n);
    delete[] cipher;
    if (!done) {
        delete[] text;
        return nullptr;
    }
    // RC4 writes just n bytes; the extra byte allocated above holds the terminator.
    text[n] = '\0';
    return text;
}
