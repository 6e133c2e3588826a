// The slide-out panel on the right edge of the city main screen. Closed, it sits entirely beyond the right edge
// with only its open tab showing; open, it slides in (0.2 s) and offers seven entries in a vertically scrolling
// two-column grid: friends, wheel of fortune, VIP, daily liveness, group buying, golden egg and "more" (the
// settings screen). While it is open the controller's hide-chat-window flag keeps the shell's chat window from
// covering it.
//
// Badges: each entry's badge carries the entry's type number as its node tag and shows while that type's count
// in the model hub's CRightUINewTypeDataManage is at least 1; while any count is, the open tab blinks (0.5 s
// selected, 0.5 s not) — one blink at a time. The golden egg leaves the grid while its own count is 0 and
// another badge shows, and "more" takes its place. The panel itself sets only the daily-liveness count, once a
// game second (1 while the day's liveness tasks are not all complete, 0 once they are).
//
// Entries open their screen at z 2 under its tag unless a screen holds that tag, and the panel closes either
// way. Choosing group buying mutes the click of every later close of this panel. The entry menu takes taps only
// inside the scroll view's window, so a button scrolled out of sight cannot be pressed.
//
// Geometry: 110 × 220, anchor (1, 0.5) counted for the position, at (window width + 110, window height / 2)
// closed and (window width, window height / 2) open. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

namespace engine {
class ScrollView;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class ccGameMainRightView : public engine::Layer {
public:
    static constexpr int kEntryCount = 7;
    enum EntryIndex { kFriend = 0, kRoulette, kVIP, kActivity, kGroupBuy, kGoldenEgg, kMore };
    static constexpr int kLivenessType = 10008;
    static constexpr int kGoldenEggType = 10009;
    static constexpr float kMoveDuration = 0.2f;
    static constexpr float kBlinkHalfPeriod = 0.5f;
    static constexpr float kWidth = 110, kHeight = 220;

    // The entry type numbers by index (the badges' tags).
    static const int kEntryTypes[kEntryCount];
    // The screen tags the entries open, by index.
    static const int kEntryScreenTags[kEntryCount];

    ENGINE_CREATE_FUNC(ccGameMainRightView)
    bool init() override;
    void initView();

    // The tabs' selectors; closeView(null) closes the panel after an entry was chosen.
    void openView(engine::Object* sender);
    void closeView(engine::Object* sender);
    void buttonCallBack(engine::Object* sender);
    // The background's selector: it only absorbs taps.
    void donothing(engine::Object* /*sender*/) {}

    // Once a game second, from the city main screen.
    void Update();
    // Re-reads the counts: badges, the golden-egg slot and the blink.
    void updateTypeCountUI();
    // Puts the golden egg back into the grid (its title; the caller shows its button and badge) and "more" in its
    // own place, or takes the egg out and moves "more" into its place.
    void luckEggOpen(bool open);

    CCMenuItemButton* getOpenTab() const { return m_openTab; }
    CCMenuItemButton* getCloseTab() const { return m_closeTab; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::Layer* getContainer() const { return m_container; }
    // Null outside 0 … kEntryCount - 1.
    engine::Sprite* getBadge(int index) const;
    CCMenuItemButton* getEntryButton(int index) const;
    CCLabelTTFAutoResize* getTitle(int index) const;
    bool isBlinking() const { return m_blinking; }
    bool isGroupBuyChosen() const { return m_groupBuyChosen; }

private:
    static bool validIndex(int index) { return index >= 0 && index < kEntryCount; }
    // Moves the panel to x (same height) in kMoveDuration, replacing a move under way.
    void slideTo(float x);
    // Places entry i's button, badge and title at the grid place of index `place`.
    void placeEntry(int entry, int place);

    CCMenuItemButton* m_openTab = nullptr;
    CCMenuItemButton* m_closeTab = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Layer* m_container = nullptr;
    engine::Sprite* m_badges[kEntryCount] = {};
    CCMenuItemButton* m_buttons[kEntryCount] = {};
    CCLabelTTFAutoResize* m_titles[kEntryCount] = {};
    bool m_blinking = false;
    bool m_groupBuyChosen = false;
};
