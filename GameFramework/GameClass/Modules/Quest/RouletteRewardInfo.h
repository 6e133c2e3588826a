// One prize of the wheel of fortune: a goods id (0, 1 and 6 stand for silver, coupons and gold), its count and
// whether it has been won since the wheel's list was last reset or renewed.
#pragma once

#include "Engine/Object.h"

class RouletteRewardInfo : public engine::Object {
public:
    ENGINE_CREATE_FUNC(RouletteRewardInfo)
    virtual bool init() { return true; }

    virtual int getRewardID() const { return RewardID; }
    virtual void setRewardID(int value) { RewardID = value; }
    virtual int getRewardCount() const { return RewardCount; }
    virtual void setRewardCount(int value) { RewardCount = value; }
    virtual bool getIsWin() const { return IsWin; }
    virtual void setIsWin(bool value) { IsWin = value; }

private:
    int RewardID = 0;
    int RewardCount = 0;
    bool IsWin = false;
};
