// The on-screen keyboard as tests and the desktop host drive it: it types into whatever field or box is
// attached to the IME dispatcher, deletes backward, presses return (a "\n", which ends the editing of fields
// and boxes), and can be closed, which detaches the attached delegate. Nothing happens while no delegate is
// attached. Rendering thread only.
#pragma once

#include <string>

namespace engine {

class FakeKeyboard {
public:
    static FakeKeyboard* shared();

    bool isShown() const;
    // Types the UTF-8 text as an input method commits it: each line with its "\n", and the rest, in one
    // insertion, which the field or box takes as it would take the keys one by one, with one update.
    void type(const std::string& text);
    void deleteBackward(int times = 1);
    void pressReturn();
    void close();

private:
    FakeKeyboard() = default;
};

} // namespace engine
