#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"

#include "Engine/Director.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleBackpackView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleEnhance.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {
const engine::Color3B kTabColour(122, 94, 48);
const engine::Color3B kTabChosenColour(197, 197, 146);
} // namespace

bool WarSouleView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    tabButtonCallBack(m_tabs[0]);
    return true;
}

void WarSouleView::initView() {
    SetUpPetWindow(this);

    addChild(CBackImageLayer::create(), 0);
    const std::string title = LocalDataManage::GetIntance()->GetPropertyName(kTitleId);
    m_title = AddPetLabel(this, title, engine::Size(80, 20), engine::TextAlignment::Center, 14,
                             engine::Point(0.5f, 0.5f), engine::Point(235, 266), warsoul::kTextColour, 1);

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&WarSouleView::removeView));
    m_close->setPosition(engine::Point(466, 264));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_close, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 4);

    const char* titles[] = {"战魂背包", "战魂强化"};
    for (int i = 0; i < 2; ++i) {
        CCMenuItemButton* tab = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", warsoul::localized(titles[i]), 12, this,
            engine::menuSelector(&WarSouleView::tabButtonCallBack), kTabColour, warsoul::kFont);
        tab->setLabelColor(kTabColour, kTabChosenColour);
        tab->setPosition(engine::Point(71.0f + 80.0f * static_cast<float>(i), 230));
        tab->setTag(i);
        menu->addChild(tab, 2);
        m_tabs[static_cast<std::size_t>(i)] = tab;
    }

    engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    bottom->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bottom->setScaleX(1.01f);
    bottom->setScaleY(1.36f);
    bottom->setPosition(engine::Point(241, 115));
    addChild(bottom, 1);
}

CCMenuItemButton* WarSouleView::getTabButton(int index) const {
    return index == 0 || index == 1 ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void WarSouleView::tabButtonCallBack(engine::Object* sender) {
    playWAV(warsoul::kClick);
    auto* button = dynamic_cast<engine::Node*>(sender);
    switchToTabByIndex(button ? button->getTag() : 0);
}

void WarSouleView::switchToTabByIndex(int index) {
    if (m_current) {
        m_current->setVisible(false);
        m_current->setTouchEnabled(false);
    }
    for (CCMenuItemButton* tab : m_tabs) {
        tab->unselected();
        tab->setEnabled(true);
    }
    CCMenuItemButton* chosen = m_tabs[index == 0 ? 0 : 1];
    chosen->selected();
    chosen->setEnabled(false);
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
    if (m_current) {
        m_current->setVisible(true);
        m_current->setTouchEnabled(true);
    }
}

void WarSouleView::UseItemSuccess(int goodsId) {
    m_itemsUsed.push_back(goodsId);
    if (m_enhance) m_enhance->UseIntensifuObjSuc(goodsId);
}

void WarSouleView::removeView(engine::Object*) {
    playWAV(warsoul::kClick);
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
    return true;
}
