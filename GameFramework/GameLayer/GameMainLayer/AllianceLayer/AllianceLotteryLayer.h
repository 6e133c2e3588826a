// The lottery tab of the alliance window: the player's contribution and the cost of a draw at the alliance's
// level, a board of nine AllianceLotteryBTN and a display of the prize won. A press on an idle board draws
// (the cache's 4108/149) when the contribution covers the cost; the answer (through the lottery
// configuration and the window) reveals the won prize on the pressed button at once and fills the other
// buttons with other prizes of the level one every 0.3 s, then names the prize in an alert. The first press
// after a draw only clears the board. A drawn level without a prize list returns the board to idle. The
// member state is the cache's (pending observer and busy indicator while it is fetched). Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Alliance/AMemberState.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

class AllianceLotteryBTN;
class CAllianceDrawPrize;
class CAllianceInfoDataManage;
class CCLabelTTFAutoResize;
namespace engine {
class ScrollView;
class Sprite;
} // namespace engine

class AllianceLotteryLayer : public engine::Layer, public AllianceManagerProtocol {
public:
    static constexpr int kButtons = 9;

    ENGINE_CREATE_FUNC(AllianceLotteryLayer)
    bool init() override;
    void onExit() override;

    void ReloadView() { GetAMState(); }
    void STC_LotteryBack(bool success, int level, int prizeId);
    void SetAllianceLotteryBTN(int index);
    void ShowAllHortation();
    void ShowHortation();
    void HiddenAllHortation();
    void HiddenLotteryBack();
    void SetIsChanging(bool changing) { m_changing = changing; }
    bool GetIsChaning() const { return m_changing; }
    // The board takes presses.
    bool GetIsLotteryEnd() const { return m_idle; }
    // The contribution covers a draw; otherwise the alert.
    bool IsCanLottery();
    void GetAMState();
    void initStr();

    void aDataRetrieved(AllianceMessageMap& map) override;

    AllianceLotteryBTN* getButton(int index) const {
        return index >= 0 && index < kButtons ? m_buttons[index] : nullptr;
    }
    int getSelected() const { return m_selected; }
    int getCost() const { return m_cost; }
    CCLabelTTFAutoResize* getContributionLabel() const { return m_contributionLabel; }
    CCLabelTTFAutoResize* getCostLabel() const { return m_costLabel; }
    CCLabelTTFAutoResize* getPrizeNameLabel() const { return m_nameLabel; }
    engine::Sprite* getPrizePicture() const { return m_picture; }

    struct Outcome {
        int count = 0;
        bool success = false;
        int level = 0;
        int prizeId = 0;
    };
    const Outcome& getLastOutcome() const { return m_last; }

private:
    void initView();
    void revealNext(engine::Object* button);
    int allianceLevel();

    CAllianceInfoDataManage* m_cache = nullptr;
    AMemberState m_state;
    int m_contribution = 0;
    int m_cost = 0;
    int m_selected = -1;
    int m_step = -1;
    int m_level = 0;
    int m_prizeId = 0;
    int m_wonGoods = 0;
    int m_wonCount = 0;
    const CAllianceDrawPrize* m_won = nullptr;
    std::vector<int> m_otherGoods, m_otherCounts;
    bool m_changing = false;
    bool m_idle = true;
    AllianceLotteryBTN* m_buttons[kButtons] = {};
    CCLabelTTFAutoResize* m_contributionLabel = nullptr;
    CCLabelTTFAutoResize* m_costLabel = nullptr;
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    CCLabelTTFAutoResize* m_countLabel = nullptr;
    CCLabelTTFAutoResize* m_describeLabel = nullptr;
    engine::ScrollView* m_describeView = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_picture = nullptr;
    Outcome m_last;
};
