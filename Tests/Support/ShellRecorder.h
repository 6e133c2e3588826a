// The C++ side of the recording shell (Tests/java/testsupport/ShellRecorder.java): the calls the recording
// variants of the shell's classes received, in order, and the answers they give. Needs the test VM
// (JvmFixture); each call fails the current test when the VM or the recorder is missing.
//
// A line reads "method(arg, arg)": texts in double quotes, numbers as Java prints them ("8000", "2.5"), byte
// arrays as "byte[n]" with the bytes in RecordedCall::bytes. See ShellRecorder.java for adding a recording
// class.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct RecordedCall {
    std::string line;
    bool hasBytes = false;
    std::vector<unsigned char> bytes;
};

class ShellRecorder {
public:
    static std::vector<RecordedCall> calls();
    static std::vector<std::string> lines();
    // The calls whose line starts with "<method>(".
    static std::vector<RecordedCall> callsOf(const std::string& method);
    // Forgets every call and every answer.
    static void clear();
    // What the recording method `method` answers from now on (parsed as its result type); "!throw" makes it
    // throw a Java exception after recording the call.
    static void answer(const std::string& method, const std::string& value);
};

} // namespace testing_support
