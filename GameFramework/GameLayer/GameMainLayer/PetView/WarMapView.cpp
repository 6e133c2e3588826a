/*
 * Shows the beast atlas as a modal window with four quality tabs above one shared grid. A tab tap
 * runs through tabButtonCallBackFirstTime, which marks the button and passes its tag to
 * switchToTabByIndex, and ends in fillTab, which asks the manager for that quality's beasts and
 * replaces the grid's content. Tapping a cell opens a PetSummonSingleShow that points back to this
 * view, a link the destructor has to cut. Closing takes two steps: an exit animation, then
 * PressBtnClose, which removes the layer.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarMapView.h"

#include "Engine/Director.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
using main_view::localized;

const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kTabColour(122, 94, 48);
const engine::Color3B kTabChosenColour(197, 197, 146);
// Titles and qualities are parallel arrays indexed by tab, so an entry added or moved in one must
// be added or moved in the other.
const char* const kTabTitles[] = {"传说", "史诗", "出众", "普通"};
constexpr int kQualities[] = {9, 8, 7, 6};

// Gives null both when no layer has the tag and when the layer under it is of another type.
PetSummonSingleShow* openShow() {
    return dynamic_cast<PetSummonSingleShow*>(
        GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetSummonSingleShow));
}
} // namespace

WarMapView::~WarMapView() {
    // An open show can outlive the atlas and would keep a dangling pointer. The link is cleared
    // only if it points to this object, so a show tied to another atlas keeps its own.
    if (PetSummonSingleShow* show = openShow(); show && show->getMapView() == this) show->setMapView(nullptr);
}

bool WarMapView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    // Needs the buttons made by initView. It runs the same path as a tap, so opening the atlas
    // also plays the click from fillTab.
    tabButtonCallBackFirstTime(m_tabs[0]);
    return true;
}

int WarMapView::QualityOfTab(int index) {
    return index >= 0 && index < kTabs ? kQualities[index] : 0;
}

CCMenuItemButton* WarMapView::getTabButton(int index) const {
    return index >= 0 && index < kTabs ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void WarMapView::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    // The layer is a fixed 480 x 320 area anchored at its middle and placed at the window's
    // middle, so the child coordinates below hold for any window size.
    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);

    addChild(CBackImageLayer::create(), 0);
    PetBuildingLabel(this, localized("战兽图鉴"), engine::Size(74, 20), 14, engine::TextAlignment::Center,
                     engine::Point(0.5f, 0.5f), engine::Point(235, 266), kTextColour);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("shop_inside.png");
    frame->setAnchorPoint(engine::Point(0.5f, 0));
    frame->setPosition(engine::Point(240, 5));
    frame->setScaleY(0.92f);
    addChild(frame, 1);

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&WarMapView::removeView));
    m_close->setPosition(engine::Point(466, 259));
    for (int i = 0; i < kTabs; ++i) {
        // The pressed and the disabled frame are the same picture, because the chosen tab is
        // disabled and must still look chosen.
        CCMenuItemButton* tab = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized(kTabTitles[i]), 12, this,
            engine::menuSelector(&WarMapView::tabButtonCallBack), kTabColour, CCMenuItemButton::kDefaultFont);
        tab->setLabelColor(kTabColour, kTabChosenColour);
        // Tab centres lie 80 apart: x 71, 151, 231 and 311. The tag holds the zero-based index
        // that switchToTabByIndex reads.
        tab->setPosition(engine::Point(71.0f + 80.0f * static_cast<float>(i), 230));
        tab->setTag(i);
        m_tabs[static_cast<std::size_t>(i)] = tab;
    }
    // The four tabs are written out here, so a change of kTabs also needs this call, the two
    // arrays at the top and the switch in switchToTabByIndex to change.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_close, m_tabs[0], m_tabs[1], m_tabs[2], m_tabs[3], nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 4);

    m_grid = PetScrollView::createWithRect(engine::Rect(240, 124, 440, 200));
    m_grid->setOnePageFrame(2, 5);
    m_grid->setLabPageOriginY(-24);
    m_grid->setDelegate(this);
    addChild(m_grid, 2);
}

void WarMapView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void WarMapView::registerWithTouchDispatcher() {
    // With swallowing on and ccTouchBegan returning true, touches that reach this layer go no
    // further to the layers behind it, which makes the window modal.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// No sound here, since fillTab plays the click.
void WarMapView::tabButtonCallBack(engine::Object* sender) {
    tabButtonCallBackFirstTime(sender);
}

// All tabs are reset before one is chosen, so at most one is marked. The chosen one is disabled,
// so tapping it again does not reload the grid. A sender that is not a button leaves no tab marked
// and the grid as it was.
void WarMapView::tabButtonCallBackFirstTime(engine::Object* sender) {
    for (CCMenuItemButton* tab : m_tabs) {
        tab->unselected();
        tab->setEnabled(true);
    }
    auto* chosen = dynamic_cast<CCMenuItemButton*>(sender);
    if (!chosen) return;
    chosen->selected();
    chosen->setEnabled(false);
    switchToTabByIndex(chosen->getTag());
}

void WarMapView::switchToTabByIndex(int index) {
    switch (index) {
    case 0: initTab1(); break;
    case 1: initTab2(); break;
    case 2: initTab3(); break;
    case 3: initTab4(); break;
    default: break;
    }
}

void WarMapView::initTab1() { fillTab(1); }
void WarMapView::initTab2() { fillTab(2); }
void WarMapView::initTab3() { fillTab(3); }
void WarMapView::initTab4() { fillTab(4); }

// Takes a tab number from 1 to 4, one more than the button index: tab 2 reads kQualities[1], which
// is 8, and marks m_tabs[1]. The number is not checked before the array access. Without a manager
// the grid is given an empty map.
void WarMapView::fillTab(int tab) {
    playWAV("Sound_Android/click.ogg");
    m_currentTab = tab;
    PetScrollViewInfo info;
    info.kind = PetIconKind_Atlas;
    if (const CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage())
        info.atlasMap = manager->GetPetIllustrated(QualityOfTab(tab - 1));
    m_grid->setPetQueue(info, kGridStyle);
    m_selectedTab = m_tabs[static_cast<std::size_t>(tab - 1)];
}

void WarMapView::selectedSingleData(PetIconSingleInfo& info, int) {
    // A show that is already open keeps its beast; the tap only records the pointer.
    if (PetSummonSingleShow* show = openShow()) {
        m_show = show;
        return;
    }
    // Reached with a layer under the tag only if that layer is of another type; it blocks a second
    // layer with the same tag.
    if (GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetSummonSingleShow)) return;
    PetSummonSingleShow* show = PetSummonSingleShow::create();
    if (!show) return;
    show->setMapView(this);
    show->initData(info.objectId, 2);
    GeneralLayerManager::getInstance()->AddLayerAbove(this, show, 99, kTagPetSummonSingleShow);
    m_show = show;
}

void WarMapView::removeView(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    LayerExitAnimation(this, engine::callfuncSelector(&WarMapView::PressBtnClose));
}

void WarMapView::PressBtnClose() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
