// The golden-egg lottery's state (the hub's GetRechargeLotteryDataPointer): the seven numbers the server reports,
// kept as properties 1001 to 1007 of its own store, and the hammer counts and progress derived from them on demand.
//   1001 gold to recharge for one gold hammer      1005 gold hammers used (gold eggs smashed)
//   1002 stored, read by nothing                   1006 jade hammers used
//   1003 gold eggs to smash for one jade hammer    1007 gold recharged in total
//   1004 stored, read by nothing
// A threshold (1001 or 1003) of 0 or less gives no hammers and no progress of its kind, rather than a division by
// zero. Rendering thread only.
#pragma once

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

class RechargeLotteryDataModule : public CSubDataProperty {
public:
    static constexpr int kGoldThreshold = 1001;
    static constexpr int kJadeThreshold = 1003;
    static constexpr int kGoldUsed = 1005;
    static constexpr int kJadeUsed = 1006;
    static constexpr int kRecharged = 1007;
    // The scene property that switches the event on (1).
    static constexpr int kEventSwitch = 5232;

    // trunc(1007 / 1001) - 1005: gold hammers earned and not yet used.
    int GetLeftGoldHammerCount() const;
    // trunc(1005 / 1003) - 1006: jade hammers earned (by smashing gold eggs) and not yet used.
    int GetLeftJadeiteHammerCount() const;
    // 1007 mod 1001: gold recharged toward the next gold hammer.
    int GetCurGoldHammerProgress() const;
    // 1005 mod 1003: gold eggs smashed toward the next jade hammer.
    int GetCurJadeiteProgress() const;
    // The city state's property 5232 is 1.
    bool GetIsHaveLottery() const;

    // A property as a whole number (held within int).
    int wholeProperty(int id) const;

private:
    int leftHammers(int earnedFrom, int threshold, int used) const;
    int progress(int value, int threshold) const;
};
