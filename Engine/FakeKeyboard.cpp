#include "Engine/FakeKeyboard.h"

#include <climits>

#include "Engine/IMEDispatcher.h"

namespace engine {
namespace {

constexpr std::size_t kMaxInsertion = INT_MAX; // an insertion's length is an int

} // namespace

FakeKeyboard* FakeKeyboard::shared() {
    static FakeKeyboard keyboard;
    return &keyboard;
}

bool FakeKeyboard::isShown() const {
    return IMEDispatcher::shared()->isKeyboardShown();
}

void FakeKeyboard::type(const std::string& text) {
    // A line and its "\n" in one insertion: the return may end the editing, and what follows goes to whatever
    // has the keyboard then, as it would key by key.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = text.find('\n', start);
        std::size_t end = newline == std::string::npos ? text.size() : newline + 1;
        if (end - start > kMaxInsertion) { // in pieces that end before a character
            end = start + kMaxInsertion;
            for (int back = 0; back < 3 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back)
                --end;
        }
        IMEDispatcher::shared()->dispatchInsertText(text.data() + start, static_cast<int>(end - start));
        start = end;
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
