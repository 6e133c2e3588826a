// The desktop shell's key store of the saved passwords' key (Shell/java's PasswordKeyStore), pointed while it
// lives at a file of a fresh temporary directory (ShellSettings.keyStoreFile), so a test starts with a store that
// holds no key and leaves nothing for the next one; the store file of before comes back at the end. Needs the
// test VM (JvmFixture).
#pragma once

#include <string>
#include <vector>

#include "Tests/Support/TempDir.h"

namespace testing_support {

class DesktopKeyStore {
public:
    DesktopKeyStore();
    ~DesktopKeyStore();
    DesktopKeyStore(const DesktopKeyStore&) = delete;
    DesktopKeyStore& operator=(const DesktopKeyStore&) = delete;

    // The store's file (absent until a key is first asked) and its directory, ending with "/".
    const std::string& file() const { return m_file; }
    const std::string& directory() const { return m_dir.path(); }
    // Points the shell at another store file from now on.
    void pointAt(const std::string& path);
    // The store password the shell uses from now on ("" by default).
    static void setPassword(const std::string& password);
    // How long the shell waits for the store's lock from now on, in seconds (the setting comes back at the end).
    static void setLockWait(double seconds);
    // The key the shell answers now, asked as the library asks it (made on the first ask); empty when it gives
    // none.
    static std::vector<unsigned char> askKey();

private:
    TempDir m_dir;
    std::string m_file;
    std::string m_previous;
    double m_lockWait = 0;
};

} // namespace testing_support
