/*
 * Runs the smithy's buying and selling tab, with two grids sharing one information panel. A press
 * in either grid reaches its delegate, which fills the panel through the matching setEquipInfo
 * overload and then sets the mode; pressBTN reads that mode to start a purchase or a sale. Both
 * paths note what they are about before a question is asked, and look it up again afterwards. A
 * separate path keeps the countdown: calculateNextRefreshTime sets the target, Update compares it
 * with the server clock, and STC_RefeshEquipBack reloads the grids and sets a new target.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BSKsaleEquipView.h"

#include <algorithm>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Scale9Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/UpdatePasswd.h"

using engine::Point;

namespace {
constexpr const char* kClick = "Sound_Android/click.ogg";
const engine::Color3B kDetail(197, 197, 146);
const engine::Color3B kCaption(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);
// The same four numbers serve as configuration keys for an offer and as property keys for an owned
// piece. They pair by index with kAttributeKeys and m_values, so the orders must stay the same.
constexpr int kAttributes[4] = {5304, 5305, 5306, 5307};
constexpr const char* kAttributeKeys[4] = {"攻击", "防御", "智力", "体力"};
// The name and requirement lines sit higher in sell mode, where the gem line takes the room below the values.
constexpr float kNameY[2] = {118, 124};
constexpr float kNeedY[2] = {102, 108};

using blacksmith_tab::addLabel;
using main_view::localized;

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// The given point is the frame's lower left corner, because the anchor is (0, 0).
void addArea(engine::Layer* tab, const char* frame, float width, float height, const Point& at) {
    engine::Scale9Sprite* area = engine::Scale9Sprite::createWithSpriteFrameName(frame);
    area->setContentSize(engine::Size(width, height));
    area->setAnchorPoint(Point(0, 0));
    area->setPosition(at);
    tab->addChild(area);
}

// Gives both grids the same setup apart from height, slot type, handler and position. The handler
// is called on the tab, so it must be a method of the tab's class, and all settings are made
// before addScrollLayer.
BKScrollLayer* addGrid(engine::Layer* tab, float height, BKSingleGoods::GoodType type, engine::SEL_Menu press,
                       const Point& at) {
    BKScrollLayer* grid = BKScrollLayer::create();
    grid->setConentSize(168, height);
    grid->showPageInLeft();
    grid->setGoodType(type);
    grid->setNumAPageAndLineCount(3, 1);
    grid->setGoodSizeScale(0.9f);
    grid->setherotag(-1);
    grid->setDelegate(tab, press);
    grid->setPosition(at);
    tab->addChild(grid, 1);
    grid->addScrollLayer();
    return grid;
}

// Epoch seconds of the server's clock.
long serverNow() {
    // Without a clock object the time counts as 0.
    CCDate* now = hub()->GetRemoteSystemTime();
    return now ? now->time() : 0;
}

} // namespace

BSKsaleEquipView* BSKsaleEquipView::bsk_instance = nullptr;

// Clears the pointer only if it still names this tab; the destruction of an older tab must not
// wipe out a newer one that has entered the scene since.
BSKsaleEquipView::~BSKsaleEquipView() {
    if (bsk_instance == this) bsk_instance = nullptr;
}

bool BSKsaleEquipView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// Labels, buttons, mode and lord level are all set before the closing press, since the press
// handlers write to the labels and compare the level.
void BSKsaleEquipView::initView() {
    addArea(this, "Image_General/stretchImage/BSKFrame.png", 223, 65, Point(4, 72));
    addArea(this, "Image_General/stretchImage/BSKFrame.png", 223, 65, Point(4, 4));
    addArea(this, "Image_General/stretchImage/BSKquipInfoFrame.png", 220, 135, Point(232, 4));
    CCLabelTTFAutoResize* buyCaption = addLabel(this, Point(8, 128), 40, 12);
    buyCaption->setString(localized("购买"));
    buyCaption->setColor(kCaption);
    CCLabelTTFAutoResize* sellCaption = addLabel(this, Point(8, 60), 40, 12);
    sellCaption->setString(localized("出售"));
    sellCaption->setColor(kCaption);

    m_name = addLabel(this, Point(240, kNameY[0]), 200, 12);
    m_need = addLabel(this, Point(240, kNeedY[0]), 200, 12);
    m_need->setColor(kDetail);
    // Lays the values out in two columns and two rows: index 0 at (240, 84), 1 at (340, 84), 2 at
    // (240, 68) and 3 at (340, 68).
    for (int i = 0; i < 4; ++i) {
        const Point at(240.0f + 100.0f * static_cast<float>(i % 2), 84.0f - 16.0f * static_cast<float>(i / 2));
        m_values[i] = addLabel(this, at, 96, 12);
        m_values[i]->setColor(kDetail);
    }
    m_gems = addLabel(this, Point(240, 36), 200, 12);
    m_gems->setColor(kDetail);
    m_gems->setVisible(false);
    blacksmith_tab::addPicture(this, "gameMoney.png", Point(248, 18), 2);
    m_price = addLabel(this, Point(260, 18), 80, 12);
    m_price->setString("0");
    m_price->setColor(kCaption);
    m_countdown = addLabel(this, Point(120, 128), 110, 10);

    // This title lasts only until setEquipInfoState first runs with a mode and replaces it by the
    // localized caption.
    m_action = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", "Buy", 12, this,
        engine::menuSelector(&BSKsaleEquipView::pressBTN), kCaption, "Times New Roman");
    m_action->setPosition(410, 30);
    m_refresh = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("刷新"), 12, this,
        engine::menuSelector(&BSKsaleEquipView::pressBTNRefresh), kCaption, "Times New Roman");
    m_refresh->setPosition(410, 60);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_action, m_refresh, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 3);

    m_offerGrid = addGrid(this, 61, BKSingleGoods::GOOD_SMITH_EQUIP,
                          engine::menuSelector(&BSKsaleEquipView::pressScrollBuy), Point(44, 74));
    m_ownGrid = addGrid(this, 58, BKSingleGoods::GOOD_EQUIP, engine::menuSelector(&BSKsaleEquipView::pressScrollSale),
                        Point(44, 6));

    // Differs from both real modes, so the first setEquipInfoState call is not dropped as a repeat
    // and does set caption and positions.
    m_mode = kNothingShown;
    CLordDataManage* lord = hub()->GetLordDataManagePointer();
    // Missing lord data counts as level 0, which shows any positive level requirement in red.
    m_lordLevel = lord ? IntegerPart(lord->GetPlayerProperty(5301)) : 0;
    // The offer has precedence and the own grid is the fallback. With both empty nothing is
    // pressed and the mode stays kNothingShown.
    if (m_offerGrid->getCurrentGoods())
        pressCurrent(m_offerGrid);
    else
        pressCurrent(m_ownGrid);
}

// Goes through the slot's own button, so a selection made by code ends in the same delegate as a
// touch. A grid without a current slot is left alone.
void BSKsaleEquipView::pressCurrent(BKScrollLayer* grid) {
    if (BKSingleGoods* slot = grid->getCurrentGoods()) slot->pressBTN();
}

// The date object must exist before the calculation, which returns at once without one; its
// starting value 0 is overwritten there.
void BSKsaleEquipView::onEnter() {
    engine::Layer::onEnter();
    bsk_instance = this;
    m_nextRefresh.reset(new CCDate(0L));
    calculateNextRefreshTime();
}

// Dropping the date also stops the countdown: Update and calculateNextRefreshTime both return
// while it is null, so a tab outside the scene sends no list request.
void BSKsaleEquipView::onExit() {
    if (bsk_instance == this) bsk_instance = nullptr;
    m_nextRefresh.reset();
    engine::Layer::onExit();
}

// The grids are null until initView has made them, so a call before that reaches the layer alone.
void BSKsaleEquipView::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    if (m_offerGrid) m_offerGrid->setTouchEnabled(enabled);
    if (m_ownGrid) m_ownGrid->setTouchEnabled(enabled);
}

int BSKsaleEquipView::selectedOffer() const {
    BKSingleGoods* slot = m_offerGrid ? m_offerGrid->getCurrentGoods() : nullptr;
    return slot ? slot->getGoodID() : 0;
}

// Takes the highlight off the other grid first, so that the two grids do not both look selected.
// The panel is filled before the mode is set.
void BSKsaleEquipView::pressScrollBuy(engine::Object* /*sender*/) {
    m_ownGrid->hiddenGoodsLighten();
    if (!m_offerGrid->getCurrentGoods()) return;
    setEquipInfo(selectedOffer());
    setEquipInfoState(kBuyMode);
}

