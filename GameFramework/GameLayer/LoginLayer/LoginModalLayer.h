// The touch rule of the login screens and popups: a targeted handler at -128 that swallows and claims every
// touch its own menus (registered later, so asked first) do not take, so nothing under the screen reacts.
#pragma once

#include "Engine/Layer.h"

class LoginModalLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
};
