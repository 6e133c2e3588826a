// Counts the touch-downs that reach the standard handlers (the maps'): those no targeted handler swallowed. It is
// registered with the director's touch dispatcher from its construction to its destruction, in no scene, so no
// rule of windows applies to it. Rendering thread only.
#pragma once

#include "Engine/Director.h"
#include "Engine/Object.h"
#include "Engine/StandardTouchDelegate.h"
#include "Engine/TouchDispatcher.h"

namespace testing_support {

class StandardTouchCount : public engine::Object, public engine::StandardTouchDelegate {
public:
    StandardTouchCount() { engine::Director::shared()->getTouchDispatcher()->addStandardDelegate(this, 0); }
    ~StandardTouchCount() override { engine::Director::shared()->getTouchDispatcher()->removeDelegate(this); }
    StandardTouchCount(const StandardTouchCount&) = delete;
    StandardTouchCount& operator=(const StandardTouchCount&) = delete;

    void ccTouchesBegan(engine::Set*, engine::Event*) override { ++began; }
    int began = 0;
};

} // namespace testing_support
