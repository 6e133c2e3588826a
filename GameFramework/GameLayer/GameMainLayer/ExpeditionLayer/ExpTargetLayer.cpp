/*
 * Shows the target chooser: four tabs over pages that are created the first time they are opened
 * and from then on only hidden and shown. A press on a tab, by the player or by the code itself,
 * runs through tabButtonCallBack, which marks the button and swaps the page. The enemy and
 * declared-war pages ask BarbackNetModule for their lists when created, and the layer is that
 * module's view delegate. RefreshView then either reloads a page or first requests the player
 * profiles it still lacks, and PlayerInfoQueueInitComplete reloads the visible page once they are
 * in. Both registrations are withdrawn when the layer leaves the scene.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpTargetLayer.h"

#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetBosses.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetDeclared.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetEnemy.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetMonster.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionTabs.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
// The order is fixed: a title's place is the index used by switchToTabByIndex, and other methods
// count on it too, disabling 0 and 1 and jumping to 1 or 3.
const char* const kTabTitles[ExpTargetLayer::kTabCount] = {"普通怪", "精英怪", "仇人", "已宣战"};
const engine::Color3B kTextColour(204, 205, 153);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

PlayerInfoQueueDataManage* profileQueue() {
    return PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
}

CPlayMilitaryRelation* relations() {
    return GeneralDataManage::GetIntance()->GetPlayMilitaryRelationPointer();
}

void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

} // namespace

// init already registers the layer as view delegate, so one that is destroyed without ever
// entering a scene gets no onExit and must withdraw here.
ExpTargetLayer::~ExpTargetLayer() {
    withdraw();
}

bool ExpTargetLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    // Needs the buttons that initView has just set up, and gives the chooser a page from the
    // start.
    tabButtonCallBack(m_tabs[0]);
    return true;
}

void ExpTargetLayer::initView() {
    setContentSize(engine::Size(480, 320));
    // With the anchor honoured, the position below places the layer's centre: in a 960 by 640
    // window it is (480, 320), so the unscaled layer starts at (240, 160).
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    m_tabsDisabled = false;
    addChild(CBackImageLayer::create(), 0);
    engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    bottom->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bottom->setScaleX(1.01f);
    bottom->setScaleY(1.36f);
    bottom->setPosition(engine::Point(241, 115));
    addChild(bottom, 0);
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("目标"), engine::Size(100, 20),
                                                               engine::TextAlignment::Center, kFont, 12);
    title->setColor(kTextColour);
    title->setAnchorPoint(engine::Point(0, 1));
    title->setPosition(engine::Point(188, 275));
    addChild(title, 1);

    addCloseAndTabs(this, m_tabs, kTabTitles, 12, 259, engine::menuSelector(&ExpTargetLayer::closeButtonCallBack),
                    engine::menuSelector(&ExpTargetLayer::tabButtonCallBack));
    BarbackNetModule::GetsharedInstance()->SetViewDelegate(this);
}

void ExpTargetLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, true);
}

void ExpTargetLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void ExpTargetLayer::onExit() {
    withdraw();
    engine::Layer::onExit();
}

// May run twice, from onExit and again from the destructor. HasInstance keeps teardown from
// creating the module, and the comparison leaves alone a delegate that another view has set since.
void ExpTargetLayer::withdraw() {
    if (BarbackNetModule::HasInstance() && BarbackNetModule::GetsharedInstance()->GetViewDelegate() == this)
        BarbackNetModule::GetsharedInstance()->ClearDelegate();
    expedition_lists::withdrawFromProfileQueue(this);
}

void ExpTargetLayer::tabButtonCallBack(engine::Object* sender) {
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    if (!pressed) return;
    playWAV(kClickSound);
    selectTab(m_tabs, pressed);
    switchToTabByIndex(pressed->getTag());
    // Comes after selectTab on each press, so the grey image and the disabled state of the two
    // monster tabs are what remains.
    if (!m_tabsDisabled) return;
    for (int i = 0; i < 2; ++i) {
        m_tabs[i]->setIsEnabled(false);
        m_tabs[i]->unselected();
        m_tabs[i]->setNormalSpriteImage("shop_inside_2_gray.png");
    }
}

// Pressing the tab already open hides its page and shows it again, which also reloads the enemy or
// declared-war list. If a page can't be created, m_shown becomes null and nothing is shown.
void ExpTargetLayer::switchToTabByIndex(int index) {
    if (m_shown) {
        // Touch goes off together with visibility, since the pages share one place and a hidden
        // one must not answer for the one shown.
        m_shown->setTouchEnabled(false);
        m_shown->setVisible(false);
    }
    switch (index) {
    case 0:
        showMonster();
        m_shown = m_monsters;
        break;
    case 1:
        showBosses();
        m_shown = m_bosses;
        break;
    case 2:
        showEnemy();
        m_shown = m_enemies;
        break;
    case 3:
        showDeclared();
        m_shown = m_declared;
        break;
    default:
        return;
    }
    if (!m_shown) return;
    m_shown->setTouchEnabled(true);
    m_shown->setVisible(true);
}

void ExpTargetLayer::showMonster() {
    if (m_monsters) return;
    m_monsters = TargetMonster::create();
    if (m_monsters) addChild(m_monsters, 2);
}

void ExpTargetLayer::showBosses() {
    if (m_bosses) return;
    m_bosses = TargetBosses::create();
    if (m_bosses) addChild(m_bosses, 2);
}

void ExpTargetLayer::showEnemy() {
    if (m_enemies) {
        m_enemies->reloadTableView();
        return;
    }
    m_enemies = TargetEnemy::create();
    if (!m_enemies) return;
    addChild(m_enemies, 2);
    // Sent only on creation; later openings just reload the table. m_enemies is set by now, which
    // refreshEnemy needs, as it returns early without a page.
    BarbackNetModule::GetsharedInstance()->CTS_ReqPlayerList(0);
}

void ExpTargetLayer::showDeclared() {
    if (m_declared) {
        m_declared->reloadTableView();
        return;
    }
    m_declared = TargetDeclared::create();
    if (!m_declared) return;
    addChild(m_declared, 2);
    BarbackNetModule::GetsharedInstance()->CTS_RequestAllBattleRelationList(1);
}

void ExpTargetLayer::disableTabsAndSwitchToTab3() {
    // The flag must be set before the press, because tabButtonCallBack reads it to grey out the
    // first two tabs in the same call.
    m_tabsDisabled = true;
    tabButtonCallBack(m_tabs[3]);
}

// Any other task leaves the first tab open, as init chose it.
void ExpTargetLayer::openFromActivityViewTab(LivenessTaskID task) {
    if (task == LivenessTask_EliteMonster)
        tabButtonCallBack(m_tabs[1]);
    else if (task == LivenessTask_DeclaredWar)
        tabButtonCallBack(m_tabs[3]);
}

// Doesn't tell which list has changed, so both pages are brought up to date; one that was never
// opened is skipped.
void ExpTargetLayer::RefreshView() {
    refreshAlready();
    refreshEnemy();
}

void ExpTargetLayer::refreshAlready() {
    if (!m_declared) return;
    CPlayMilitaryRelation* relation = relations();
    // Without a relation object the list is empty, so the page is reloaded at once and no
    // indicator starts.
    const std::vector<int> ids = relation ? relation->GetBattleNotInitPlayerInfoList() : std::vector<int>();
    if (ids.empty()) {
        m_declared->reloadTableView();
        return;
    }
    busy();
    // The delegate is set before the request so that the answer finds this layer, whose
    // PlayerInfoQueueInitComplete stops the indicator.
    profileQueue()->setDelegate(this);
    profileQueue()->Request(ids);
}

void ExpTargetLayer::refreshEnemy() {
    if (!m_enemies) return;
    CPlayMilitaryRelation* relation = relations();
    const std::vector<int> ids = relation ? relation->GetUninitPlayerInfoEnemyPlayer() : std::vector<int>();
    if (ids.empty()) {
        m_enemies->reloadTableView();
        return;
    }
    profileQueue()->setDelegate(this);
    profileQueue()->Request(ids);
    busy();
}

// At most one page is visible, so at most one reloads. A hidden enemy or declared-war page catches
// up when its tab is next opened.
void ExpTargetLayer::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {
    CustomIndicator::sharedInstance()->StopRunning();
    if (m_declared && m_declared->isVisible())
        m_declared->reloadTableView();
    else if (m_enemies && m_enemies->isVisible())
        m_enemies->reloadTableView();
}

void ExpTargetLayer::closeButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    // The layer stays alive during the exit animation; removeview is handed over as the callback
    // that takes it out.
    LayerExitAnimation(this, engine::callfuncSelector(&ExpTargetLayer::removeview));
    if (engine::Node* window = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagExpeditionLayer))
        window->setVisible(true);
    // Let go here rather than at removal, so profiles arriving during the animation don't reach a
    // closing layer. ExistingInstance may return null, hence the check.
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate);
    if (queue) queue->setDelegate(nullptr);
}

void ExpTargetLayer::removeview() {
    BarbackNetModule::GetsharedInstance()->ClearDelegate();
    // Must stay last: removal runs onExit and can free the layer, so no member may be used after
    // it.
    removeFromParentAndCleanup(true);
}
