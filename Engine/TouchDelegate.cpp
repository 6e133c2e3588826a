/*
 * Finds the handler's Object at run time, null if none.
 */
#include "Engine/TouchDelegate.h"

#include "Engine/Object.h"

namespace engine {

Object* TouchDelegate::touchDelegateOwner() {
    return dynamic_cast<Object*>(this);
}

} // namespace engine
