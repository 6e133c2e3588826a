// The VIP screen (screen tag 25, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class VIPLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(VIPLayer)
};
