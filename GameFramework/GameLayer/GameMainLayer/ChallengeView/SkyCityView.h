// The sky city entrance (screen tag 89, 480 × 320): the sky city's name, description and rules (property 1022),
// today's free and item attempts and the record as they were when the screen was built, three start-stage
// buttons (stages 1, 21, 41; the choice is only highlighted), and the plus button that offers the entry item
// (26014) for sale. Entering is free while free attempts remain, else by item when item attempts remain and one
// is held; the entry closes this screen at once and shows a fresh climb screen (tag 90), marked to spend the
// item when the entry was paid with one. Nothing is sent from here. Modal: a swallowing touch delegate at -128
// claims every touch. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PopupMessageView;

class SkyCityView : public engine::Layer {
public:
    static constexpr int kStageButtons = 3;
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(SkyCityView)
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void initView();
    void initData();
    void enterChallengeButtonCallBack(engine::Object* sender = nullptr);
    void useToolsButtonCallBack(engine::Object* sender = nullptr);
    void chooseChallengeFloor(engine::Object* sender);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);

    CCMenuItemButton* getStageButton(int r) const { return r >= 0 && r < kStageButtons ? m_stage[r] : nullptr; }
    CCMenuItemButton* getDoorButton() const { return m_door; }
    CCMenuItemButton* getPlusButton() const { return m_plus; }
    CCLabelTTFAutoResize* getFreeLabel() const { return m_freeLabel; }
    CCLabelTTFAutoResize* getItemLabel() const { return m_itemLabel; }
    CCLabelTTFAutoResize* getRecordLabel() const { return m_recordLabel; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    CCLabelTTFAutoResize* getDescribeLabel() const { return m_describe; }
    CCLabelTTFAutoResize* getRulesLabel() const { return m_rules; }
    PopupMessageView* getRefusalBubble() const { return m_refusal; }
    int getChosenStage() const { return m_chosen; }

private:
    void closeByExit() { closeButtonCallBack(nullptr); }

    PopupMessageView* m_refusal = nullptr;
    CCMenuItemButton* m_stage[kStageButtons] = {};
    int m_record = 1;
    CCLabelTTFAutoResize* m_freeLabel = nullptr;
    CCLabelTTFAutoResize* m_recordLabel = nullptr;
    CCLabelTTFAutoResize* m_itemLabel = nullptr;
    CCMenuItemButton* m_door = nullptr;
    CCMenuItemButton* m_plus = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCLabelTTFAutoResize* m_describe = nullptr;
    CCLabelTTFAutoResize* m_rules = nullptr;
    int m_chosen = 0;
};
