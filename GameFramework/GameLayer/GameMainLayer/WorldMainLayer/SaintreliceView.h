// The saint-relic window, opened from the world-map HUD's ruin button at z-order 10 under its own tag. So far an
// empty layer; the relic window's feature draws it.
#pragma once

#include "Engine/Layer.h"

class SaintreliceView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(SaintreliceView)
};
