// The sky city entrance screen (screen tag 89), at its least: a screen the sky city's idle enter answer opens.
// The sky city screens fill it in.
#pragma once

#include "Engine/Layer.h"

class SkyCityView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(SkyCityView)
};
