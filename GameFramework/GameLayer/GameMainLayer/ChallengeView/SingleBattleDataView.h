// The sky city floor popup (screen tag 91, z 99, 480 × 320): one floor's enemy mix ("ChallengePetMonDes.plist"),
// and the player's last result there: won or lost, troops sent and lost per arms class, and a strip of rewards
// with tips. The arrows step through floors 1 to the unlocked one, wrapping at both ends.
// A singleton: GetsharedInstance makes it holding one reference; DestroyInstance deletes it while it is out of
// the scene. Modal: a swallowing touch delegate at -128 claims every touch; yet it covers no window under it
// (CoversNoWindow), so the climb screen's page arrows work under it. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class ScrollView;
class Sprite;
} // namespace engine

class SingleBattleDataView : public engine::Layer, public CoversNoWindow {
public:
    static constexpr int kClasses = 5;
    static constexpr int kTouchPriority = -128;

    static SingleBattleDataView* GetsharedInstance();
    static SingleBattleDataView* GetInstance();
    static void DestroyInstance();

    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void initView();
    // Shows that floor, or floor 1 above the unlocked floor, or the unlocked floor below 1.
    void initData(int floor);
    void battleReportButtonCallBack(engine::Object* sender);
    void ShowTipsAction(engine::Object* sender);
    void closeCallBack(engine::Object* sender = nullptr);
    void disappear();
    void appear() {}

    int getShownFloor() const { return m_floor; }
    CCMenuItemButton* getPreviousButton() const { return m_previous; }
    CCMenuItemButton* getNextButton() const { return m_next; }
    CCLabelTTFAutoResize* getRatioLabel(int i) const { return i >= 0 && i < kClasses ? m_ratio[i] : nullptr; }
    CCLabelTTFAutoResize* getSentLabel(int i) const { return i >= 0 && i < kClasses ? m_sent[i] : nullptr; }
    CCLabelTTFAutoResize* getLostLabel(int i) const { return i >= 0 && i < kClasses ? m_lost[i] : nullptr; }
    CCLabelTTFAutoResize* getFloorLabel() const { return m_floorLabel; }
    CCLabelTTFAutoResize* getNoRecordLabel() const { return m_noRecord; }
    engine::Sprite* getResultIcon() const { return m_result; }
    engine::ScrollView* getRewardStrip() const { return m_scrollviewWithRewardGoods; }

private:
    template <class Layer> friend Layer* sharedLayer(Layer*& slot);
    SingleBattleDataView() = default;
    ~SingleBattleDataView() override = default;
    void buildRewardStrip(const std::vector<Single>& rewards);
    void closeByExit() { disappear(); }

    CCMenuItemButton* m_previous = nullptr;
    CCMenuItemButton* m_next = nullptr;
    CCLabelTTFAutoResize* m_ratio[kClasses] = {};
    engine::Sprite* m_result = nullptr;
    CCLabelTTFAutoResize* m_sent[kClasses] = {};
    CCLabelTTFAutoResize* m_lost[kClasses] = {};
    int m_floor = 0;
    CCLabelTTFAutoResize* m_floorLabel = nullptr;
    CCLabelTTFAutoResize* m_noRecord = nullptr;
    engine::ScrollView* m_scrollviewWithRewardGoods = nullptr;
};
