#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"

NoviceGuide* NoviceGuide::instance = nullptr;

bool NoviceGuide::canStartStep(int n) {
    return instance ? instance->startStep(n) : false;
}

bool NoviceGuide::startStep(int) {
    // Without the guide's script there is no step to start.
    return false;
}
