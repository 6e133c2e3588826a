#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"

#include <cerrno>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Platform/Android/JniCallJava.h"

const char* const kPasswordKeyFileName = "KeyStore\\Passwd.key";

namespace {

// Saved passwords are short; anything longer is not one of ours.
constexpr size_t kMaxStoredText = 2 * (crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + 4096);

class Key {
public:
    Key() { sodium_memzero(m_bytes, sizeof m_bytes); }
    ~Key() { sodium_memzero(m_bytes, sizeof m_bytes); }
    unsigned char* bytes() { return m_bytes; }

private:
    unsigned char m_bytes[crypto_secretbox_KEYBYTES];
};

std::string oldKeyPath() {
    return engine::FileUtils::shared()->getWritablePath() + kPasswordKeyFileName;
}

// What an earlier version's key file gave.
enum class OldKey {
    Absent,
    Read,
    Damaged,   // a file that holds no key of ours (wrong kind or size, a link in its place)
    Unreadable // present but not readable now (no permission, an I/O error, no descriptor left)
};

OldKey readOldKey(const std::string& path, Key& key) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return OldKey::Absent;
        return errno == ELOOP ? OldKey::Damaged : OldKey::Unreadable;
    }
    struct stat st;
    OldKey result = OldKey::Unreadable;
    if (::fstat(fd, &st) == 0) {
        result = OldKey::Damaged;
        if (S_ISREG(st.st_mode) && st.st_size == static_cast<off_t>(crypto_secretbox_KEYBYTES)) {
            ssize_t n;
            do
                n = ::read(fd, key.bytes(), crypto_secretbox_KEYBYTES);
            while (n < 0 && errno == EINTR);
            if (n == static_cast<ssize_t>(crypto_secretbox_KEYBYTES))
                result = OldKey::Read;
            else if (n < 0)
                result = OldKey::Unreadable;
        }
    }
    ::close(fd);
    return result;
}

void removeOldKey(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        engine::log("password protection: the key file of an earlier version is deleted");
    else
        engine::log("password protection: the key file of an earlier version cannot be deleted");
}

// This application's key from the platform's key store, handing over an earlier version's key file first
// when there is one; false when the platform gives none.
bool applicationKey(Key& key) {
    if (sodium_init() < 0) {
        engine::log("password protection: the cipher library cannot start");
        return false;
    }
    const std::string path = oldKeyPath();
    Key old;
    const OldKey found = readOldKey(path, old);
    if (found == OldKey::Unreadable) {
        // Asked without it, a store holding no key yet would make a new one, and the passwords sealed under the
        // file's key could never be read again.
        engine::log("password protection: the key file of an earlier version cannot be read now; no password is "
                    "kept or read until it can");
        return false;
    }
    const int length = JNI_GetPasswordKey(found == OldKey::Read ? old.bytes() : nullptr, crypto_secretbox_KEYBYTES,
                                          key.bytes(), crypto_secretbox_KEYBYTES);
    if (length != static_cast<int>(crypto_secretbox_KEYBYTES)) {
        // An earlier version's file stays until the store has taken its key.
        engine::log("password protection: the platform's key store gives no key; no password is kept or read");
        return false;
    }
    if (found == OldKey::Read && sodium_memcmp(old.bytes(), key.bytes(), crypto_secretbox_KEYBYTES) == 0) {
        engine::log("password protection: the key file of an earlier version is handed over to the platform's "
                    "key store");
        removeOldKey(path);
    } else if (found == OldKey::Read) {
        engine::log("password protection: the platform's key store holds another key; the passwords sealed under "
                    "the key file of an earlier version count as not saved");
        removeOldKey(path);
    } else if (found == OldKey::Damaged) {
        engine::log("password protection: the key file of an earlier version is damaged");
        removeOldKey(path);
    }
    return true;
}

} // namespace

std::string ProtectPassword(const std::string& clear) {
    if (clear.empty()) return std::string();
    Key key;
    if (!applicationKey(key)) {
        engine::log("password protection: the password is not saved");
        return std::string();
    }
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size());
    unsigned char* nonce = sealed.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(clear.data()),
                          clear.size(), nonce, key.bytes());
    std::string hex(sealed.size() * 2 + 1, '\0');
    sodium_bin2hex(&hex[0], hex.size(), sealed.data(), sealed.size());
    hex.resize(sealed.size() * 2);
    return hex;
}

namespace {

// Opens a stored text into `clear`; false for anything but a box sealed under this application's key.
bool openSealed(const std::string& stored, std::string& clear) {
    const size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (stored.size() < 2 * overhead || stored.size() > kMaxStoredText || stored.size() % 2 != 0) return false;
    std::vector<unsigned char> sealed(stored.size() / 2);
    size_t length = 0;
    if (sodium_hex2bin(sealed.data(), sealed.size(), stored.data(), stored.size(), nullptr, &length, nullptr) != 0 ||
        length != sealed.size())
        return false;
    Key key;
    if (!applicationKey(key)) return false;
    const unsigned char* nonce = sealed.data();
    clear.assign(length - overhead, '\0');
    return crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(&clear[0]), nonce + crypto_secretbox_NONCEBYTES,
                                      length - crypto_secretbox_NONCEBYTES, nonce, key.bytes()) == 0;
}

} // namespace

std::string UnprotectPassword(const std::string& stored) {
    if (stored.empty()) return std::string();
    std::string clear;
    if (openSealed(stored, clear)) return clear;
    sodium_memzero(&clear[0], clear.size());
    engine::log("password protection: a saved password cannot be read; it counts as not saved");
    return std::string();
}
