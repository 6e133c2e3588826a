// An alliance summary in the alliance data cache with the request states of its record (4108/7) and of its
// rank (4108/9; in the rank list: the alliance id of the position, 4108/11). States: 0 not cached, 1
// requested, 2 cached.
#pragma once

#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"

struct InnerAllianceBasicInfo {
    AllianceBasicInfo mInfo;
    int mInfoReqState = 0;
    int mRankReqState = 0;
};
