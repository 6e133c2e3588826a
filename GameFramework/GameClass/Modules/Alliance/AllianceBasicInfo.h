// The summary of one alliance as answer 4108/8 carries it, with its ranking position beside it. A plain value
// record: every number starts at 0, every text empty; copies are by value.
#pragma once

#include <string>

struct AllianceBasicInfo {
    unsigned int mAID = 0;   // travels beside the record on the wire; the cache stores it here
    unsigned int mExtra = 0; // the first number after the alliance id; kept, shown nowhere
    unsigned int mHeadPID = 0;
    std::string mName;
    int mMemberNum = 0; // people in the alliance, president included
    std::string mIntroduction;
    std::string mNotice;
    int mLevel = 0; // 1-based; indexes L_AllianceLevelData
    int mConstruction = 0;
    int mRank = 0; // 0 or less: not ranked
};
