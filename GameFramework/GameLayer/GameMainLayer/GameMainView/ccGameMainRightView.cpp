/*
 * Builds a panel that slides in from the right window edge and turns taps on its grid into
 * screens. initView creates the nodes once, and the same index i then ties together a button, its
 * badge, its title, its type number and its screen tag, so the tables below must keep the order of
 * EntryIndex. The two tabs call openView and closeView, which move the panel and swap the tabs;
 * buttonCallBack opens a screen and ends in closeView too. Update feeds the liveness count into
 * the shared counts model and then lets updateTypeCountUI redraw badges, golden-egg slot and blink
 * from that model.
 */
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RouletteRewardView.h"
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SystemSetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldenEggView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/VIPLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using main_view::localized;

// Index 3 must stay equal to kLivenessType and index 5 to kGoldenEggType: Update writes the count
// under the first, and updateTypeCountUI finds the egg's slot by the second.
const int ccGameMainRightView::kEntryTypes[kEntryCount] = {10004, 10002, 10001, 10008, 10007, 10009, 10006};
// buttonCallBack takes the tag from here but the screen class from its switch, so a reordered row
// needs both changed.
const int ccGameMainRightView::kEntryScreenTags[kEntryCount] = {
    kTagFriendLayer,   kTagRouletteRewardView, kTagVIPLayer,      kTagActivityView,
    kTagGroupBuyLayer, kTagGoldenEggView,      kTagSystemSetLayer};

namespace {

constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr const char* kFont = "Times New Roman";
// 220 - 25 = 195, which is 45 less than the 240 of the container; those 45 are the distance the
// grid can scroll.
constexpr float kScrollHeight = ccGameMainRightView::kHeight - 25;
constexpr float kContainerHeight = 240;
constexpr float kEntrySize = 36;
constexpr int kScreenZ = 2;

// The title is the text key handed to localized, not the text shown.
struct Entry {
    const char* normal;
    const char* selected;
    const char* title;
};
const Entry kEntries[ccGameMainRightView::kEntryCount] = {
    {"main_right_friend.png", "main_right_friend2.png", "好友"},
    {"img_reward_interface.png", "img_reward_interface2.png", "抽奖"},
    {"vip.png", "vip2.png", "会员"},
    {"activityBTN.png", "activityBTN2.png", "活跃度"},
    {"groupBuy.png", "groupBuy2.png", "团购"},
    {"main_r_egg.png", "main_r_egg2.png", "幸运彩蛋"},
    {"main_r_sys.png", "main_r_sys2.png", "更多"},
};

// Grid places by index: two columns 47 apart, rows 60 apart from the top.
Point buttonPlace(int place) {
    // place / 2 is an integer division and gives the row. Place 5 is column 1, row 2: (62, 68);
    // place 6 is column 0, row 3: (15, 8).
    return Point(15 + 47.0f * (place % 2), 188 - 60.0f * (place / 2));
}
Point badgePlace(int place) {
    // Same column as the button but 30 higher, so the badge sits at the upper part of the 36-high
    // icon.
    return Point(15 + 47.0f * (place % 2), 218 - 60.0f * (place / 2));
}
Point titlePlace(int place) {
    // Titles are anchored at the middle of their top edge: 32 is about the centre of an icon that
    // spans 15 to 51, and the text hangs from 6 above the icon's lower edge.
    return Point(32 + 47.0f * (place % 2), 194 - 60.0f * (place / 2));
}

// The tab's right edge lies at x = 3 of the panel, so nearly all of it sticks out to the left.
// With the panel closed its left edge is at the window width, and this overhang is what remains on
// screen to tap.
CCMenuItemButton* tab(const char* normal, const char* selected, engine::Object* target, engine::SEL_Menu selector) {
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrame(normal, selected, normal, target, selector);
    button->setAnchorPoint(Point(1, 0.5f));
    button->setPosition(3, ccGameMainRightView::kHeight / 2);
    button->setScale(0.5f);
    return button;
}

} // namespace

// m_blinking has to be false before initView, because its last step, updateTypeCountUI, starts the
// blink only when the flag is false.
bool ccGameMainRightView::init() {
    if (!Layer::init()) return false;
    m_blinking = false;
    m_groupBuyChosen = false;
    initView();
    return true;
}

