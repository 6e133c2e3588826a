// The daily-liveness screen (screen tag 77, z-order 2).
// So far the screen itself, which its opener creates and adds, and the road of the liveness tasks that lead to
// the expedition window; its feature builds its content.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/LivenessTaskID.h"

class ActivityView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ActivityView)

    // Tasks 12067 to 12070, when no screen holds tag 8: a new expedition window at z 2 under tag 8, told the
    // task, then opened for it. Nothing for other tasks or while tag 8 is taken.
    void openAction(LivenessTaskID task);

    // Fills the window from the liveness model (after a snapshot or a successful claim).
    void initData();
};
