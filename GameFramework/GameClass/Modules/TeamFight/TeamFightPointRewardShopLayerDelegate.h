// What the medal shop hears of the team-fight net module: the offer has been stored, a purchase changed the
// medal count. Both calls have empty defaults.
#pragma once

class TeamFightPointRewardShopLayerDelegate {
public:
    virtual ~TeamFightPointRewardShopLayerDelegate() = default;
    virtual void loadPointRewardListSuccess() {}
    virtual void updatePoint() {}
};