void ccGameMainRightView::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(Point(1, 0.5f));
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(true);
    // The anchor is the right edge, so adding kWidth puts the left edge exactly at the window's
    // right border; closeView returns to the same x.
    setPosition(win.width + kWidth, win.height / 2);

    m_container = engine::Layer::create();
    m_container->setContentSize(engine::Size(kWidth, kContainerHeight));
    m_container->setPosition(0, 0);
    m_container->ignoreAnchorPointForPosition(true);
    m_container->setTouchEnabled(true);

    m_scrollView = engine::ScrollView::create(engine::Size(kWidth, kScrollHeight), m_container);
    // 195 - 240 = -45 lines the container's top up with the top of the window, so the first row
    // shows at the start; an offset of 0 would show the bottom rows.
    m_scrollView->setContentOffset(Point(0, kScrollHeight - kContainerHeight));
    m_scrollView->setPosition(0, 12);
    m_scrollView->setTouchPriority(-130);
    m_scrollView->setTouchEnabled(true);
    m_scrollView->setDirection(engine::ScrollDirection::Vertical);
    m_scrollView->setBounceable(true);
    addChild(m_scrollView, 1);

    // The same frame serves for each state, so a tap on the background gives no visible reaction.
    CCMenuItemButton* background =
        CCMenuItemButton::itemFromFrame("main_right_all.png", "main_right_all.png", "main_right_all.png", this,
                                        engine::menuSelector(&ccGameMainRightView::donothing));
    background->setAnchorPoint(Point(0, 0));
    background->setPosition(-4, 0);
    background->setScaleX(1.24f);
    background->setScaleY(1.1f);
    engine::Menu* backgroundMenu = engine::Menu::create(background, nullptr);
    backgroundMenu->setPosition(0, 0);
    addChild(backgroundMenu, 0);

    m_openTab =
        tab("hero_info_page1.png", "hero_info_page2.png", this, engine::menuSelector(&ccGameMainRightView::openView));
    m_closeTab =
        tab("hero_info_page3.png", "hero_info_page4.png", this, engine::menuSelector(&ccGameMainRightView::closeView));
    // Matches the closed start position; from here on openView and closeView keep exactly one of
    // the two tabs visible.
    m_closeTab->setVisible(false);
    engine::Menu* tabMenu = engine::Menu::create(m_openTab, m_closeTab, nullptr);
    tabMenu->setPosition(0, 0);
    addChild(tabMenu);

    engine::Menu* entryMenu = engine::Menu::create();
    entryMenu->setPosition(0, 0);
    entryMenu->setHandlerPriority(-131);
    // The rect is the 195-high scroll window and not the 240-high container, since the buttons
    // move with the container and may lie outside the window.
    entryMenu->setTouchRect(engine::Rect(0, 0, kWidth, kScrollHeight), m_scrollView);
    m_container->addChild(entryMenu, 2);

    for (int i = 0; i < kEntryCount; ++i) {
        const Entry& entry = kEntries[i];
        CCMenuItemButton* button =
            CCMenuItemButton::itemFromFrame(entry.normal, entry.selected, entry.selected, this,
                                            engine::menuSelector(&ccGameMainRightView::buttonCallBack));
        button->setAnchorPoint(Point(0, 0));
        // buttonCallBack reads this tag back as the entry index.
        button->setTag(i);
        const engine::Size& size = button->getContentSize();
        // Width and height are scaled apart, so any frame ends up 36 × 36: one of 72 × 48 gets 0.5
        // and 0.75. An empty frame keeps its scale instead of dividing by zero.
        if (size.width > 0) button->setScaleX(kEntrySize / size.width);
        if (size.height > 0) button->setScaleY(kEntrySize / size.height);
        entryMenu->addChild(button, 2);
        m_buttons[i] = button;

        engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("rightType.png");
        badge->setScale(0.85f);
        badge->setAnchorPoint(Point(0, 0));
        // The badge's tag is the type number, unlike the button's, which is the index;
        // updateTypeCountUI looks the count up by it.
        m_container->addChild(badge, 3, kEntryTypes[i]);
        m_badges[i] = badge;

        CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized(entry.title), engine::Size(40, 16),
                                                                   engine::TextAlignment::Center, kFont, 12, true);
        title->setAnchorPoint(Point(0.5f, 1));
        title->setColor(engine::Color3B(255, 255, 255));
        m_container->addChild(title, 2);
        m_titles[i] = title;
        placeEntry(i, i);
    }
    // Runs last because it touches badges, buttons and titles of all entries and the open tab,
    // which must exist by then.
    updateTypeCountUI();
}

// Moves the three nodes without changing their visibility. Entry and place differ only when "more"
// (6) stands in the egg's place (5). Neither index is checked here.
void ccGameMainRightView::placeEntry(int entry, int place) {
    m_buttons[entry]->setPosition(buttonPlace(place));
    m_badges[entry]->setPosition(badgePlace(place));
    m_titles[entry]->setPosition(titlePlace(place));
}

// The move starts from wherever the panel is, so a tap during a slide turns it round without a
// jump. Stopping the panel's actions leaves the blink alone, as that runs on the open tab.
void ccGameMainRightView::slideTo(float x) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    stopAllActions();
    runAction(engine::MoveTo::create(kMoveDuration, Point(x, win.height / 2)));
}

void ccGameMainRightView::openView(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    CGamePlayer::GetInstance()->isHideChatWindow = true;
    slideTo(engine::Director::shared()->getWinSize().width);
    m_closeTab->setVisible(true);
    m_openTab->setVisible(false);
}

void ccGameMainRightView::closeView(engine::Object* /*sender*/) {
    if (!m_groupBuyChosen) playWAV(kClickSound);
    CGamePlayer::GetInstance()->isHideChatWindow = false;
    slideTo(engine::Director::shared()->getWinSize().width + kWidth);
    m_closeTab->setVisible(false);
    m_openTab->setVisible(true);
}

