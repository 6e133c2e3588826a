// A handler given every touch of an event at once (one or two fingers), after the targeted handlers, minus
// the touches they swallowed.
#pragma once

#include "Engine/TouchDelegate.h"

namespace engine {

class Event;
class Set;

class StandardTouchDelegate : public virtual TouchDelegate {
public:
    virtual void ccTouchesBegan(Set*, Event*) {}
    virtual void ccTouchesMoved(Set*, Event*) {}
    virtual void ccTouchesEnded(Set*, Event*) {}
    virtual void ccTouchesCancelled(Set*, Event*) {}
};

} // namespace engine
