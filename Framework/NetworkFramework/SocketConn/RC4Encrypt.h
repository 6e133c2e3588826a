// Password cipher: RC4 under the key shared with the game server (a build setting, GAME_SECRET_RC4_KEY),
// written as upper-case hexadecimal, two digits a byte, most significant first. Stateless; every result is
// a new array owned by the caller (free it with delete[]); null stands for a refused input. The key is
// never logged.
#pragma once

class RC4Encrypt {
public:
    // The ciphertext of a text (without its terminating zero); null for null, "" for "".
    static char* Encrypt(char const* text);
    // The text deciphered from a ciphertext, zero-terminated; null for null, an odd length or a digit
    // other than 0-9 and A-F; "" for "".
    static char* Decrypt(char const* hex);
    // Enciphers (or deciphers) `length` bytes of data under the key into `out`, which holds at least as
    // many; `outLength` receives the length. False for a null argument or a negative length.
    static bool RC4(unsigned char const* data, int length, unsigned char const* key, int keyLength, unsigned char* out,
                    int* outLength);
    // The RC4 key schedule: fills a 256-byte state from the key. False for a null key or state.
    static bool GetKey(unsigned char const* key, int keyLength, unsigned char* state);
    static void swap_byte(unsigned char* a, unsigned char* b);
    // Two upper-case digits a byte and a terminating zero; null for null bytes.
    static char* ByteToHex(unsigned char const* bytes, int length);
    // strlen(hex) / 2 bytes; null for a null, empty or odd-length text or an invalid digit.
    static unsigned char* HexToByte(char const* hex);
};
