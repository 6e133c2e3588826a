// Hands keyboard input to the one attached IME delegate. Attaching asks the delegate in place to let go
// (`canDetachWithIME`) and the new one to take over (`canAttachWithIME`); either may refuse. The keyboard
// shows while a delegate is attached: when the first one attaches every delegate hears keyboardWillShow and
// keyboardDidShow, when the last one detaches keyboardWillHide and keyboardDidHide, with the keyboard's
// rectangle (the lower kKeyboardShare of the window). Delegates may detach, attach or be destroyed from any
// callback. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/IMEDelegate.h"

namespace engine {

class IMEDispatcher {
public:
    static constexpr float kKeyboardShare = 0.4f;

    static IMEDispatcher* shared();

    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return m_attached; }
    bool isKeyboardShown() const { return m_attached != nullptr; }
    // The keyboard's rectangle when shown.
    static Rect keyboardRect();

    // Input for the attached delegate (nothing when none is).
    void dispatchInsertText(const char* text, int length);
    void dispatchDeleteBackward();
    std::string getContentText() const;

    // Registration, done by IMEDelegate itself.
    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);

private:
    IMEDispatcher() = default;
    void notify(bool show);
    bool registered(IMEDelegate* delegate) const;

    std::vector<IMEDelegate*> m_delegates;
    IMEDelegate* m_attached = nullptr;
};

} // namespace engine
