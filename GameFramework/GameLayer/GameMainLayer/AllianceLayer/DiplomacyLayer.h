// The diplomacy screen of a player without an alliance (screen tag 12, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class DiplomacyLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(DiplomacyLayer)
};
