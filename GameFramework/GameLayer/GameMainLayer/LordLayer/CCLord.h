// The lord screen (screen tag 13, z-order 2), opened from the head button of the city's top bar.
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class CCLord : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CCLord)
};
