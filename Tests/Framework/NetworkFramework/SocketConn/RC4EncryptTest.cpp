/*
 * Checks RC4Encrypt at three levels: the raw cipher, the hex conversion, and the string calls
 * built on both. Expected values come from fixed vectors or from a second cipher routine kept
 * here, so a mistake in the tested class cannot confirm itself. Returned buffers pass through
 * owning pointers, which free them and let a null result be told from an empty one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BuildSecrets.h"
#include "Framework/NetworkFramework/SocketConn/RC4Encrypt.h"
#include "Tests/Support/LogCapture.h"

namespace {

// RC4 written again here from its published description, so the expectations do not come from the code
// under test.
std::vector<unsigned char> referenceRC4(const std::string& key, const std::string& data) {
    // Needs a non-empty key, because the key index is taken modulo its size.
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        // The cast keeps key bytes above 0x7F from counting as negative where char is signed,
        // which could drive j below zero and outside the table.
        j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) % 256;
        std::swap(s[i], s[j]);
    }
    std::vector<unsigned char> out;
    for (size_t n = 0, i = 0, j = 0; n < data.size(); ++n) {
        i = (i + 1) % 256;
        j = (j + s[i]) % 256;
        std::swap(s[i], s[j]);
        out.push_back(static_cast<unsigned char>(data[n]) ^ s[(s[i] + s[j]) % 256]);
    }
    return out;
}

std::string upperHex(const std::vector<unsigned char>& bytes) {
    std::string hex;
    char two[3];
    for (unsigned char b : bytes) {
        std::snprintf(two, sizeof two, "%02X", b);
        hex += two;
    }
    return hex;
}

// Takes ownership of a result of RC4Encrypt.
std::string taken(char* text) {
    std::unique_ptr<char[]> owned(text);
    // The marker keeps a null result from comparing equal to an expected empty string.
    return owned ? std::string(owned.get()) : std::string("<null>");
}

std::string rc4Hex(const std::string& key, const std::string& data) {
    // The spare byte gives the call a real output pointer even for empty data. Starting length at
    // -1 exposes a call that reports success without setting it.
    std::vector<unsigned char> out(data.size() + 1);
    int length = -1;
    bool ok = RC4Encrypt::RC4(reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()),
                              reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size()),
                              out.data(), &length);
    if (!ok || length != static_cast<int>(data.size())) return "<failed>";
    out.resize(static_cast<size_t>(length));
    return upperHex(out);
}

TEST(RC4EncryptCipher, MatchesPublishedVectors) {
    EXPECT_EQ(rc4Hex("Key", "Plaintext"), "BBF316E8D940AF0AD3");
    EXPECT_EQ(rc4Hex("Wiki", "pedia"), "1021BF0420");
    EXPECT_EQ(rc4Hex("Secret", "Attack at dawn"), "459448701A190F4FA514250A38D4");
}

TEST(RC4EncryptCipher, EncryptUsesTheBuildKeyAndUpperCaseHex) {
    const std::string key = GAME_SECRET_RC4_KEY;
    // The 300-byte entry is longer than the 256-byte state, so the generator's index has to wrap
    // round; the fourth holds only bytes above 0x7F.
    const std::vector<std::string> passwords = {"a", "secret123", "p@ss w0rd!", "\xE5\xAF\x86\xE7\xA0\x81",
                                                std::string(300, 'k')};
    for (const std::string& password : passwords) {
        EXPECT_EQ(taken(RC4Encrypt::Encrypt(password.c_str())), upperHex(referenceRC4(key, password))) << password;
    }
    EXPECT_EQ(taken(RC4Encrypt::Encrypt("0123456789")).size(), 20u);
}

TEST(RC4EncryptCipher, DecryptUndoesEncrypt) {
    // The empty text must come back as empty, not null, although HexToByte itself refuses an empty
    // string.
    const std::vector<std::string> texts = {"", "x", "hunter2", "\xE4\xBD\xA0\xE5\xA5\xBD", std::string(1000, '#')};
    for (const std::string& text : texts) {
        std::string hex = taken(RC4Encrypt::Encrypt(text.c_str()));
        EXPECT_EQ(taken(RC4Encrypt::Decrypt(hex.c_str())), text);
    }
}

TEST(RC4EncryptCipher, EmptyAndNullInputs) {
    EXPECT_EQ(taken(RC4Encrypt::Encrypt("")), "");
    EXPECT_EQ(RC4Encrypt::Encrypt(nullptr), nullptr);
    EXPECT_EQ(RC4Encrypt::Decrypt(nullptr), nullptr);
    EXPECT_EQ(RC4Encrypt::ByteToHex(nullptr, 3), nullptr);
    unsigned char out[4];
    int length = 0;
    const unsigned char key[] = {1, 2};
    EXPECT_FALSE(RC4Encrypt::RC4(nullptr, 1, key, 2, out, &length));
    EXPECT_FALSE(RC4Encrypt::RC4(key, 1, nullptr, 2, out, &length));
    EXPECT_FALSE(RC4Encrypt::RC4(key, 1, key, 2, nullptr, &length));
    // A key length of zero must be refused even though the key pointer is valid.
    EXPECT_FALSE(RC4Encrypt::RC4(key, 1, key, 0, out, &length));
    unsigned char state[256];
    EXPECT_FALSE(RC4Encrypt::GetKey(nullptr, 2, state));
    EXPECT_FALSE(RC4Encrypt::GetKey(key, 2, nullptr));
}

TEST(RC4EncryptHex, HexToByteTakesOnlyUpperCaseDigitPairs) {
    std::unique_ptr<unsigned char[]> ok(RC4Encrypt::HexToByte("0A"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok[0], 0x0A);
    std::unique_ptr<unsigned char[]> two(RC4Encrypt::HexToByte("F09C"));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two[0], 0xF0);
    EXPECT_EQ(two[1], 0x9C);
    // The colon and question mark lie between '9' and 'A' in ASCII, so a bare "below A" or "above
    // 9" check would let them in. "ABC" fails for its odd length.
    for (const char* bad : {"0a", "ABC", "", "0G", ":0", "0?", " 1", "-1"})
        EXPECT_EQ(std::unique_ptr<unsigned char[]>(RC4Encrypt::HexToByte(bad)), nullptr) << '"' << bad << '"';
    EXPECT_EQ(RC4Encrypt::HexToByte(nullptr), nullptr);
    EXPECT_EQ(RC4Encrypt::Decrypt("ABC"), nullptr);
    EXPECT_EQ(RC4Encrypt::Decrypt("ab"), nullptr);
}

TEST(RC4EncryptHex, ByteToHexWritesTwoUpperCaseDigitsAByte) {
    // The leading 0x00 shows that a zero byte is padded to "00" and does not end the output.
    const unsigned char bytes[] = {0x00, 0x9F, 0xA0, 0xFF};
    EXPECT_EQ(taken(RC4Encrypt::ByteToHex(bytes, 4)), "009FA0FF");
    EXPECT_EQ(taken(RC4Encrypt::ByteToHex(bytes, 0)), "");
}

TEST(RC4EncryptCipher, KeyIsNeverLogged) {
    testing_support::LogCapture log;
    // The capture already exists here, so both directions run under it.
    taken(RC4Encrypt::Decrypt(taken(RC4Encrypt::Encrypt("pw")).c_str()));
    EXPECT_FALSE(log.contains(GAME_SECRET_RC4_KEY));
}

} // namespace
