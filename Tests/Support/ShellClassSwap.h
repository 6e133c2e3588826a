// Changes, while it lives, what the library's class lookups find for some of the shell's class names: a
// hidden class is missing, an emptied one is a class without any of the shell's methods, a replaced one is a
// test class standing in for it, and one taken from the shell's jar is the shell's own stand-in instead of the
// recording variant. It makes a swapping loader the calling thread's context class loader and lets the library
// capture it (JniHelper::setJavaVM); the destructor puts the application's loader back. Names are
// slash-separated ("com/vondu/socket/StaticMethod"). Needs the test VM (JvmFixture); one at a time.
#pragma once

#include <string>

namespace testing_support {

class ShellClassSwap {
public:
    ShellClassSwap();
    ~ShellClassSwap();
    ShellClassSwap(const ShellClassSwap&) = delete;
    ShellClassSwap& operator=(const ShellClassSwap&) = delete;

    void hide(const std::string& slashName);
    void empty(const std::string& slashName);
    // The class found for `slashName` is the test class `slashStandIn` ("testsupport/RecordingKeyStore").
    void replace(const std::string& slashName, const std::string& slashStandIn);
    void fromShellJar(const std::string& slashName);
};

} // namespace testing_support
