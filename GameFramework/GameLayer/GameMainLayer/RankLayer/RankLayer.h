// The rankings screen (screen tag 66, z-order 2); the city's bottom bar adds a new one on every tap.
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class RankLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(RankLayer)
};
