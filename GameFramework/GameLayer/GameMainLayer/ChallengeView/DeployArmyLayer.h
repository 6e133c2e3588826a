// The troop deployment screen of the climb screens (screen tag 61, z 2): the troop rows of TroopDeployLayer,
// where plus and minus step a row by one. Deploying stores the five counts in the instance of the climb screen
// that opened it (the tower, or the sky city after getComeWithSkyCityOrChallenge(1)) and refreshes that screen;
// nothing is sent. The troop handlers call update() when troops leave or come home. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/TroopDeployLayer.h"

class DeployArmyLayer : public TroopDeployLayer {
public:
    ENGINE_CREATE_FUNC(DeployArmyLayer)

    // 1: the deployment is for the sky city; any other value: for the tower.
    void getComeWithSkyCityOrChallenge(int flag) { m_skyCity = flag; }
    using TroopDeployLayer::update;
    void update() override;

    void initView() override;
    void deployArmyButtonCallBack(engine::Object* sender) override;

    int getDeployCap() const { return getCap(); }
    int getDeployed(int row) const { return getChosen(row); }
    CCLabelTTFAutoResize* getClassLabel(int row) const { return getOwnedLabel(row); }

protected:
    void stepSlider(CCSlider* slider, Change change) override;

private:
    int m_skyCity = 0;
};
