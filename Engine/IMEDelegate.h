// A receiver of keyboard input (text fields, edit boxes). One delegate at a time is attached to the keyboard
// through the IME dispatcher; while attached it gets the typed text, backspaces and the return key (a "\n" in
// the text). Every delegate hears the keyboard's show and hide notifications with its rectangle. A delegate
// registers with the dispatcher when made and leaves it (detaching first) when destroyed.
#pragma once

#include <string>

#include "Engine/Geometry.h"

namespace engine {

// Where the keyboard is, in window points (origin bottom left), before and after it moves.
struct KeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0;
};

class IMEDelegate {
public:
    IMEDelegate();
    virtual ~IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;

    // Asks for the keyboard (or gives it up); false when refused.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    // The dispatcher's calls.
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* text, int length) { (void)text, (void)length; }
    virtual void deleteBackward() {}
    virtual std::string getContentText() { return std::string(); }
    virtual void keyboardWillShow(KeyboardNotificationInfo&) {}
    virtual void keyboardDidShow(KeyboardNotificationInfo&) {}
    virtual void keyboardWillHide(KeyboardNotificationInfo&) {}
    virtual void keyboardDidHide(KeyboardNotificationInfo&) {}
};

} // namespace engine
