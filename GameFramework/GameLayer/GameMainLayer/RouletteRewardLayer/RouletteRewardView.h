// The wheel-of-fortune screen (screen tag 22, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class RouletteRewardView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(RouletteRewardView)
};
