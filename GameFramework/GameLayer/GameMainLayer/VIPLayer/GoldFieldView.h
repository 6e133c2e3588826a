// The gold-mine investment screen (screen tag 87, z-order 2), opened from the farm's gold mine.
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class GoldFieldView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(GoldFieldView)
};
