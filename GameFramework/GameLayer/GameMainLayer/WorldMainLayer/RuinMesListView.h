// The ruin information tab of the saint-relic window (450 × 210). Created, it asks for the player's ruin status
// (4126/1) and the ruin event log (4125/7). Its top bar shows when the next ruins appear ("--:--:--" while events
// are listed, otherwise the side panel's countdown), the battle cool-down (from the status answer on, counted down
// once a second and held at 00:00:00), the attacks left today, and the ruin the player holds with a button that
// jumps there (the last event naming him as occupant; "您未占领任何遗迹" and no button when none does, an empty log
// keeps what was shown). Below, one OneRowRuinMes per event in a list of five visible rows, with arrows that follow
// the scroll position when more than five are listed. While the side panel's countdown stands at -1 it asks for the
// ruin list and the event log every second. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/ScrollViewDelegate.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
} // namespace engine

class RuinMesListView : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr int kRowsInView = 5;
    static constexpr float kRowHeight = 35;

    ENGINE_CREATE_FUNC(RuinMesListView)

    virtual void update(float dt) override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void initData();
    void initView();
    void refreshbtnclick(engine::Object* sender = nullptr);
    void gotomyruinbtnclick(engine::Object* sender = nullptr);
    void requestplayerruinstatusback(engine::Object* sender = nullptr);
    void requestRuinEventListback(engine::Object* sender = nullptr);

    int getEventCount() const { return mEventCount; }
    int getCoolDown() const { return mCoolDown; }
    engine::Layer* getListArea() const { return mListArea; }
    engine::ScrollView* getScrollView() const { return mScrollView; }
    engine::Sprite* getUpArrow() const { return mUpArrow; }
    engine::Sprite* getDownArrow() const { return mDownArrow; }
    CCMenuItemButton* getJumpButton() const { return mJump; }
    CCMenuItemButton* getRefreshButton() const { return mRefresh; }
    engine::LabelTTF* getNextLabel() const { return mNext; }
    engine::LabelTTF* getCoolDownLabel() const { return mCoolDownValue; }
    CCLabelTTFAutoResize* getAttacksLabel() const { return mAttacks; }
    engine::LabelTTF* getOwnRuinLabel() const { return mOwnRuin; }

private:
    int mCoolDown = 0;
    int mEventCount = 0;
    int mOwnX = 0;
    int mOwnY = 0;
    bool mOwnsRuin = false;
    engine::Layer* mListArea = nullptr;
    engine::Layer* mBar = nullptr;
    engine::ScrollView* mScrollView = nullptr;
    engine::Sprite* mUpArrow = nullptr;
    engine::Sprite* mDownArrow = nullptr;
    CCMenuItemButton* mRefresh = nullptr;
    CCMenuItemButton* mJump = nullptr;
    engine::LabelTTF* mNext = nullptr;
    engine::LabelTTF* mCoolDownValue = nullptr;
    CCLabelTTFAutoResize* mAttacks = nullptr;
    engine::LabelTTF* mOwnRuin = nullptr;
};
