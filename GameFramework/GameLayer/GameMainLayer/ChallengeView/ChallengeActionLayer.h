// The tower challenge screen (screen tag 62), at its least: a screen that can be opened, with the hook the military
// module calls after a campaign answer (resetDeployData: show the deployed and owned troop counts again), which the
// tower challenge fills in.
#pragma once

#include "Engine/Layer.h"

class ChallengeActionLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ChallengeActionLayer)

    virtual void resetDeployData() {}
};
