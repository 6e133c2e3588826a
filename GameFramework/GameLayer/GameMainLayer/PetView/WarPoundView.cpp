/*
 * Runs the pound's two tabs and passes server events on to them. A tab tap goes from
 * tabButtonCallBack to switchToTabByIndex, which hides the old view and creates or shows the new
 * one; m_tab and m_current record the choice. Module notifications arrive in RefreshView, which
 * uses m_tab to pick the view to update. The views have no observer set up here, so the list
 * depends on this forwarding for its data.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarPoundView.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Selector.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAppointMent.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarListView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {
const char* const kRefreshedBy[] = {"REMOVE_APPOINT_PET_BACK", "APPOINT_PET_BACK",     "ADD_PET_EXP_BACK",
                                    "ADD_PET_BLOOD_BACK",      "REQUEST_PETDATA_BACK", "REMOVE_PET_BACK",
                                    "EXTEND_PET_NUM_BACK"};
} // namespace

// Observers are registered before init, so RefreshView may run while no tab exists; its tests on
// m_tab and on the view pointers cover that time.
WarPoundView::WarPoundView() {
    engine::NotificationCenter* centre = engine::NotificationCenter::shared();
    for (const char* name : kRefreshedBy)
        centre->addObserver(this, engine::callfuncOSelector(&WarPoundView::RefreshView), name, nullptr);
}

WarPoundView::~WarPoundView() {
    // The centre does not own its observers, so without this a later notification would call into
    // a destroyed object.
    engine::NotificationCenter::shared()->removeAllObservers(this);
}

bool WarPoundView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    // Calls the inner method and not tabButtonCallBack, so the pound opens without the click
    // sound.
    tabButtonCallBackFirstTime(m_tabs[0]);
    return true;
}

void WarPoundView::initView() {
    const PetHubParts parts = BuildPetHub(
        this, kTitleId, 74, {"战兽列表", "战兽任命"}, engine::menuSelector(&WarPoundView::tabButtonCallBack),
        engine::menuSelector(&WarPoundView::removeView), engine::menuSelector(&WarPoundView::pressBtnAllWat));
    m_tabs = parts.tabs;
    m_atlas = parts.atlas;
    m_close = parts.close;
    m_title = parts.title;
}

CCMenuItemButton* WarPoundView::getTabButton(int index) const {
    return index >= 0 && index < static_cast<int>(m_tabs.size()) ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void WarPoundView::tabButtonCallBack(engine::Object* sender) {
    playWAV("Sound_Android/click.ogg");
    tabButtonCallBackFirstTime(sender);
}

void WarPoundView::tabButtonCallBackFirstTime(engine::Object* sender) {
    auto* button = dynamic_cast<CCMenuItemButton*>(sender);
    ChoosePetHubTab(m_tabs, button);
    // A sender that is not a button gives -1, which hides the current view and shows none.
    switchToTabByIndex(button ? button->getTag() : -1);
}

void WarPoundView::switchToTabByIndex(int index) {
    // The old view is hidden before the new one is made; on the first call m_current is null. An
    // index other than 0 or 1 leaves m_tab and m_current unchanged.
    SwapPetHubView(m_current, nullptr);
    if (index == 0) {
        m_tab = kListTab;
        showListView();
    } else if (index == 1) {
        m_tab = kAppointTab;
        showAppointMent();
    }
}

void WarPoundView::showListView() {
    engine::log("显示战兽列表==========\n");
    // The view is created once and reused. If creation fails, m_list stays null and the next tap
    // on the tab tries again.
    if (!m_list) {
        engine::log("进入\n");
        if (!(m_list = WarListView::create())) return;
        addChild(m_list, 2);
        // The list needs this link to close the pound after a beast is chosen. It is set after
        // create, so it is still null during the list's init.
        m_list->setParentView(this);
    }
    m_current = m_list;
    SwapPetHubView(nullptr, m_list);
    engine::log("显示战兽列表========== end\n");
}

void WarPoundView::showAppointMent() {
    engine::log("显示任命界面==========\n");
    if (!m_appoint) {
        if (!(m_appoint = WarAppointMent::create())) return;
        addChild(m_appoint, 2);
    }
    m_current = m_appoint;
    SwapPetHubView(nullptr, m_appoint);
}

void WarPoundView::hideListView() {
    if (m_list) m_list->setVisible(false);
}

void WarPoundView::hideAppointMent() {
    if (m_appoint) m_appoint->setVisible(false);
}

void WarPoundView::RefreshView(engine::Object*) {
    if (m_tab == kListTab && m_list)
        m_list->RefreshView();
    else if (m_tab == kAppointTab && m_appoint)
        m_appoint->RefreshView();
}

void WarPoundView::UseGoodToPet(int goodsId, int count) {
    // The pair is stored even when no appointment view exists. showAppointMent does not hand
    // stored pairs to a view it creates later; they can be read through getGoodsUsed.
    m_goodsUsed.emplace_back(goodsId, count);
    if (m_appoint) m_appoint->UseGoodToPet(goodsId, count);
}

void WarPoundView::pressBtnAllWat(engine::Object*) {
    OpenPetAtlas(this);
}

// Serves the close button as well as the list, which calls it after opening a beast's details. The
// layer itself goes in closeButtonCallBack, once the animation has ended.
void WarPoundView::removeView(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    LayerExitAnimation(this, engine::callfuncSelector(&WarPoundView::closeButtonCallBack));
}

void WarPoundView::closeButtonCallBack() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void WarPoundView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void WarPoundView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool WarPoundView::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
