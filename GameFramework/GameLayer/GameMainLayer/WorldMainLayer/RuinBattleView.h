// The report of one ruin battle (z 10, no tag), on a copy of a RuinBattleResult: won or lost, the receiving player
// (left) and his opponent (right: another player, or the ruin's guardians when enemyType is 2) with head, name,
// level and alliance, one army table per side (level, troops, losses, restored troops of the first armsShown arms
// classes; the others read 0), and the goods strip (won goods in a scroll view, lost goods beside "损失:", each
// list ordered by id keeping the first of a duplicate; relics 29000 to 29999 with their marker).
//
// An uncached profile is requested at once through profile queue 1 and the whole report is filled again when it
// arrives; alliance lines come from the alliance cache. The own alliance (for the player and for an opponent of
// his alliance, on that side's line) is shown when cached and not waited for; filling the lines, the report
// waits as the cache's delegate only for another player's alliance. Leaving the scene clears the profile
// queue's, the friend manager's and the alliance cache's slots that still point at the report. It swallows every
// touch at -128.
// Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameClass/Modules/Friend/FriendDataManageDelegate.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinBattleResult.h"

class CCLabelTTFAutoResize;
namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
} // namespace engine

class RuinBattleView : public engine::Layer,
                       public PlayerInfoQueueInitDelegate,
                       public FriendDataManageDelegate,
                       public AllianceManagerProtocol {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kRows = 4;
    static constexpr int kSides = RuinBattleResult::kSides;
    static constexpr int kClasses = RuinBattleResult::kClasses;

    static RuinBattleView* createWithRuinBattleResult(RuinBattleResult result);
    ENGINE_CREATE_FUNC(RuinBattleView)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void initData(RuinBattleResult result);
    void initView();
    void refreshdata();
    bool InitPlayerInfo(int playerId);
    void SetAllianceName(unsigned int playerId);
    void GetAInfo();
    void STC_GetAInfo(AllianceMessageMap map);
    void STC_GetABasicInfoOfTDPlayer(AllianceMessageMap& map);
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap&) override {}
    void closeButtonCallBack(engine::Object* sender = nullptr);
    void removeview();

    const RuinBattleResult& getResult() const { return m_result; }
    engine::Sprite* getResultSprite() const { return m_resultSprite; }
    engine::Sprite* getHeadSprite(int side) const { return side == 0 ? m_ownHeadSprite : m_enemyHeadSprite; }
    CCLabelTTFAutoResize* getNameLabel(int side) const { return side == 0 ? m_ownNameLabel : m_enemyNameLabel; }
    engine::LabelTTF* getLevelLabel(int side) const { return side == 0 ? m_ownLevelLabel : m_enemyLevelLabel; }
    CCLabelTTFAutoResize* getAllianceLabel(int side) const {
        return side == 0 ? m_ownAllianceLabel : m_enemyAllianceLabel;
    }
    // The value cell [row][class] of a side's table; null outside.
    engine::LabelTTF* getArmyCell(int side, int row, int armsClass) const;
    engine::ScrollView* getGoodsScrollView() const { return m_goodsScroll; }
    engine::Layer* getGoodsStrip() const { return m_goodsStrip; }

private:
    void inittopview();
    void initbottomarmyview();
    void initmiddlegoodview();
    engine::Layer* addarmyinfo(RuinBattleResult& result, int side);
    engine::Layer* addgoodlayer();
    engine::Layer* getonegoodlayer(int goodsId, int amount);
    // Name, level and head of a cached player into one side.
    void showPlayer(int playerId, int side);

    RuinBattleResult m_result;
    engine::Sprite* m_resultSprite = nullptr;
    engine::Sprite* m_ownHeadSprite = nullptr;
    CCLabelTTFAutoResize* m_ownNameLabel = nullptr;
    engine::LabelTTF* m_ownLevelLabel = nullptr;
    CCLabelTTFAutoResize* m_ownAllianceLabel = nullptr;
    // Waiting for the own alliance under the busy indicator.
    bool m_awaitingOwnAlliance = false;
    engine::Sprite* m_enemyHeadSprite = nullptr;
    CCLabelTTFAutoResize* m_enemyNameLabel = nullptr;
    engine::LabelTTF* m_enemyLevelLabel = nullptr;
    CCLabelTTFAutoResize* m_enemyAllianceLabel = nullptr;
    engine::LabelTTF* m_armyCells[kSides][kRows][kClasses] = {};
    int m_armsShown = 0;
    int m_armsValues[kRows][kSides][kClasses] = {};
    engine::ScrollView* m_goodsScroll = nullptr;
    engine::Layer* m_goodsStrip = nullptr;
};
