// The full record of the player's own alliance, assembled by the alliance data cache from answers 4108/8, /10 and
// /14. The president is in none of the lists; each group's id list and its two contribution lists have the same
// length and order (an id and its two values move together). A plain value record: every number starts at 0,
// every text and list empty; copies are by value.
#pragma once

#include <string>
#include <vector>

struct AllianceInfo {
    unsigned int mAID = 0; // 0: the player has no alliance
    unsigned int mExtra = 0;
    unsigned int mHeadPID = 0;
    std::string mName;
    int mMemberNum = 0;                    // managers + ordinary members + 1 once the member lists are in
    std::vector<unsigned int> mMemberIDs;  // ordinary members, in server order
    std::vector<unsigned int> mManagerIDs; // managers, in server order
    std::string mIntroduction;
    std::string mNotice;
    int mLevel = 0;
    int mConstruction = 0;
    int mRank = 0;
    int mHeadCntr = 0;
    std::vector<int> mMemberCntr;
    std::vector<int> mManagerCntr;
    int mHeadCntrAcc = 0;
    std::vector<int> mMemberCntrAcc;
    std::vector<int> mManagerCntrAcc;
};
