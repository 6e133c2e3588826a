// The tower entry screen (screen tag 63), at its least: a screen the tower's idle enter answer opens.
#pragma once

#include "Engine/Layer.h"

class ChallengeBeginLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ChallengeBeginLayer)
};
