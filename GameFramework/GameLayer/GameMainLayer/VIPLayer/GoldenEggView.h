// The golden-egg lottery screen (screen tag 76, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class GoldenEggView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(GoldenEggView)
};
