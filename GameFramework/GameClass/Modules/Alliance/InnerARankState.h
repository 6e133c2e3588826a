// The number of ranked alliances in the alliance data cache with the state of its request (4108/27).
#pragma once

#include "GameFramework/GameClass/Modules/Alliance/ARankState.h"

struct InnerARankState {
    int mReqState = 0;
    ARankState mState;
};
