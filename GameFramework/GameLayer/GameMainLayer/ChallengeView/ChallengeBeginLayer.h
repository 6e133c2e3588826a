// The tower entry screen (screen tag 63, z 2, 480 × 320): the tower's name and description (property 1013), its
// rules, today's free and item attempts and the record as they were when the screen was built, five start-floor
// buttons (floors 1, 11, 21, 31, 41) and the plus button that offers entry items (26012) for sale. Entering is
// free while free attempts remain, else by item when item attempts remain and one is held (the climb screen then
// spends it after its next begin); the entry closes this screen at once and shows a fresh climb screen. Opening
// it sets the tower's start floor to 1 without telling the server; a floor button sends the choice. Modal: a
// swallowing touch delegate at -128 claims every touch. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ClimbEntranceLayer.h"

class CCMenuItemButton;

class ChallengeBeginLayer : public ClimbEntranceLayer {
public:
    static constexpr int kFloorButtons = 5;
    static constexpr int kEntryItem = 26012;

    ChallengeBeginLayer() : ClimbEntranceLayer(kEntryItem) {}
    ENGINE_CREATE_FUNC(ChallengeBeginLayer)
    bool init() override;

    void initData();
    void initView();
    void enterChallengeButtonCallBack(engine::Object* sender = nullptr);
    void chooseChallengeFloor(engine::Object* sender);

    CCMenuItemButton* getFloorButton(int r) const { return r >= 0 && r < kFloorButtons ? m_floor[r] : nullptr; }
    CCMenuItemButton* getEnterButton() const { return m_enter; }

private:
    CCMenuItemButton* m_floor[kFloorButtons] = {};
    int m_freeUsed = 0;
    int m_freeMax = 0;
    int m_itemUsed = 0;
    int m_itemMax = 0;
    CCMenuItemButton* m_enter = nullptr;
};
