// The player's standing in the alliance data cache with the state of its request (4108/25).
#pragma once

#include "GameFramework/GameClass/Modules/Alliance/AMemberState.h"

struct InnerAMemberState {
    AMemberState mState;
    int mReqState = 0;
};
