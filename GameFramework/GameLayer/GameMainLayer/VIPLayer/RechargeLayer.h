// The recharge screen, where gold is bought (screen tag 26, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class RechargeLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(RechargeLayer)
};
