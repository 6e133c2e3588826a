// The character creation screen (screen tag 60, z-order 99), so far an empty layer: the account feature adds the
// name, camp and icon choice whose request (group 4114, action 3) the scene-data bootstrap answers on.
#pragma once

#include "Engine/Layer.h"

class CreateCharactros : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CreateCharactros)
};
