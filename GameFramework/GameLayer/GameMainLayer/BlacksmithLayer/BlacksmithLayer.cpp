/*
 * Builds the blacksmith window and keeps one tab body in front of the player at a time. Tab
 * presses and showIntensifyTab meet in selectTab, which hides the old body, gets the new one from
 * buildOrRefresh and moves the pressed look to the new button. The answer hooks count first, then
 * pass the news to the body concerned if it has been built. m_shown, m_selectedTab and
 * m_selectedButton describe the same tab and have to change together; m_shown may be null when a
 * body could not be created.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"

#include "Engine/Menu.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKDecomposeView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKIntensifyObjLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSInsertGem.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSyntheticGemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BSKsaleEquipView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

// Indexed by tab number minus one, so the order must follow the Tab enum. The texts are passed
// through localized() where the buttons are made.
const char* const BlacksmithLayer::kTabTitles[kTabCount] = {"装备购买", "宝石合成", "宝石镶嵌", "装备强化", "装备分解"};

namespace {

const engine::Color3B kTabTitleColour(122, 94, 48);
const engine::Color3B kTabSelectedColour(197, 197, 146);
const engine::Color3B kTitleColour(204, 205, 153);

} // namespace

// A failed base init ends here, before this layer registers itself or adds children. Update checks
// the header and the sale body for null, so it does not depend on initView having finished.
bool BlacksmithLayer::init() {
    if (!BuildingScreenLayer::init()) return false;
    refreshUnderTag<BlacksmithLayer>(kTagBlacksmithLayer);
    initView();
    return true;
}

void BlacksmithLayer::initView() {
    // The backpack is sorted before a body is built, because KeptPiece takes a piece's category
    // from the storage's last sort.
    if (CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer())
        storage->refreshEquipCategory();
    initFrame();
    addLabel(LocalDataManage::GetIntance()->GetPropertyName(kBuildId), engine::Size(80, 20),
             engine::TextAlignment::Center, 14, engine::Point(0.5f, 0.5f), engine::Point(235, 266), 1)
        ->setColor(kTitleColour);
    if (DecoratedBox* frame = addBox("Image_General/stretchImage/framenotice.png", 454, 135, engine::Point(0.5f, 0),
                                     engine::Point(240, 10), 1))
        frame->setScale(1.04f);
    m_header = addHeaderPanel(kBuildId);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&BlacksmithLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    menu->setPosition(engine::Point(0, 0));
    // The array index is i and the tag is i + 1, which selectTab turns back with tab - 1. The
    // centres lie 72 apart: 60, 132, 204, 276 and 348, which leaves room for the filter button
    // that some tabs put at x 425.
    for (int i = 0; i < kTabCount; ++i) {
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized(kTabTitles[i]), 12, this,
            engine::menuSelector(&BlacksmithLayer::btnTabCallBack), kTabTitleColour, kFont);
        button->setLabelColor(kTabTitleColour, kTabSelectedColour);
        button->setTag(i + 1);
        button->setPosition(engine::Point(60.0f + 72.0f * static_cast<float>(i), 157));
        menu->addChild(button);
        m_tabButtons[i] = button;
    }
    // At z 3 the buttons stay above the tab bodies, which addBody puts at z 1.
    addChild(menu, 3);

    // The opening tab is set by hand instead of through selectTab, so no click sound plays. The
    // button is disabled while its tab is shown, so pressing it again does not reload the body.
    m_selectedTab = kSaleTab;
    m_selectedButton = m_tabButtons[0];
    m_selectedButton->selected();
    m_selectedButton->setEnabled(false);
    m_shown = buildOrRefresh(kSaleTab);
}

// The site is stored instead of the pointer, so Update can notice that the building is gone
// without touching an old record. Binding again replaces the site and raises the count.
void BlacksmithLayer::setBuildStruct(BuildStruct* record) {
    m_site = BuildSiteKey::ofShownCity(record);
    ++m_bindings;
    if (m_header) m_header->setBuildStruct(record);
}

void BlacksmithLayer::showIntensifyTab() {
    selectTab(kIntensifyTab);
}

void BlacksmithLayer::btnTabCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) selectTab(button->getTag());
}

void BlacksmithLayer::selectTab(int tab) {
    // This check must come first, since the tab number indexes m_tabButtons below. A tag of 0 or 6
    // leaves the sound, the buttons and the body as they were.
    if (!validTab(tab)) return;
    playWAV(kClickSound);
    if (m_selectedButton) {
        m_selectedButton->unselected();
        m_selectedButton->setEnabled(true);
    }
    // The old body is only hidden and made deaf to touches, so it keeps its state. If the same tab
    // is selected again by showIntensifyTab, the body is hidden here, refreshed and shown again
    // below.
    if (m_shown) {
        m_shown->setVisible(false);
        m_shown->setTouchEnabled(false);
    }
    m_shown = buildOrRefresh(tab);
    m_selectedButton = m_tabButtons[tab - 1];
    m_selectedTab = tab;
    m_selectedButton->selected();
    m_selectedButton->setEnabled(false);
    if (m_shown) {
        m_shown->setVisible(true);
        m_shown->setTouchEnabled(true);
    }
}

// Returns null when create fails. The caller's member then stays null, so the next selection of
// that tab tries to build it again.
template <class Body> Body* BlacksmithLayer::addBody() {
    Body* body = Body::create();
    if (!body) return nullptr;
    body->setPosition(engine::Point(0, 0));
    addChild(body, 1);
    return body;
}

// The tab's member decides between building and refreshing: null means build, otherwise reload.
// Callers pass valid numbers only, so the default branch stands for the decomposition tab.
engine::Layer* BlacksmithLayer::buildOrRefresh(int tab) {
    switch (tab) {
    case kSaleTab:
        if (m_sale) {
            m_sale->reloadLayer();
        } else if ((m_sale = addBody<BSKsaleEquipView>())) {
            // The first sale body comes from initView, which skips the touch switch at the end of
            // selectTab, so touch is turned on here. The offer is requested in this branch only,
            // and a later selection just reloads.
            m_sale->setTouchEnabled(true);
            CityBuildingNetModule::GetsharedInstance()->CTS_RequestEquipList();
        }
        return m_sale;
    case kSynthesisTab:
        if (m_synthesis)
            m_synthesis->reloadLayer();
        else
            m_synthesis = addBody<BKSyntheticGemLayer>();
        return m_synthesis;
    case kInlayTab:
        if (m_inlay)
            m_inlay->reloadLayer();
        else
            m_inlay = addBody<BKSInsertGem>();
        return m_inlay;
    case kIntensifyTab:
        if (m_intensify) {
            m_intensify->ReloadLayer();
            m_intensify->pressScrollLayer();
        } else {
            m_intensify = addBody<BKIntensifyObjLayer>();
        }
        return m_intensify;
    default:
        if (m_decompose) {
            m_decompose->reloadLayer();
            m_decompose->pressScrollLayer();
        } else {
            m_decompose = addBody<BKDecomposeView>();
        }
        return m_decompose;
    }
}

void BlacksmithLayer::Update() {
    // Returns right after closing, so neither the header nor the sale tab is updated for a
    // building that no longer stands.
    if (buildingGone(m_site, "BlacksmithLayer::Update")) return closeButtonCallBack();
    if (m_header) m_header->Update();
    if (m_sale && m_sale->isVisible()) m_sale->Update();
}

void BlacksmithLayer::BuyEquipSuc() {
    ++m_equipmentBought;
    if (m_sale) m_sale->BuyEquipSuc();
}

// Ids are listed in the order of the answers, and one bought twice appears twice.
void BlacksmithLayer::BuyIntensifyObjSuc(int goodsId) {
    m_objectsBought.push_back(goodsId);
    if (m_intensify) m_intensify->BuyObjSuc(goodsId);
}

// The sale body hears of it first, even while hidden. With the inlay tab (3) in front, its body is
// then reloaded too; with the sale tab in front, the second step does nothing.
void BlacksmithLayer::SaleEquipSuc() {
    ++m_sales;
    if (m_sale) m_sale->SaleEquipSuc();
    refreshShownBesides(kSaleTab);
}

void BlacksmithLayer::refreshShownBesides(int tab) {
    // A non-null m_shown means the selected tab's body exists, so this call refreshes and does not
    // build. The result can be dropped because m_shown already points to that body.
    if (m_shown && validTab(m_selectedTab) && m_selectedTab != tab) buildOrRefresh(m_selectedTab);
}

// The synthesis body is told of the success before it is reloaded; keep the two calls in this
// order.
void BlacksmithLayer::SyntheticGemSuc() {
    ++m_gemSyntheses;
    if (!m_synthesis) return;
    m_synthesis->STC_SyntheticGemSuc();
    m_synthesis->reloadLayer();
}

void BlacksmithLayer::AddGemSuc() {
    ++m_gemsAdded;
    if (m_inlay) m_inlay->reloadLayer();
}

void BlacksmithLayer::RemoveGemSuc(int position) {
    m_gemsRemoved.push_back(position);
    if (m_inlay) m_inlay->reloadLayer();
}

void BlacksmithLayer::IntensifySuc() {
    ++m_intensified;
    if (!m_intensify) return;
    m_intensify->ReloadLayer();
    m_intensify->pressScrollLayer();
}

// Works like a sale: the tab's own body is reloaded, hidden or not, and then the tab in front if
// it is another one.
void BlacksmithLayer::DecomposeSuc() {
    ++m_decomposed;
    if (m_decompose) {
        m_decompose->reloadLayer();
        m_decompose->pressScrollLayer();
    }
    refreshShownBesides(kDecomposeTab);
}

void BlacksmithLayer::STC_RefeshEquipBack() {
    ++m_refreshes;
    if (m_sale) m_sale->STC_RefeshEquipBack();
}
