/*
 * Builds the altar's four tabs and routes every tab press through one path: the pressed button's
 * tag becomes an index, the shown view is hidden, and the chosen one is created if needed, shown
 * and refreshed. showTab does this work for all four view types, each with its own member pointer
 * as the cache. m_current is the one record of which view has to be hidden at the next switch.
 * Closing runs in two steps, an exit animation and then the callback that closes the layer.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAltarView.h"

#include "Engine/Director.h"
#include "Engine/Selector.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAdvanceView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSacrificeView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSyntheticView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

bool WarAltarView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    // initView must have run, since it fills m_tabs.
    tabButtonCallBackFirstTime(m_tabs[0]);
    return true;
}

void WarAltarView::initView() {
    const PetHubParts parts = BuildPetHub(this, kTitleId, 80, {"战兽召唤", "战兽献祭", "战兽合成", "战兽进阶"},
                                          engine::menuSelector(&WarAltarView::tabButtonCallBack),
                                          engine::menuSelector(&WarAltarView::removeView),
                                          engine::menuSelector(&WarAltarView::pressBtnAllWat));
    m_tabs = parts.tabs;
    m_atlas = parts.atlas;
    m_close = parts.close;
    m_title = parts.title;
}

CCMenuItemButton* WarAltarView::getTabButton(int index) const {
    return index >= 0 && index < static_cast<int>(m_tabs.size()) ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void WarAltarView::tabButtonCallBack(engine::Object* sender) {
    playWAV("Sound_Android/click.ogg");
    tabButtonCallBackFirstTime(sender);
}

void WarAltarView::tabButtonCallBackFirstTime(engine::Object* sender) {
    auto* button = dynamic_cast<CCMenuItemButton*>(sender);
    ChoosePetHubTab(m_tabs, button);
    // A sender that is not a menu button gives -1, which matches no case below.
    switchToTabByIndex(button ? button->getTag() : -1);
}

void WarAltarView::switchToTabByIndex(int index) {
    // Pressing the tab already shown hides and shows the same view again, so a repeated press also
    // refreshes its data.
    SwapPetHubView(m_current, nullptr);
    switch (index) {
    case 0:
        return showSummonView();
    case 1:
        return showSacrificeView();
    case 2:
        return showSyntheticView();
    case 3:
        return showAdvanceView();
    default:
        return;
    }
}

// If create() fails, the member stays null and m_current is unchanged, so the next press of that
// tab tries again.
template <class View> void WarAltarView::showTab(View*& view) {
    if (!view) {
        view = View::create();
        if (!view) return;
        addChild(view, 2);
    }
    m_current = view;
    SwapPetHubView(nullptr, view);
    view->updateData();
}

void WarAltarView::showSummonView() {
    showTab(m_summon);
}

void WarAltarView::showSacrificeView() {
    showTab(m_sacrifice);
}

void WarAltarView::showSyntheticView() {
    showTab(m_synthetic);
}

void WarAltarView::showAdvanceView() {
    showTab(m_advance);
}

void WarAltarView::pressBtnAllWat(engine::Object*) {
    OpenPetAtlas(this);
}

void WarAltarView::removeView(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    LayerExitAnimation(this, engine::callfuncSelector(&WarAltarView::closeButtonCallBack));
}

void WarAltarView::closeButtonCallBack() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void WarAltarView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void WarAltarView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claiming every touch, with swallowing requested at registration, keeps touches from reaching the
// layers underneath.
bool WarAltarView::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
