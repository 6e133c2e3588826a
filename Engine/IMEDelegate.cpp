#include "Engine/IMEDelegate.h"

#include "Engine/IMEDispatcher.h"

namespace engine {

IMEDelegate::IMEDelegate() {
    IMEDispatcher::shared()->addDelegate(this);
}

IMEDelegate::~IMEDelegate() {
    IMEDispatcher::shared()->removeDelegate(this);
}

bool IMEDelegate::attachWithIME() {
    return IMEDispatcher::shared()->attachDelegateWithIME(this);
}

bool IMEDelegate::detachWithIME() {
    return IMEDispatcher::shared()->detachDelegateWithIME(this);
}

bool IMEDelegate::isAttachedWithIME() const {
    return IMEDispatcher::shared()->getAttachedDelegate() == this;
}

} // namespace engine
