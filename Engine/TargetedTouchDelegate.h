// A handler asked about one touch at a time: `ccTouchBegan` answers whether it claims the touch; only a
// claimed touch's moved, ended and cancelled phases reach it.
#pragma once

#include "Engine/TouchDelegate.h"

namespace engine {

class Event;
class Touch;

class TargetedTouchDelegate : public virtual TouchDelegate {
public:
    virtual bool ccTouchBegan(Touch*, Event*) { return false; }
    virtual void ccTouchMoved(Touch*, Event*) {}
    virtual void ccTouchEnded(Touch*, Event*) {}
    virtual void ccTouchCancelled(Touch*, Event*) {}
};

} // namespace engine
