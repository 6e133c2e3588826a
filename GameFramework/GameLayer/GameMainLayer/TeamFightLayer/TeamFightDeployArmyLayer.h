// The team-fight deployment popup (screen tag 65, z 2): the troop rows of TroopDeployLayer, where minus empties
// its row and plus fills it as far as its troops and the cap allow. The deploy button is usable once the rows
// hold at least 30 % of the cap; it stores the five counts (row index, count), recomputes the fight power, sends
// the ready-to-fight request (20483/3, busy indicator on) and closes. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/TroopDeployLayer.h"

class TeamFightDeployArmyLayer : public TroopDeployLayer {
public:
    ENGINE_CREATE_FUNC(TeamFightDeployArmyLayer)

    void initView() override;
    void deployArmyButtonCallBack(engine::Object* sender) override;

    CCLabelTTFAutoResize* getNoticeLabel() const { return m_notice; }
    CCLabelTTFAutoResize* getMaximumLabel() const { return getCapLabel(); }

protected:
    void stepSlider(CCSlider* slider, Change change) override;
    void rowChanged(Change change, long long total) override;

private:
    // The notice and the deploy button by the 30 % rule.
    void applyThreshold(long long total);

    CCLabelTTFAutoResize* m_notice = nullptr;
};
