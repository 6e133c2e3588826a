// The troop deployment screen (screen tag 61), at its least: a screen that can be opened, with the hook the military
// module calls after a campaign answer (update: refresh the counts and limits), which the tower challenge fills in.
#pragma once

#include "Engine/Layer.h"

class DeployArmyLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(DeployArmyLayer)

    virtual void update() {}
};
