// The elite monsters of the expedition target chooser (its tab 1): the monster list of TargetMonster for the
// configured armies of type 1, its name header at x 105.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetMonster.h"

class TargetBosses : public TargetMonster {
public:
    ENGINE_CREATE_FUNC(TargetBosses)

protected:
    int armyType() const override { return 1; }
    float nameHeaderX() const override { return 105; }
};
