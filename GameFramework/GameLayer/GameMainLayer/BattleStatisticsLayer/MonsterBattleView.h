// The monster battle report (screen tag 19, z 8): the report of a battle the player fought against a monster. It
// shows the rating as up to five stars lit one after another (0.5 s after entry, then every 0.2 s), the win or lose
// banner, the player (left) and the monster (right) with name, level and alliance, the player's army per arms class
// and the gains (experience, money, prize goods) in a small scroll view. It swallows every touch at -128; its
// reward scroll view takes -130. It owns the two records it is filled with and deletes them when destroyed; a
// player side whose profile is not cached keeps the name and level placeholders. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
} // namespace engine
class CBattleResult;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class MonsterBattleView : public engine::Layer, public PlayerInfoQueueInitDelegate, public AllianceManagerProtocol {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kRewardTouchPriority = -130;
    static constexpr int kSides = 2;
    static constexpr int kClasses = 5;
    static constexpr int kMaxStars = 5;

    ~MonsterBattleView() override;
    ENGINE_CREATE_FUNC(MonsterBattleView)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void registerWithTouchDispatcher() override;
    void aDataRetrieved(AllianceMessageMap& map) override;

    // Takes the own record and the monster's and fills the view (once, right after create).
    void initData(CBattleResult* own, CBattleResult* target);
    void showLordInfo(CBattleResult* record, int side);
    void ShowArmyInfo(CBattleResult* record);
    void ShowRewardsInfo(CBattleResult* record);
    void SetAllianceName(unsigned int playerId);
    void GetAInfo();
    void STC_GetAInfo(AllianceMessageMap& map);
    void STC_GetABasicInfoOfTDPlayer(AllianceMessageMap& map);
    void showStarAnimations();
    void showStar();
    void setStarScale(engine::Node* star);
    void btnHeadPress(engine::Object* sender);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();

    CBattleResult* getOwnRecord() const { return m_own; }
    CBattleResult* getTargetRecord() const { return m_target; }
    engine::Sprite* getBanner() const { return m_banner; }
    CCMenuItemButton* getHeadButton(int side) const { return side >= 0 && side < kSides ? m_head[side] : nullptr; }
    CCMenuItemButton* getCloseButton() const { return m_close; }
    CCLabelTTFAutoResize* getNameLabel(int side) const { return side >= 0 && side < kSides ? m_name[side] : nullptr; }
    CCLabelTTFAutoResize* getLevelLabel(int side) const { return side >= 0 && side < kSides ? m_level[side] : nullptr; }
    CCLabelTTFAutoResize* getAllianceLabel(int side) const {
        return side >= 0 && side < kSides ? m_alliance[side] : nullptr;
    }
    // Row 0 level, 1 count, 2 losses, 3 recovery.
    CCLabelTTFAutoResize* getArmyCell(int row, int armsClass) const;
    int getStarCount() const { return m_starCount; }
    engine::Sprite* getStar(int index) const { return index >= 0 && index < m_starCount ? m_stars[index] : nullptr; }
    engine::ScrollView* getRewardScrollView() const { return m_rewardScroll; }
    engine::Layer* getRewardLayer() const { return m_rewards; }
    engine::LabelTTF* getExpLabel() const { return m_expLabel; }
    engine::LabelTTF* getMoneyLabel() const { return m_moneyLabel; }
    int getSideId(int side) const { return side >= 0 && side < kSides ? m_sideId[side] : 0; }

private:
    void initView();

    CBattleResult* m_own = nullptr;
    CBattleResult* m_target = nullptr;
    CCMenuItemButton* m_head[kSides] = {};
    CCMenuItemButton* m_close = nullptr;
    engine::Sprite* m_banner = nullptr;
    CCLabelTTFAutoResize* m_name[kSides] = {};
    CCLabelTTFAutoResize* m_level[kSides] = {};
    CCLabelTTFAutoResize* m_alliance[kSides] = {};
    // Waiting for the own alliance under the busy indicator.
    bool m_awaitingOwnAlliance = false;
    CCLabelTTFAutoResize* m_army[4][kClasses] = {};
    engine::Sprite* m_stars[kMaxStars] = {};
    int m_starCount = 0;
    int m_nextStar = 0;
    int m_sideId[kSides] = {};
    engine::Layer* m_rewards = nullptr;
    engine::RefPtr<engine::Layer> m_rewardsHold; // kept across a new reward scroll view
    engine::LabelTTF* m_expLabel = nullptr;
    engine::LabelTTF* m_moneyLabel = nullptr;
    engine::ScrollView* m_rewardScroll = nullptr;
};
