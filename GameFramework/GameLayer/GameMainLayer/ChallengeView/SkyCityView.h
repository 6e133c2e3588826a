// The sky city entrance (screen tag 89, 480 × 320): the sky city's name, description and rules (property 1022),
// today's free and item attempts and the record as they were when the screen was built, three start-stage
// buttons (stages 1, 21, 41; the choice is only highlighted), and the plus button that offers the entry item
// (26014) for sale. Entering is free while free attempts remain, else by item when item attempts remain and one
// is held; the entry closes this screen at once and shows a fresh climb screen (tag 90), marked to spend the
// item when the entry was paid with one. Nothing is sent from here. Modal: a swallowing touch delegate at -128
// claims every touch. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ClimbEntranceLayer.h"

class CCMenuItemButton;

class SkyCityView : public ClimbEntranceLayer {
public:
    static constexpr int kStageButtons = 3;
    static constexpr int kEntryItem = 26014;

    SkyCityView() : ClimbEntranceLayer(kEntryItem) {}
    ENGINE_CREATE_FUNC(SkyCityView)
    bool init() override;

    void initView();
    void initData();
    void enterChallengeButtonCallBack(engine::Object* sender = nullptr);
    void chooseChallengeFloor(engine::Object* sender);

    CCMenuItemButton* getStageButton(int r) const { return r >= 0 && r < kStageButtons ? m_stage[r] : nullptr; }
    CCMenuItemButton* getDoorButton() const { return m_door; }
    CCLabelTTFAutoResize* getDescribeLabel() const { return m_describe; }
    int getChosenStage() const { return m_chosen; }

private:
    CCMenuItemButton* m_stage[kStageButtons] = {};
    CCMenuItemButton* m_door = nullptr;
    CCLabelTTFAutoResize* m_describe = nullptr;
    int m_chosen = 0;
};
