/*
 * Runs the war-soul hall as two tabs, the backpack and the enhancement view, with one of them
 * current at a time. Each tab's view is created on its first visit and kept as a child; later
 * visits refresh it instead. Tab taps and the initial opening share the path through
 * tabButtonCallBack to switchToTabByIndex. Closing goes through the exit animation before the
 * layer is handed to GeneralLayerManager.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"

#include "Engine/Director.h"
#include "Engine/Selector.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleBackpackView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleEnhance.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

bool WarSouleView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    // The tabs exist only after initView has filled m_tabs, so this has to come second. It opens
    // the first tab just as a tap would, click sound included.
    tabButtonCallBack(m_tabs[0]);
    return true;
}

void WarSouleView::initView() {
    const PetHubParts parts = BuildPetHub(this, kTitleId, 80, {"战魂背包", "战魂强化"},
                                          engine::menuSelector(&WarSouleView::tabButtonCallBack),
                                          engine::menuSelector(&WarSouleView::removeView), nullptr);
    m_title = parts.title;
    m_close = parts.close;
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < m_tabs.size() && i < parts.tabs.size(); ++i) m_tabs[i] = parts.tabs[i];
}

CCMenuItemButton* WarSouleView::getTabButton(int index) const {
    return index == 0 || index == 1 ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void WarSouleView::tabButtonCallBack(engine::Object* sender) {
    playWAV(warsoul::kClick);
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node selects tab 0, the backpack.
    switchToTabByIndex(button ? button->getTag() : 0);
}

void WarSouleView::switchToTabByIndex(int index) {
    // The outgoing view is handed over before m_current changes, and the incoming one after its
    // creation or refresh. Tapping the open tab again goes the same way and so refreshes it.
    SwapPetHubView(m_current, nullptr);
    ChoosePetHubTab({m_tabs.begin(), m_tabs.end()}, m_tabs[index == 0 ? 0 : 1]);
    // Any index other than 0 means the enhancement tab, so 5 acts like 1.
    if (index != 0) {
        if (m_enhance) {
            m_enhance->updateDataWithEnhanceBack();
        } else if ((m_enhance = WarSouleEnhance::create())) {
            addChild(m_enhance, 2);
        }
        m_current = m_enhance;
        m_tab = 1;
    } else {
        if (m_backpack) {
            m_backpack->updateDataWithRequestListBack();
        } else if ((m_backpack = WarSouleBackpackView::create())) {
            addChild(m_backpack, 2);
        }
        m_current = m_backpack;
        m_tab = 0;
    }
    SwapPetHubView(nullptr, m_current);
}

void WarSouleView::UseItemSuccess(int goodsId) {
    // Each use is recorded, repeats included, even if the enhancement view has not been created
    // yet and cannot be told.
    m_itemsUsed.push_back(goodsId);
    if (m_enhance) m_enhance->UseIntensifuObjSuc(goodsId);
}

void WarSouleView::removeView(engine::Object*) {
    playWAV(warsoul::kClick);
    // The layer stays open here; closeButtonCallBack, passed along as the animation's callback,
    // does the closing.
    LayerExitAnimation(this, engine::callfuncSelector(&WarSouleView::closeButtonCallBack));
}

void WarSouleView::closeButtonCallBack() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void WarSouleView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void WarSouleView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool WarSouleView::ccTouchBegan(engine::Touch*, engine::Event*) {
    // Claims each touch offered to the hall, so taps beside its buttons are taken here too.
    return true;
}