// The sender's tag is the index; a null sender or one that is no node gives -1 and is dropped,
// which also protects the tag table lookup.
void ccGameMainRightView::buttonCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const int index = button ? button->getTag() : -1;
    if (!validIndex(index)) return;
    // Set before closeView below, so the close that follows this very choice is already silent.
    if (index == kGroupBuy) m_groupBuyChosen = true;
    const int tag = kEntryScreenTags[index];
    switch (index) {
    case kFriend:
        main_view::openScreen<FriendLayer>(this, tag, kScreenZ);
        break;
    case kRoulette:
        main_view::openScreen<RouletteRewardView>(this, tag, kScreenZ);
        break;
    case kVIP:
        main_view::openScreen<VIPLayer>(this, tag, kScreenZ);
        break;
    case kActivity:
        main_view::openScreen<ActivityView>(this, tag, kScreenZ);
        break;
    case kGroupBuy:
        main_view::openScreen<GroupBuyLayer>(this, tag, kScreenZ);
        break;
    case kGoldenEgg:
        main_view::openScreen<GoldenEggView>(this, tag, kScreenZ);
        break;
    // validIndex has let only 0 to 6 through, so this case is kMore alone.
    default:
        main_view::openScreen<SystemSetLayer>(this, tag, kScreenZ);
        break;
    }
    closeView(nullptr);
}

void ccGameMainRightView::Update() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    LivenessDataModule* liveness = hub->GetLivenessDataPointer();
    CRightUINewTypeDataManage* counts = hub->GetRightNewTypeData();
    // Written before the redraw, so a change in the liveness tasks shows in the same call. If
    // either pointer is null the count stays as it was and the badges are still refreshed.
    if (liveness && counts) counts->setClientType(kLivenessType, liveness->GetTotalTaskIsComplete() ? 0 : 1);
    updateTypeCountUI();
}

void ccGameMainRightView::updateTypeCountUI() {
    CRightUINewTypeDataManage* counts = GeneralDataManage::GetIntance()->GetRightNewTypeData();
    const int total = counts ? counts->getAllNewTypeCount() : 0;
    // A missing model counts as 0 and leaves here, so counts is not null in the loop below. This
    // path hides the badges and ends the blink but does not touch the egg's slot.
    if (total < 1) {
        for (engine::Sprite* badge : m_badges)
            badge->setVisible(false);
        if (m_blinking) {
            m_blinking = false;
            m_openTab->stopAllActions();
        }
        return;
    }
    for (int i = 0; i < kEntryCount; ++i) {
        const int type = m_badges[i]->getTag();
        const bool shown = counts->getClientTypeCount(type) >= 1;
        m_badges[i]->setVisible(shown);
        // The visibility of the egg's button records which layout is in force, so the grid is
        // rearranged only on a change. With a total of 3 and an egg count of 0, a visible button
        // is hidden and "more" moves to (62, 68); the next call finds both equal and skips.
        if (type != kGoldenEggType || m_buttons[i]->isVisible() == shown) continue;
        m_buttons[i]->setVisible(shown);
        luckEggOpen(shown);
    }
    // Without the flag each refresh would add another endless sequence to the tab.
    if (!m_blinking) {
        m_blinking = true;
        auto* blink = engine::Sequence::create(
            engine::DelayTime::create(kBlinkHalfPeriod),
            engine::CallFunc::create(m_openTab, engine::callfuncSelector(&CCMenuItemButton::selected)),
            engine::DelayTime::create(kBlinkHalfPeriod),
            engine::CallFunc::create(m_openTab, engine::callfuncSelector(&CCMenuItemButton::unselected)), nullptr);
        m_openTab->runAction(engine::RepeatForever::create(blink));
    }
}

// Closing hides the egg's button, title and badge itself, whereas opening restores only the title
// and relies on the caller for the other two. Repeating either call changes nothing more.
void ccGameMainRightView::luckEggOpen(bool open) {
    if (open) {
        m_titles[kGoldenEgg]->setVisible(true);
        placeEntry(kMore, kMore);
        return;
    }
    m_buttons[kGoldenEgg]->setVisible(false);
    m_titles[kGoldenEgg]->setVisible(false);
    m_badges[kGoldenEgg]->setVisible(false);
    placeEntry(kMore, kGoldenEgg);
}

// This and the two lookups below share validIndex, so an index of 7 gives null and not a read past
// the array. A valid index gives null as well until initView has filled the arrays.
engine::Sprite* ccGameMainRightView::getBadge(int index) const {
    return validIndex(index) ? m_badges[index] : nullptr;
}

CCMenuItemButton* ccGameMainRightView::getEntryButton(int index) const {
    return validIndex(index) ? m_buttons[index] : nullptr;
}

CCLabelTTFAutoResize* ccGameMainRightView::getTitle(int index) const {
    return validIndex(index) ? m_titles[index] : nullptr;
}
