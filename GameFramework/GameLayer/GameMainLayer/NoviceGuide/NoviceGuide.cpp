#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"

#include "GameFramework/GameLayer/GeneralLayer/SharedLayer.h"

NoviceGuide* NoviceGuide::instance = nullptr;

NoviceGuide* NoviceGuide::GetInstance() {
    return sharedLayer(instance);
}

void NoviceGuide::DestroyInstance() {
    destroySharedLayer(instance);
}

bool NoviceGuide::canStartStep(int n) {
    return instance ? instance->startStep(n) : false;
}

bool NoviceGuide::startStep(int) {
    // Without the guide's script there is no step to start.
    return false;
}
