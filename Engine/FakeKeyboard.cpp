#include "Engine/FakeKeyboard.h"

#include "Engine/IMEDispatcher.h"
#include "Engine/TextMetrics.h"

namespace engine {

FakeKeyboard* FakeKeyboard::shared() {
    static FakeKeyboard keyboard;
    return &keyboard;
}

bool FakeKeyboard::isShown() const {
    return IMEDispatcher::shared()->isKeyboardShown();
}

void FakeKeyboard::type(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        TextMetrics::nextCodePoint(text, pos);
        if (pos <= start) break;
        const std::string key = text.substr(start, pos - start);
        IMEDispatcher::shared()->dispatchInsertText(key.c_str(), static_cast<int>(key.size()));
    }
}

void FakeKeyboard::deleteBackward(int times) {
    for (int i = 0; i < times; ++i)
        IMEDispatcher::shared()->dispatchDeleteBackward();
}

void FakeKeyboard::pressReturn() {
    IMEDispatcher::shared()->dispatchInsertText("\n", 1);
}

void FakeKeyboard::close() {
    IMEDispatcher* ime = IMEDispatcher::shared();
    if (IMEDelegate* attached = ime->getAttachedDelegate()) ime->detachDelegateWithIME(attached);
}

} // namespace engine
