// The record of one alliance that screens read from the alliance data cache; so far its id (0: no alliance) and
// its level. The alliance feature adds the rest.
#pragma once

struct AllianceInfo {
    unsigned int mAID = 0;
    int mLevel = 0;
};
