// The expedition screen (screen tag 8, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class ExpeditionLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ExpeditionLayer)
};
