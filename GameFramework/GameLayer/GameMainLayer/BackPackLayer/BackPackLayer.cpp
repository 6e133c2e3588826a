/*
 * Builds the backpack window and keeps three things in step: the grid of the chosen tab, the
 * detail panel and the capacity label. A tab press empties the previous grid, fills or builds the
 * new one and presses its current slot, whose callback hands the slot to the panel. Answers from
 * the storage come in through the refresh methods, which reload the grid and then bring the panel
 * and label up to date. The panel holds a bare pointer to a grid slot, so code that empties or
 * reloads a grid must also make the panel forget that slot.
 */
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/TabButtons.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;

namespace {

constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr int kTouchPriority = -128;
// Titles and grid types share one index, the tab index, which is also the position in m_grids and
// the tag expected on the tab button. A new or moved tab must change in both arrays together.
const char* const kTabTitles[BackPackLayer::kTabs] = {"全部", "道具", "装备", "宝石"};
const BKSingleGoods::GoodType kTabTypes[BackPackLayer::kTabs] = {BKSingleGoods::GOOD_ALL, BKSingleGoods::GOOD_ITEM,
                                                                 BKSingleGoods::GOOD_EQUIP, BKSingleGoods::GOOD_GEM};

CStorageDataManage* storage() {
    return GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
}

// Without storage data this counts as nothing bought, so the capacity falls back to the base 500
// and the first expansion price applies.
int extraSlots() {
    const CStorageDataManage* store = storage();
    return store ? store->getExStorageCount() : 0;
}

// The popup under tag 57, or a new one at z 57 or above the backpack.
OpenChestLayer* goodsObtainedPopup(const engine::Node* backpack) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // A layer of another type under this tag gives null and no second popup is made, so callers
    // test the result before filling it.
    if (engine::Node* shown = screens->GetUILayerByTag(kTagOpenChestLayer)) return dynamic_cast<OpenChestLayer*>(shown);
    OpenChestLayer* popup = OpenChestLayer::create();
    if (popup) screens->AddLayerAbove(backpack, popup, 57, kTagOpenChestLayer);
    return popup;
}

} // namespace

bool BackPackLayer::init() {
    if (!Layer::init()) return false;
    initView();
    // Choosing the first tab goes through the same path as a player's press, click sound included.
    // It has to follow initView, because it uses the tab buttons, the panel and the expand button
    // made there.
    tabButtonCallBack(m_tabs[0]);
    return true;
}

// With steps of six slots, 144 extra slots still allow a purchase and 150 do not.
bool BackPackLayer::expansionAllowed() {
    return extraSlots() < kMaxExtraSlots;
}

void BackPackLayer::initView() {
    if (CStorageDataManage* store = storage()) store->refreshEquipCategory();
    setContentSize(engine::Size(480, 320));
    // Makes the anchor count for the position, so that the middle of the 480 × 320 window, not its
    // corner, lands on the centre of the screen.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);

    addTabWindowFrame(this, "背包");
    engine::Menu* menu = addCloseAndTabs(this, m_tabs, kTabTitles, 12, 259, engine::menuSelector(&BackPackLayer::removeView),
                                         engine::menuSelector(&BackPackLayer::tabButtonCallBack));

    m_itemView = BackPackItemView::nodeWithItemViewType(BackPackItemView::kFullView);
    m_itemView->setPosition(308, 19);
    // Gives the panel a way to have the grid rebuilt without knowing the window's type.
    m_itemView->setDelegate(this, engine::menuSelector(&BackPackLayer::refreshScrollLayer));
    addChild(m_itemView, 2);
    m_itemView->clearContent();

    m_capacityLabel = CCLabelTTFAutoResize::create("", engine::Size(85, 20), engine::TextAlignment::Left,
                                                   "Times New Roman", 12);
    m_capacityLabel->setColor(engine::colors::black());
    m_capacityLabel->setAnchorPoint(Point(0, 1));
    m_capacityLabel->setPosition(350, 240);
    addChild(m_capacityLabel, 3);

    m_expandButton = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                     engine::menuSelector(&BackPackLayer::BuyButtonPressed));
    m_expandButton->setScale(0.7f);
    m_expandButton->setAnchorPoint(Point(0, 1));
    m_expandButton->setPosition(433, 247);
    menu->addChild(m_expandButton, 3);
    m_expansionAllowed = expansionAllowed();
    m_expandButton->setVisible(m_expansionAllowed);
    refreshBagSize();
}

