// The body of answer 4108/14 as read, before the alliance data cache merges it into the own AllianceInfo
// (every field but the first three). Numbers start at 0, lists empty.
#pragma once

#include <vector>

struct AllianceMembers {
    unsigned int mAID = 0;    // left 0: the alliance id travels beside the record
    unsigned int mValue1 = 0; // read and not used
    unsigned int mValue2 = 0; // read and not used
    std::vector<unsigned int> mMemberIDs;
    std::vector<unsigned int> mManagerIDs;
    int mHeadCntr = 0;
    std::vector<int> mMemberCntr;
    std::vector<int> mManagerCntr;
    int mHeadCntrAcc = 0;
    std::vector<int> mMemberCntrAcc;
    std::vector<int> mManagerCntrAcc;
};
