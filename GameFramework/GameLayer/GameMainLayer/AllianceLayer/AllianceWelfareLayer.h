// The welfare tab of the alliance window: the production bonus of the alliance's level on the four resources,
// the daily welfare (one piece of the level's goods and an amount of money), the member's contribution against
// what a claim needs, the claim button and, once claimed, a countdown to 23:59:59 of the server's day. The
// level row is read once, when the tab is made, from the window's level; the member state is the alliance
// cache's (pending observer and busy indicator while it is fetched). A claim is sent through the cache; its
// success grants the welfare on this side and starts the countdown. When the countdown runs out the member
// state is forgotten and asked again; a state still claimed then starts no new countdown. The window's
// once-a-second tick drives `Update`, also while another tab is shown. Rendering thread only.
#pragma once

#include <memory>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ALevelDataStr.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Alliance/AMemberState.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

class CAllianceInfoDataManage;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class LabelBMFont;
class Sprite;
} // namespace engine

class AllianceWelfareLayer : public engine::Layer, public AllianceManagerProtocol {
public:
    static constexpr int kClaimedState = 6;
    static constexpr int kMoneyGoods = 5005;

    ENGINE_CREATE_FUNC(AllianceWelfareLayer)
    bool init() override;
    void onExit() override;

    void ReloadView() { GetAMState(); }
    void Update();
    void MovingToBeginningOfDay();
    void pressBTNGetWelfare(engine::Object* sender);

    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;

    CCLabelTTFAutoResize* getBonusLabel(int resource) const {
        return resource >= 0 && resource < 4 ? m_bonus[resource] : nullptr;
    }
    CCLabelTTFAutoResize* getContributionLabel() const { return m_contribution; }
    CCLabelTTFAutoResize* getGoodsText() const { return m_goodsText; }
    CCLabelTTFAutoResize* getMoneyText() const { return m_moneyText; }
    CCMenuItemButton* getClaimButton() const { return m_claim; }
    CCLabelTTFAutoResize* getCountdownCaption() const { return m_caption; }
    engine::LabelBMFont* getCountdownLabel() const { return m_time; }
    bool isCountingDown() const { return m_counting; }
    const CCDate* getTarget() const { return m_target.get(); }

private:
    void initView();
    void initStr();
    void GetAMState();
    void startCountdown();

    CAllianceInfoDataManage* m_cache = nullptr;
    AMemberState m_state;
    ALevelDataStr m_row;
    bool m_counting = false;
    bool m_rolledOver = false;
    std::unique_ptr<CCDate> m_target;
    CCLabelTTFAutoResize* m_bonus[4] = {};
    CCLabelTTFAutoResize* m_contribution = nullptr;
    CCLabelTTFAutoResize* m_goodsText = nullptr;
    CCLabelTTFAutoResize* m_moneyText = nullptr;
    engine::Sprite* m_goodsBack = nullptr;
    engine::Sprite* m_goodsIcon = nullptr;
    engine::Sprite* m_moneyIcon = nullptr;
    CCMenuItemButton* m_claim = nullptr;
    CCLabelTTFAutoResize* m_caption = nullptr;
    engine::LabelBMFont* m_time = nullptr;
};