void BackPackLayer::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

void BackPackLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The button's tag is taken as the tab index. A sender that is not such a button is dropped before
// the sound and the highlight change.
void BackPackLayer::tabButtonCallBack(engine::Object* sender) {
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    if (!pressed) return;
    playWAV(kClick);
    selectTab(m_tabs, pressed);
    switchToTabByIndex(pressed->getTag());
}

// Choosing the tab that is already open runs the same steps, so its slots are dropped and filled
// again. An index outside 0 to 3 returns before anything is touched.
void BackPackLayer::switchToTabByIndex(int index) {
    if (index < 0 || index >= kTabs) return;
    if (m_currentGrid) {
        m_currentGrid->setVisible(false);
        // Hiding and disabling are separate steps: the old grid stays a child of the window and
        // must not take touches meant for the new one. Its slots go next, so the panel has to let
        // go of its slot here too.
        m_currentGrid->setTouchEnabled(false);
        m_currentGrid->removeScrollLayer();
        m_itemView->setSingleGood(nullptr);
    }
    switch (index) {
    case 0: initAll(); break;
    case 1: initItems(); break;
    case 2: initEquip(); break;
    default: initGems(); break;
    }
    // The init methods all end in showTab, which sets m_currentGrid, so it is not null from here
    // on.
    m_currentGrid->setVisible(true);
    m_currentGrid->setTouchEnabled(true);
    m_itemView->clearContent();
    // The panel was just cleared. Pressing the grid's current slot fills it again, while an empty
    // tab has no such slot and leaves it blank.
    if (BKSingleGoods* slot = m_currentGrid->getCurrentGoods()) slot->pressBTN();
}

// The index is not checked here; the callers pass 0 to 3. The reference to the array entry lets
// the first visit store the new grid for later visits.
void BackPackLayer::showTab(int index) {
    BKScrollLayer*& grid = m_grids[index];
    if (!grid) {
        grid = BKScrollLayer::create();
        grid->setConentSize(230, 171);
        grid->setGoodType(kTabTypes[index]);
        grid->setPosition(48, 37);
        grid->setNumAPageAndLineCount(12, 3);
        grid->showBtnUpDownPage();
        grid->showPage();
        addChild(grid, 2);
        grid->addScrollLayer();
        grid->setRightAndLeftButtonScale(0.9f);
        // Set after the slots are added, so while a new grid is first being built no press can
        // reach itemPressedCallBack, which would still read the previous grid through
        // m_currentGrid.
        grid->setDelegate(this, engine::menuSelector(&BackPackLayer::itemPressedCallBack));
    } else {
        // switchToTabByIndex removed this grid's slots when its tab was left, so they are added
        // anew; size, position and callback are kept from the first build.
        grid->addScrollLayer();
    }
    m_currentGrid = grid;
    // The expand button belongs to the first tab alone, and the limit is tested again on each
    // visit.
    m_expandButton->setVisible(index == 0 && expansionAllowed());
}

void BackPackLayer::initAll() {
    showTab(0);
}

void BackPackLayer::initItems() {
    showTab(1);
}

void BackPackLayer::initEquip() {
    showTab(2);
}

void BackPackLayer::initGems() {
    showTab(3);
}

// The sender is ignored: the slot is read from the current grid, so that grid must have updated
// its current slot before it calls this.
void BackPackLayer::itemPressedCallBack(engine::Object* /*sender*/) {
    BKSingleGoods* slot = m_currentGrid ? m_currentGrid->getCurrentGoods() : nullptr;
    if (!slot) {
        engine::log("BackPackLayer: current Goods must not be null");
        return;
    }
    m_itemView->showConetent();
    m_itemView->setSingleGood(slot);
}

// A stack takes one place however many goods it holds. With 30 goods ids, 12 equipment pieces and
// 18 bought slots the label ends in 42/518; without storage data it ends in 0/500.
void BackPackLayer::refreshBagSize() {
    const CStorageDataManage* store = storage();
    const int used = store ? static_cast<int>(storage()->GetAllStorageGoods().size()) + store->GetEquipCount() : 0;
    const int capacity = kBaseCapacity + extraSlots();
    const std::string caption = CCLocalizedString::SharedIntance()->GetCCLocalizedString("背包容量", "");
    m_capacityLabel->setString(CheckedFormat("%s:%d/%d", {caption, used, capacity}));
}

