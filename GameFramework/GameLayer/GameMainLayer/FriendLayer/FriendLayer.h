// The friends screen (screen tag 15, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class FriendLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(FriendLayer)
};
