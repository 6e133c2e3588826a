// The own alliance in the alliance data cache with the request states of its record (4108/7), its rank
// (4108/9) and its member lists (4108/13). States: 0 not cached, 1 requested, 2 cached.
#pragma once

#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"

struct InnerAllianceInfo {
    AllianceInfo mInfo;
    int mInfoReqState = 0;
    int mRankReqState = 0;
    int mMembersReqState = 0;
};