void BackPackLayer::refreshScrollLayer(engine::Object* /*sender*/) {
    if (!m_currentGrid) return;
    // Must come before the reload, which frees the slot the panel points to.
    m_itemView->setSingleGood(nullptr);
    m_currentGrid->reloadScrollLayer();
}

// Only the slot is forgotten here: the goods shown in the panel are still owned after a purchase,
// so the content stays.
void BackPackLayer::BuyGoodsSuc() {
    ++m_bought;
    if (m_currentGrid) m_currentGrid->reloadScrollLayerNoPress();
    m_itemView->setSingleGood(nullptr);
    refreshBagSize();
}

void BackPackLayer::SaleEquipSuc() {
    ++m_sold;
    if (m_currentGrid) m_currentGrid->reloadScrollLayerNoPress();
    // The sold piece is gone, so unlike after a purchase the panel is blanked and forgets the
    // piece and goods as well; its buttons then have nothing left to act on.
    m_itemView->clearContent();
    m_itemView->forgetShown();
    refreshBagSize();
}

// Chest and gift answers pass through here too. With 3 held and one used, held is 2 and the grid
// reloads around the same id; when the last one is used, or no id is known, held is 0 and the
// panel is emptied.
void BackPackLayer::UseGoodsSuc() {
    ++m_used;
    // The panel's copy of the slot's id: a rebuilt grid has freed the slots it showed before.
    const int id = m_itemView->getGoodsId();
    const CStorageDataManage* store = storage();
    const int held = store && id != 0 ? store->GetGoodCount(id) : 0;
    if (m_currentGrid) {
        if (BKSingleGoods* slot = m_currentGrid->getCurrentGoods()) slot->refreshCount(held);
        m_itemView->setSingleGood(nullptr);
        if (held > 0) {
            m_currentGrid->reloadScrollLayerWithLastCur(id);
        } else {
            m_currentGrid->reloadScrollLayerNoPress();
            m_itemView->clearContent();
            m_itemView->forgetShown();
        }
    }
    refreshBagSize();
}

// The used chest is taken off the grid and panel first, then the popup shows the gains. The popup
// gets the first four values; the fifth is only kept in the record.
void BackPackLayer::openChestSuccess(const std::array<int, 5>& record) {
    m_chests.push_back(record);
    UseGoodsSuc();
    if (OpenChestLayer* popup = goodsObtainedPopup(this))
        popup->setInfoByItems({record[0], record[1], record[2], record[3]});
    refreshBagSize();
}

void BackPackLayer::OpenGiftSuccess(const std::map<int, int>& content) {
    m_gifts.push_back(content);
    UseGoodsSuc();
    if (OpenChestLayer* popup = goodsObtainedPopup(this)) popup->SetInfoByGift(content);
    refreshBagSize();
}

void BackPackLayer::BuyButtonPressed(engine::Object* /*sender*/) {
    playWAV(kClick);
    m_expandSlots = kSlotsPerExpansion;
    // The price follows the number of earlier expansions: 0 extra slots give 0 and cost 100, 6
    // give 1 and cost 250, 12 or more give at least 2 and cost 350.
    const int bought = extraSlots() / kSlotsPerExpansion;
    m_expandPrice = bought == 0 ? 100 : bought == 1 ? 250 : 350;
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    const std::string format =
        CCLocalizedString::SharedIntance()->GetCCLocalizedString("你确定要支付%d金币来扩充%d格背包吗?", "提示");
    // The localized text must keep two %d in this order, price first and slots second.
    alert->MessageTitleType(CheckedFormat(format, {m_expandPrice, m_expandSlots}).c_str(), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&BackPackLayer::pressBtnOK), nullptr);
}

// Sends the number of slots but not the quoted price. Nothing in the window changes here; the
// label moves when refreshBagSize next runs.
void BackPackLayer::pressBtnOK(engine::Object* /*sender*/) {
    StorageNetModule::GetsharedInstance()->CTS_expandStorageCount(kSlotsPerExpansion);
}

// Closing takes two steps: the slide starts here and closeButtonCallBack, passed as its callback,
// closes the layer.
void BackPackLayer::removeView(engine::Object* /*sender*/) {
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&BackPackLayer::closeButtonCallBack));
}

void BackPackLayer::closeButtonCallBack() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