// Mirror of pressScrollBuy, but it passes the piece itself instead of an id, which selects the
// overload that shows the piece's own values.
void BSKsaleEquipView::pressScrollSale(engine::Object* /*sender*/) {
    m_offerGrid->hiddenGoodsLighten();
    if (!m_ownGrid->getCurrentGoods()) return;
    setEquipInfo(blacksmith_tab::selectedPiece(m_ownGrid));
    setEquipInfoState(kSellMode);
}

// An offer is known only by its id, so everything shown comes from the configuration. Both prices
// are kept as well, because pressBTN checks them against the player's money later.
void BSKsaleEquipView::setEquipInfo(int equipId) {
    LocalDataManage* config = LocalDataManage::GetIntance();
    m_silverPrice = IntegerPart(config->GetSingleValue(equipId, 5005));
    m_goldPrice = IntegerPart(config->GetSingleValue(equipId, 5006));
    m_price->setString(SeperateIntWithChar(m_silverPrice));
    m_name->setString(config->GetGoodsName(equipId));
    m_name->setColor(GetEquipNameColor(equipId));
    const int required = IntegerPart(config->GetSingleValue(equipId, 5219));
    m_need->setString(CheckedFormat(localized("最低使用等级:%d"), {required}));
    // Red marks a requirement above the lord's level: 25 is red at level 24 and in the normal
    // colour at level 25.
    m_need->setColor(m_lordLevel < required ? kRed : kDetail);
    const std::string line = localized("%s: +%d");
    for (int i = 0; i < 4; ++i)
        m_values[i]->setString(CheckedFormat(
            line, {localized(kAttributeKeys[i]), IntegerPart(config->GetSingleValue(equipId, kAttributes[i]))}));
}

