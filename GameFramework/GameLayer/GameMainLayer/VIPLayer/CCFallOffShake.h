// A shake whose amplitude falls linearly from the full strength at the start to nothing at the end; like every
// CCShake it leaves the target at its start position when it stops.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/CCShake.h"

class CCFallOffShake : public CCShake {
public:
    CCFallOffShake() = default;
    ~CCFallOffShake() override = default;

    static CCFallOffShake* create(float duration, float strength);
    static CCFallOffShake* createWithStrength(float duration, float strengthX, float strengthY);

    void update(float t) override;
};
