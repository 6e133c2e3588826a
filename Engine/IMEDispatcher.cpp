#include "Engine/IMEDispatcher.h"

#include <algorithm>

#include "Engine/Director.h"

namespace engine {

IMEDispatcher* IMEDispatcher::shared() {
    // Never destroyed: delegates destroyed during static destruction still leave it.
    static IMEDispatcher* dispatcher = new IMEDispatcher();
    return dispatcher;
}

Rect IMEDispatcher::keyboardRect() {
    const Size win = Director::shared()->getWinSize();
    return Rect(0, 0, win.width, win.height * kKeyboardShare);
}

bool IMEDispatcher::registered(IMEDelegate* delegate) const {
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (delegate && !registered(delegate)) m_delegates.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
    if (m_attached == delegate) {
        m_attached = nullptr; // going away: no callbacks into it
        notify(false);
    }
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || !registered(delegate)) return false;
    if (m_attached == delegate) return true;
    IMEDelegate* previous = m_attached;
    if (previous && !previous->canDetachWithIME()) return false;
    if (!delegate->canAttachWithIME()) return false;
    m_attached = delegate;
    if (previous && registered(previous)) previous->didDetachWithIME();
    if (m_attached == delegate && registered(delegate)) delegate->didAttachWithIME();
    if (!previous && m_attached) notify(true);
    return m_attached == delegate;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || m_attached != delegate) return false;
    if (!delegate->canDetachWithIME()) return false;
    m_attached = nullptr;
    delegate->didDetachWithIME();
    if (!m_attached) notify(false);
    return true;
}

void IMEDispatcher::notify(bool show) {
    KeyboardNotificationInfo info;
    const Rect keyboard = keyboardRect();
    const Rect below(0, -keyboard.size.height, keyboard.size.width, keyboard.size.height);
    info.begin = show ? below : keyboard;
    info.end = show ? keyboard : below;
    info.duration = 0.25f;
    for (int phase = 0; phase < 2; ++phase) {
        const std::vector<IMEDelegate*> all = m_delegates;
        for (IMEDelegate* d : all) {
            if (!registered(d)) continue; // destroyed by an earlier callback
            if (show)
                phase == 0 ? d->keyboardWillShow(info) : d->keyboardDidShow(info);
            else
                phase == 0 ? d->keyboardWillHide(info) : d->keyboardDidHide(info);
        }
    }
}

void IMEDispatcher::dispatchInsertText(const char* text, int length) {
    if (m_attached && text && length > 0) m_attached->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (m_attached) m_attached->deleteBackward();
}

std::string IMEDispatcher::getContentText() const {
    return m_attached ? m_attached->getContentText() : std::string();
}

} // namespace engine