// Reads the values from the piece rather than the configuration. The price is BatchSaleView's unit
// price, so the panel and the sale popup draw on one source. The stored offer prices are left
// alone; pressBTN uses them only in buy mode, which pressScrollBuy sets after refreshing them.
void BSKsaleEquipView::setEquipInfo(CEquipInfo* equipment) {
    if (!equipment) return;
    const int id = equipment->GetEquipID();
    blacksmith_tab::showNameAndNeed(*equipment, m_name, m_need, kDetail);
    const std::string line = localized("%s: +%d");
    for (int i = 0; i < 4; ++i)
        m_values[i]->setString(
            CheckedFormat(line, {localized(kAttributeKeys[i]), equipment->GetEquipProperty(kAttributes[i], true)}));
    m_price->setString(SeperateIntWithChar(BatchSaleView::unitPrice(id)));
    const int gems = equipment->GetGemSize();
    // A piece with two gems reads "已镶嵌宝石: 2/4" when untranslated. Red warns of the loss that
    // pressBTN asks about before a sale.
    m_gems->setString(CheckedFormat(localized("已镶嵌宝石: %d/4"), {gems}));
    m_gems->setColor(gems > 0 ? kRed : kDetail);
}

// Changes only what depends on the mode, namely the gem line, two label heights and the button
// caption; the texts come from setEquipInfo. A repeated mode returns early, and every mode other
// than kSellMode takes the buy layout.
void BSKsaleEquipView::setEquipInfoState(int mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    const bool sell = mode == kSellMode;
    m_gems->setVisible(sell);
    m_name->setPositionY(kNameY[sell ? 1 : 0]);
    m_need->setPositionY(kNeedY[sell ? 1 : 0]);
    m_action->setTitleString(localized(sell ? "出售" : "购买"));
}

