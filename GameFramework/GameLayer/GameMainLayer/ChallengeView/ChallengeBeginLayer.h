// The tower entry screen (screen tag 63, z 2, 480 × 320): the tower's name and description (property 1013), its
// rules, today's free and item attempts and the record as they were when the screen was built, five start-floor
// buttons (floors 1, 11, 21, 31, 41) and the plus button that offers entry items (26012) for sale. Entering is
// free while free attempts remain, else by item when item attempts remain and one is held (the climb screen then
// spends it after its next begin); the entry closes this screen at once and shows a fresh climb screen. Opening
// it sets the tower's start floor to 1 without telling the server; a floor button sends the choice. Modal: a
// swallowing touch delegate at -128 claims every touch. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PopupMessageView;

class ChallengeBeginLayer : public engine::Layer {
public:
    static constexpr int kFloorButtons = 5;
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(ChallengeBeginLayer)
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void initData();
    void initView();
    void enterChallengeButtonCallBack(engine::Object* sender = nullptr);
    void useToolsButtonCallBack(engine::Object* sender = nullptr);
    void chooseChallengeFloor(engine::Object* sender);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);

    CCMenuItemButton* getFloorButton(int r) const { return r >= 0 && r < kFloorButtons ? m_floor[r] : nullptr; }
    CCMenuItemButton* getEnterButton() const { return m_enter; }
    CCMenuItemButton* getPlusButton() const { return m_plus; }
    CCLabelTTFAutoResize* getFreeLabel() const { return m_freeLabel; }
    CCLabelTTFAutoResize* getItemLabel() const { return m_itemLabel; }
    CCLabelTTFAutoResize* getRecordLabel() const { return m_recordLabel; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    CCLabelTTFAutoResize* getRulesLabel() const { return m_rules; }
    PopupMessageView* getRefusalBubble() const { return m_refusal; }

private:
    void closeByExit() { closeButtonCallBack(nullptr); }

    PopupMessageView* m_refusal = nullptr;
    CCMenuItemButton* m_floor[kFloorButtons] = {};
    CCLabelTTFAutoResize* m_freeLabel = nullptr;
    int m_freeUsed = 0;
    int m_freeMax = 0;
    CCLabelTTFAutoResize* m_itemLabel = nullptr;
    int m_itemUsed = 0;
    int m_itemMax = 0;
    CCLabelTTFAutoResize* m_recordLabel = nullptr;
    int m_record = 1;
    CCMenuItemButton* m_enter = nullptr;
    CCMenuItemButton* m_plus = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCLabelTTFAutoResize* m_rules = nullptr;
};
