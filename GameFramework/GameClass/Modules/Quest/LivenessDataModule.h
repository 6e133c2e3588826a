// The daily liveness of the player (the hub's GetLivenessDataPointer): a property store of its own. At its
// least here, with the completion question the main screen asks and the gift records the goods-obtained popup
// reads (kept by gift id).
#pragma once

#include <map>
#include <vector>

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

struct LivenessAward {
    int goodsId = 0;
    int count = 0;
};

struct OneLivenessGiftData {
    std::vector<LivenessAward> awards;
    int livenessNeeded = 0;
    bool received = false;
};

class LivenessDataModule {
public:
    // True when property 5231 of the player's own city store is 1 (every daily liveness task complete).
    bool GetTotalTaskIsComplete() const;

    CSubDataProperty& GetProperty() { return m_property; }

    // A copy of the gift's record; an empty one for an unknown id.
    OneLivenessGiftData GetLivenessGiftData(int giftId) const;
    void SetLivenessGiftData(int giftId, const OneLivenessGiftData& gift) { m_gifts[giftId] = gift; }

private:
    CSubDataProperty m_property;
    std::map<int, OneLivenessGiftData> m_gifts;
};