void BSKsaleEquipView::pressBTN(engine::Object* /*sender*/) {
    playWAV(kClick);
    // The checks run in the order selection, space, money, and only then comes the question, so a
    // refused purchase shows one message and never reaches the confirmation.
    if (m_mode == kBuyMode) {
        if (!m_offerGrid->getCurrentGoods()) return;
        const CStorageDataManage* storage = hub()->GetPlayStorageDataPointer();
        if (storage && storage->isStorageFull()) {
            CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized("背包已满."), AlertTypeConfirm);
            return;
        }
        const TaskDataProvideModule* money = hub()->GetTaskDataProvideModulePointer();
        // Without money data both balances count as 0, so any price above 0 is reported as a
        // shortage.
        const int silver = money ? IntegerPart(money->GetMoney(0)) : 0;
        const int gold = money ? IntegerPart(money->GetMoney(6)) : 0;
        const char* shortage = nullptr;
        // One currency decides: the gold price is looked at only when the silver price is not
        // positive. At a silver price of 500, a balance of 499 gives the shortage message and 500
        // goes on to the question. An offer without a positive price ends here silently.
        if (m_silverPrice > 0)
            shortage = m_silverPrice > silver ? "银币不足." : nullptr;
        else if (m_goldPrice > 0)
            shortage = m_goldPrice > gold ? "金额不足,请充值." : nullptr;
        else
            return;
        CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
        if (shortage) {
            alert->MessageTitleType(localized(shortage), AlertTypeConfirm);
            return;
        }
        m_askedOffer = selectedOffer();
        alert->MessageTitleType(localized("确定购买装备?"), AlertTypeConfirmCancel);
        // Cancel has no handler, so it sends nothing; OK goes on in BuyEquip.
        alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&BSKsaleEquipView::BuyEquip), nullptr);
        return;
    }
    // Any mode but kBuyMode arrives here, kNothingShown included; without a selected piece the
    // press has no further effect.
    CEquipInfo* piece = blacksmith_tab::selectedPiece(m_ownGrid);
    if (!piece) return;
    m_onSale = blacksmith_tab::KeptPiece::ofSelection(m_ownGrid);
    // Only a piece holding gems needs the extra question. Its OK button calls the same
    // commitSellCallBack that a piece without gems reaches directly below.
    if (piece->GetGemSize() > 0) {
        CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
        alert->MessageTitleType(localized("宝石将丢失,确定出售?"), AlertTypeConfirmCancel);
        alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&BSKsaleEquipView::commitSellCallBack),
                                           nullptr);
        return;
    }
    commitSellCallBack();
}

// May run long after the press, when the player answers the gem question, so the piece is looked
// up afresh instead of using an earlier pointer.
void BSKsaleEquipView::commitSellCallBack(engine::Object* /*sender*/) {
    CEquipInfo* piece = m_onSale.find();
    if (!piece) {
        engine::log("BSKsaleEquipView::commitSellCallBack: piece %s is gone, nothing sold",
                    m_onSale.describe().c_str());
        return;
    }
    // A true result ends this call without opening the sale popup; on false the sale goes on at
    // once.
    if (UpdatePasswd::askBeforeSale(this, piece, UpdatePasswd::kSmithySale)) return;
    SaleEquip();
}

// An id of 0 means that no question was asked. Without city data the list is empty, so the search
// fails and the request is not sent.
void BSKsaleEquipView::BuyEquip(engine::Object* /*sender*/) {
    CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer();
    const std::vector<int> offer = city ? city->GetSimthEquipList() : std::vector<int>();
    if (m_askedOffer == 0 || std::find(offer.begin(), offer.end(), m_askedOffer) == offer.end()) {
        engine::log("BSKsaleEquipView::BuyEquip: offer %d is gone, nothing sent", m_askedOffer);
        return;
    }
    CityBuildingNetModule::GetsharedInstance()->CTS_BuyEquipFromSmith(m_askedOffer);
}

