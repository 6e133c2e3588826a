// The alliance screen of a player in an alliance (screen tag 16, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class AllianceLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AllianceLayer)
};
