// The own alliance's war record in the alliance data cache with the state of its request (4108/29).
#pragma once

#include "GameFramework/GameClass/Modules/Alliance/AWarInfo.h"

struct InnerAWarInfoState {
    int mReqState = 0;
    AWarInfo mInfo;
};