void BSKsaleEquipView::SaleEquip() {
    // The piece the sale was started for; without a sale started, the own grid's current piece.
    const blacksmith_tab::KeptPiece onSale =
        m_onSale.empty() ? blacksmith_tab::KeptPiece::ofSelection(m_ownGrid) : m_onSale;
    // Filled by the lookup below, so the popup gets the count found now and not one from the time
    // of the press.
    int count = 0;
    CEquipInfo* piece = onSale.find(&count);
    if (!piece) {
        engine::log("BSKsaleEquipView::SaleEquip: piece %s is gone, nothing sold", onSale.describe().c_str());
        return;
    }
    // An open sale popup is kept; a second call neither stacks another nor replaces its piece.
    if (GeneralLayerManager::getInstance()->GetUILayerByTag(kTagBatchSaleView)) return;
    BatchSaleView* popup = BatchSaleView::create();
    if (!popup) return;
    popup->setInfoByItem();
    popup->initEquip(piece, count);
    GeneralLayerManager::getInstance()->AddLayerAbove(this, popup, 2, kTagBatchSaleView);
}

void BSKsaleEquipView::pressBTNRefresh(engine::Object* /*sender*/) {
    playWAV(kClick);
    const CStorageDataManage* storage = hub()->GetPlayStorageDataPointer();
    // Missing storage data is treated like a count of 0 and leads to the item popup.
    if (storage && storage->GetGoodCount(kRefreshItem) > 0)
        CityBuildingNetModule::GetsharedInstance()->CTS_RefreshEquip();
    else
        UseItemLayer::offerItems(this, {kRefreshItem}, true);
}

// Adds whole periods to the last renewal until the result lies strictly after now. With last 1000
// and now 9000, 8000 / 3600 is 2, plus 1 makes 3, giving 11800. Exactly one period after the last
// renewal the result is two periods after it. Without a stored renewal time last is 0, so the
// target is the next full hour of epoch time.
void BSKsaleEquipView::calculateNextRefreshTime() {
    if (!m_nextRefresh) return;
    CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer();
    const long last = city && city->GetSmithTime() ? city->GetSmithTime()->time() : 0;
    const long now = serverNow();
    m_nextRefresh->update(last + ((now - last) / kRenewal + 1) * kRenewal);
}

long BSKsaleEquipView::getNextRefreshTime() const {
    return m_nextRefresh ? m_nextRefresh->time() : 0;
}

// Does nothing outside the scene, where the date is null. With one second left the label is still
// written; at zero or below the list is requested instead and the label keeps its last text.
void BSKsaleEquipView::Update() {
    if (!m_nextRefresh) return;
    const long remaining = m_nextRefresh->time() - serverNow();
    if (remaining < 1) {
        TimeOverAndRefesh();
        return;
    }
    // Caps the value before it is narrowed to int, so a very distant target cannot wrap to a
    // negative time.
    const int shown = remaining > 0x7fffffffL ? 0x7fffffff : static_cast<int>(remaining);
    m_countdown->setString(CheckedFormat(localized("%s后刷新"), {ConvertSecondToTime(shown)}));
}

// Only sends the request and leaves the target time alone; STC_RefeshEquipBack moves it.
void BSKsaleEquipView::TimeOverAndRefesh() {
    CityBuildingNetModule::GetsharedInstance()->CTS_RequestEquipList();
}

// The offer grid is reloaded first because SaleEquipSuc asks it for a current slot when the own
// grid is empty. The new target is then worked out from the city's renewal time.
void BSKsaleEquipView::STC_RefeshEquipBack() {
    m_offerGrid->reloadScrollLayer();
    SaleEquipSuc();
    calculateNextRefreshTime();
}

// Once the last own piece is gone, the panel would go on showing it in sell mode; pressing the
// offer's slot replaces it and returns to buy mode. With both grids empty the panel stays as it
// is.
void BSKsaleEquipView::SaleEquipSuc() {
    m_ownGrid->reloadScrollLayer();
    if (!m_ownGrid->getCurrentGoods() && m_offerGrid->getCurrentGoods()) pressCurrent(m_offerGrid);
}

// Reloads the own grid alone; the offer grid is not touched by a purchase.
void BSKsaleEquipView::BuyEquipSuc() {
    m_ownGrid->reloadScrollLayer();
}

// Uses the reload without a press, unlike the answers above, so this call does not itself move the
// panel to the own grid's piece.
void BSKsaleEquipView::reloadLayer() {
    m_ownGrid->reloadScrollLayerNoPress();
}
