/*
 * Runs the tabbed alliance window: a press goes from tabButtonCallBack through showTab to
 * switchToTabByIndex, which shows one screen and hides the others. The information screen is built
 * in init, the other four when first shown, so their pointers stay null until then. That is why
 * the forwarding methods test the pointer and answer 0 or false, or do nothing, when a screen is
 * absent. The window also makes itself the alliance cache's push receiver and gives the slot up in
 * onExit.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceBaseInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceContributeLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceMemberLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceWelfareLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionTabs.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

const char* const kTabTitles[AllianceLayer::kTabs] = {"联盟信息", "联盟福利", "联盟成员", "联盟贡献", "抽奖"};

// The cast turns a null node or one of another type into a no-op.
void updateWindow(engine::Node* node) {
    if (auto* window = dynamic_cast<AllianceLayer*>(node)) window->Update();
}

} // namespace

AllianceLayer::AllianceLayer() {
    // The static initialiser runs for the first window only, so the update hook is set once
    // however many windows follow.
    static const bool updateSet = GeneralLayerManager::SetLayerUpdate(kTagAllianceLayer, &updateWindow);
    (void)updateSet;
    takePushes();
}

void AllianceLayer::takePushes() {
    CAllianceInfoDataManage::GetIntance()->mNotifyDelegate = this;
}

bool AllianceLayer::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    // Has to precede the first tab selection below: tabButtonCallBack returns early while touch is
    // off, and the window would open with no tab selected.
    setTouchEnabled(true);

    if (CBackImageLayer* back = CBackImageLayer::create()) addChild(back, 0);
    if (engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png")) {
        bottom->setScaleX(1.01f);
        bottom->setScaleY(1.36f);
        bottom->setPosition(engine::Point(241, 115));
        addChild(bottom, 0);
    }
    alliance_screens::addLabel(this, alliance_screens::localized("联盟"), engine::Size(80, 20), 14,
                               engine::Point(0.5f, 0.5f), engine::Point(235, 266), 1);
    addCloseAndTabs(this, m_tabButtons, kTabTitles, 12, 264, engine::menuSelector(&AllianceLayer::pressBTNClose),
                    engine::menuSelector(&AllianceLayer::tabButtonCallBack));

    m_baseInfo = AllianceBaseInfoLayer::create();
    if (m_baseInfo) {
        m_baseInfo->setPosition(engine::Point(0, 3));
        addChild(m_baseInfo, 2);
    }
    // The constructor took the slot already; taking it again makes this window the receiver even
    // if the slot changed hands while the children were built.
    takePushes();
    // The information tab has just read the alliance: its first selection does not read it again.
    m_building = true;
    tabButtonCallBack(m_tabButtons[Tab_Info]);
    m_building = false;
    return true;
}

void AllianceLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void AllianceLayer::onExit() {
    // The cache is shared and outlives the window, so it must not keep a pointer to it.
    alliance_screens::leaveCacheSlots(this);
    engine::Layer::onExit();
}

void AllianceLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The button's tag serves as the tab index. While touch is off, presses are dropped without a
// sound.
void AllianceLayer::tabButtonCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<CCMenuItemButton*>(sender);
    if (!button || !isTouchEnabled()) return;
    alliance_screens::playClick();
    showTab(button->getTag());
}

void AllianceLayer::showTab4() {
    tabButtonCallBack(m_tabButtons[Tab_Contribute]);
}

void AllianceLayer::showTab(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    selectTab(m_tabButtons, m_tabButtons[tab]);
    switchToTabByIndex(tab);
}

// Takes the member pointer by reference so that the first showing can store the new screen in it.
// A new screen is not reloaded, only one that was kept from before. If creation fails the pointer
// stays null and the next showing tries again.
template <class Screen> void AllianceLayer::showLaterTab(Screen*& tab, bool show) {
    if (!show) {
        if (tab) tab->setVisible(false);
        return;
    }
    if (!tab) {
        tab = Screen::create();
        if (tab) addChild(tab, 2);
        return;
    }
    // Reloaded before it becomes visible, so the old contents do not show.
    tab->ReloadView();
    tab->setVisible(true);
}

void AllianceLayer::switchToTabByIndex(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    if (m_baseInfo) {
        m_baseInfo->setVisible(tab == Tab_Info);
        // Touch follows visibility, so the hidden information screen does not react to taps meant
        // for another tab.
        m_baseInfo->setTouchEnabled(tab == Tab_Info);
        if (tab == Tab_Info && !m_building) ReloadBaseInfoView();
    }
    showLaterTab(m_welfare, tab == Tab_Welfare);
    showLaterTab(m_members, tab == Tab_Members);
    showLaterTab(m_contribute, tab == Tab_Contribute);
    showLaterTab(m_lottery, tab == Tab_Lottery);
}

void AllianceLayer::Update() {
    if (m_welfare) m_welfare->Update();
}

int AllianceLayer::GetAllianceLevel() {
    return m_baseInfo ? m_baseInfo->GetAllianceLevel() : 0;
}

bool AllianceLayer::isAllianceLimitedNum() {
    return m_baseInfo && m_baseInfo->isAllianceLimitedNum();
}

bool AllianceLayer::IsReachMaxNums() {
    return m_baseInfo && m_baseInfo->IsReachMaxNums();
}

int AllianceLayer::AllianceMaxNums() {
    return m_baseInfo ? m_baseInfo->AllianceMaxNums() : 0;
}

// Gives 0 until the members tab has been opened once, whatever the real number is.
int AllianceLayer::ManagerNuns() {
    return m_members ? m_members->ManagerNuns() : 0;
}

int AllianceLayer::GetCurContribute() {
    return m_contribute ? m_contribute->GetCurContribute() : 0;
}

// True only when the cache answers with 0 and a non-zero id; an answer still pending counts as no
// alliance.
bool AllianceLayer::HaveAlliance() {
    unsigned int aid = 0;
    return CAllianceInfoDataManage::GetIntance()->GetAID(aid) == 0 && aid != 0;
}

void AllianceLayer::ReloadBaseInfoView() {
    if (m_baseInfo) m_baseInfo->ReloadView();
}

// The counter rises even when no welfare screen exists to reload.
void AllianceLayer::ReloadWelfareView() {
    ++m_welfareReloads;
    if (m_welfare) m_welfare->ReloadView();
}

void AllianceLayer::ReloadMemberView() {
    if (m_members) m_members->ReloadView();
}

void AllianceLayer::ReloadContributeView() {
    if (m_contribute) m_contribute->ReloadView();
}

void AllianceLayer::ReloadLotteryView() {
    if (m_lottery) m_lottery->ReloadView();
}

void AllianceLayer::STC_loadNeighorBack(unsigned char result) {
    if (m_baseInfo) m_baseInfo->STC_loadNeighorBack(result);
}

void AllianceLayer::STC_LotteryBack(bool success, int level, int prizeId) {
    if (m_lottery) m_lottery->STC_LotteryBack(success, level, prizeId);
}

// Does not use the sender, so aNotification can pass null. The window leaves its parent in
// removeView, which is handed to the exit animation.
void AllianceLayer::pressBTNClose(engine::Object*) {
    alliance_screens::playClick();
    ++m_closes;
    LayerExitAnimation(this, engine::callfuncSelector(&AllianceLayer::removeView));
}

void AllianceLayer::removeView() {
    removeFromParentAndCleanup(true);
}

// Switching touch off also blocks tab changes, because tabButtonCallBack checks the same flag.
void AllianceLayer::setAlliacneBaseInfoTouchEnabled(bool on) {
    setTouchEnabled(on);
    if (m_baseInfo) m_baseInfo->setTouchEnabled(on);
}

// Records the type of each push but acts on type 5 alone, the player's removal from the alliance:
// it alerts, then closes the window as the close button would.
void AllianceLayer::aNotification(AllianceMessageMap& map) {
    m_lastNotification = alliance_screens::valueOf(map, AllianceServerTypeKey);
    if (m_lastNotification != 5) return;
    alliance_screens::alert(alliance_screens::localized("您已经被联盟管理员移出联盟了."));
    pressBTNClose(nullptr);
}
