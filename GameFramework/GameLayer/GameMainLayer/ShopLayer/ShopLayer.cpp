/*
 * Runs the shop window: three tabs, each with a grid of goods that is built on first use and then
 * kept, beside a detail panel with count, payment choice and buy button. A pressed slot, whether
 * by the player or by showGrid, ends in itemPressedCallBack, which sets the goods id and honour
 * record that pricing and buying read. The buy button checks count, storage and funds, then
 * confirm stores the request and asks. Only the OK callback sends it, from the stored copy and not
 * from the current selection.
 */
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/PurchaseQuantity.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/TabButtons.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
// These two go to GetMoney and also travel as the pay type in CTS_OperateGoods, so a changed
// number affects both the balance shown to the checks and the request sent.
constexpr int kGoldMoney = 6;
constexpr int kVoucherMoney = 1;
// The prices and the honour value are property keys for lookups, not amounts: the first two are
// read from a goods record, kHonour from the player's properties.
constexpr int kGoldPrice = 5006;
constexpr int kVoucherPrice = 5027;
constexpr int kHonour = 5320;
const engine::Color3B kLight(204, 205, 153);
// Titles, goods types and m_grids share one index, which is also the tag of the tab button;
// reordering one means reordering the others and the branches in switchToTabByIndex.
const char* const kTabTitles[ShopLayer::kTabs] = {"内政商品", "军事商品", "荣誉装备"};
const BKSingleGoods::GoodType kTabTypes[ShopLayer::kTabs] = {
    BKSingleGoods::GOOD_SHOP_DOMESTIC, BKSingleGoods::GOOD_SHOP_MILITARY, BKSingleGoods::GOOD_HONOR};

// The Chinese literals given to this helper, directly or through alert, confirm and titledButton,
// are lookup keys, so editing one changes which entry is looked up.
std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key).c_str(), AlertTypeConfirm);
}

CCMenuItemButton* titledButton(const char* key, engine::Object* target, engine::SEL_Menu selector, const Point& at) {
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized(key).c_str(), 12, target, selector, kLight, kFont);
    button->setPosition(at);
    return button;
}

engine::Sprite* icon(engine::Node* parent, const char* frame, const Point& at, int z) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

} // namespace

// Detaches the box so that it cannot report a text change to a destroyed layer. The null test
// covers a layer whose init stopped before initView made the box.
ShopLayer::~ShopLayer() {
    if (m_countBox) m_countBox->setDelegate(nullptr);
}

bool ShopLayer::init() {
    if (!Layer::init()) return false;
    initView();
    // Opens the first tab by the same path as a real press, click sound included. It has to follow
    // initView, because selecting a slot writes to the detail panel, count box and payment buttons
    // made there.
    tabButtonCallBack(m_tabs[0]);
    return true;
}

void ShopLayer::initView() {
    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);

    addTabWindowFrame(this, "商场");
    engine::Menu* menu = addCloseAndTabs(this, m_tabs, kTabTitles, 12, 264, engine::menuSelector(&ShopLayer::removeView),
                                         engine::menuSelector(&ShopLayer::tabButtonCallBack));
    menu->addChild(titledButton("特价活动", this, engine::menuSelector(&ShopLayer::onSaleButtonCallBack), Point(315, 232)));
    menu->addChild(titledButton("充值", this, engine::menuSelector(&ShopLayer::rechargeButtonCallBack), Point(410, 232)));
    m_buyButton = titledButton("购买", this, engine::menuSelector(&ShopLayer::buyButtonCallBack), Point(389, 38));
    menu->addChild(m_buyButton);

    m_itemView = BackPackItemView::nodeWithItemViewType(BackPackItemView::kCompactView);
    m_itemView->setAnchorPoint(Point(1, 0));
    m_itemView->ignoreAnchorPointForPosition(false);
    m_itemView->setPosition(460, 20);
    addChild(m_itemView, 2);
    m_itemView->clearContent();

    m_countLabel = CCLabelTTFAutoResize::create(localized("购买数量:"), engine::Size(40, 13),
                                                engine::TextAlignment::Right, kFont, 12);
    m_countLabel->setColor(kLight);
    m_countLabel->setAnchorPoint(Point(1, 0));
    m_countLabel->setPosition(380, 57);
    addChild(m_countLabel, 3);
    m_countBox = purchase::makeQuantityBox(engine::Size(60, 20), this, -128, kLight);
    m_countBox->setPosition(417, 62);
    addChild(m_countBox, 3);

    const engine::Color4B clear(0, 0, 0, 0);
    m_goldChoice = SelectedButton::buttonWithTitle(engine::Size(35, 25), "", 12, this,
                                                   engine::menuSelector(&ShopLayer::selectGoldCallBack), kLight, kFont);
    m_goldChoice->setTag(0);
    m_goldChoice->setBackgroundColor(clear);
    m_goldChoice->setPosition(360, 85);
    addChild(m_goldChoice, 3);
    // The icon is a child of the layer and not of the button, so showOrHideVoucherChoose has to
    // hide it separately.
    m_goldIcon = icon(this, "goldMoney.png", Point(380, 85), 3);
    m_voucherChoice = SelectedButton::buttonWithTitle(
        engine::Size(35, 25), "", 12, this, engine::menuSelector(&ShopLayer::selectVolumeCallBack), kLight, kFont);
    m_voucherChoice->setTag(1);
    m_voucherChoice->setBackgroundColor(clear);
    m_voucherChoice->setPosition(418, 85);
    addChild(m_voucherChoice, 3);
    m_voucherIcon = icon(this, "volumeMoney.png", Point(438, 85), 3);
    // Gold is the starting choice, and three things record it: the look of the button,
    // m_currentChoice for the next deselection, and m_payWithGold for prices and requests.
    m_goldChoice->selected();
    m_currentChoice = m_goldChoice;
    m_payWithGold = true;

    m_honorLabel = CCLabelTTFAutoResize::create("", engine::Size(100, 14), engine::TextAlignment::Left, kFont, 12);
    m_honorLabel->setColor(kLight);
    m_honorLabel->setAnchorPoint(Point(0, 1));
    m_honorLabel->setPosition(220, 37);
    m_honorLabel->setVisible(false);
    addChild(m_honorLabel, 2);
    m_honorIcon = icon(this, "honor.png", Point(200, 37), 2);
    m_honorIcon->setAnchorPoint(Point(0, 1));
    m_honorIcon->setVisible(false);
}

void ShopLayer::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

void ShopLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claims each touch, even one outside the controls; together with the swallowing registration this
// keeps touches from reaching listeners behind the shop.
bool ShopLayer::ccTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (touch) m_touchLocation = touch->getLocation();
    return true;
}

// Gives the node's box in its parent's coordinates, taking the position as the anchor point and
// ignoring scale. A 40 by 13 node with anchor (1, 0) at (380, 57) gives a box starting at (340,
// 57).
engine::Rect ShopLayer::getRect(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const Point anchor = node->getAnchorPoint();
    const Point at = node->getPosition();
    return engine::Rect(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height);
}

void ShopLayer::tabButtonCallBack(engine::Object* sender) {
    // A null sender or one of another type fails the cast and is ignored before any sound or tab
    // change.
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    if (!pressed) return;
    playWAV(kClick);
    selectTab(m_tabs, pressed);
    switchToTabByIndex(pressed->getTag());
}

// Hides the outgoing grid before the new tab shows its own; visibility and touch are separate
// settings, so both are switched off. m_currentGrid keeps pointing at the hidden grid until
// showGrid replaces it. An index other than 0, 1 or 2 only hides.
void ShopLayer::switchToTabByIndex(int index) {
    if (m_currentGrid) {
        m_currentGrid->setVisible(false);
        m_currentGrid->setTouchEnabled(false);
    }
    if (index == 0)
        initAll();
    else if (index == 1)
        initItems();
    else if (index == 2)
        initEquip();
}

BKScrollLayer* ShopLayer::makeGrid(int index) {
    // A reference into m_grids, so the assignment below also stores the new grid. Later calls
    // return that same grid with its page and selection, and the setup runs once per tab.
    BKScrollLayer*& grid = m_grids[index];
    if (grid) return grid;
    grid = BKScrollLayer::create();
    grid->setConentSize(240, 171);
    grid->setGoodType(kTabTypes[index]);
    grid->setPosition(55, 40);
    grid->setNumAPageAndLineCount(6, 2);
    grid->setSizeOriginWH(0, 84, 0, 82);
    grid->showBtnUpDownPage();
    grid->showPage();
    addChild(grid, 2);
    grid->addScrollLayer();
    grid->setDelegate(this, engine::menuSelector(&ShopLayer::itemPressedCallBack));
    return grid;
}

void ShopLayer::showGrid(BKScrollLayer* grid) {
    // Has to be set before the press below, because itemPressedCallBack finds the slot through
    // m_currentGrid and not through its sender.
    m_currentGrid = grid;
    grid->setVisible(true);
    grid->setTouchEnabled(true);
    // Pressing the grid's current slot again brings the detail panel, m_goodsId and m_honour in
    // line with the tab now shown. A grid with no current slot skips this.
    if (BKSingleGoods* slot = grid->getCurrentGoods()) slot->pressBTN();
}

void ShopLayer::initAll() {
    BKScrollLayer* grid = makeGrid(0);
    hideHonor();
    showGrid(grid);
}

void ShopLayer::initItems() {
    BKScrollLayer* grid = makeGrid(1);
    hideHonor();
    showGrid(grid);
}

// The first visit only requests the honour list, and the grid is made in loadHonorInfoSuccess once
// there is data for it. Later visits reuse the kept grid through the same method without a new
// request. The balance appears at once in both cases.
void ShopLayer::initEquip() {
    if (m_grids[2])
        loadHonorInfoSuccess();
    else
        BarbackNetModule::GetsharedInstance()->CTS_ReqHonorList();
    showHonor();
}

void ShopLayer::loadHonorInfoSuccess() {
    // An honour list that arrives again replaces the records the kept grid's slots point at: rebuild them.
    const bool kept = m_grids[2] != nullptr;
    // The flag above is read before this call because makeGrid fills m_grids[2]; read afterwards
    // it would be true for a new grid too, which would then be rebuilt needlessly.
    BKScrollLayer* grid = makeGrid(2);
    if (kept) {
        // The selected record and the panel's slot belong to the old list, so both are dropped
        // before the rebuild. The reload variant without a press is enough, since showGrid presses
        // the current slot afterwards.
        m_honour = nullptr;
        m_itemView->setSingleGood(nullptr);
        grid->reloadScrollLayerNoPress();
    }
    showGrid(grid);
}

void ShopLayer::showHonor() {
    m_honorLabel->setVisible(true);
    m_honorIcon->setVisible(true);
    // The balance is read when this runs, so the label shows the amount held at that moment and
    // does not follow later changes by itself.
    m_honorLabel->setString(CheckedFormat("%s%d", {localized("拥有荣誉点:"), honourHeld()}));
}

void ShopLayer::hideHonor() {
    m_honorLabel->setVisible(false);
    m_honorIcon->setVisible(false);
}

void ShopLayer::refreshScrollLayer() {
    if (m_currentGrid) m_currentGrid->reloadScrollLayer();
}

void ShopLayer::itemPressedCallBack(engine::Object* /*sender*/) {
    BKSingleGoods* slot = m_currentGrid ? m_currentGrid->getCurrentGoods() : nullptr;
    if (!slot) return;
    m_itemView->showConetent();
    m_itemView->setSingleGood(slot);
    m_goodsId = slot->getGoodID();
    // A non-null honour record switches the whole purchase to an exchange: the count controls
    // disappear here, confirm stores an honour id, and buyButtonCallBack compares honour points
    // instead of money.
    m_honour = slot->getHonorInfo();
    const bool exchange = m_honour != nullptr;
    m_countBox->setVisible(!exchange);
    m_countLabel->setVisible(!exchange);
    m_buyButton->setTitleString(localized(exchange ? "兑换" : "购买").c_str());
    showOrHideVoucherChoose();
}

void ShopLayer::showOrHideVoucherChoose() {
    // A voucher price of 0 means the goods are not sold for vouchers, so there is nothing to
    // choose and the buttons and their icons are hidden together.
    const bool vouchers = priceOf(m_goodsId, false) != 0;
    for (engine::Node* node : {static_cast<engine::Node*>(m_goldChoice), static_cast<engine::Node*>(m_voucherChoice),
                               static_cast<engine::Node*>(m_goldIcon), static_cast<engine::Node*>(m_voucherIcon)})
        node->setVisible(vouchers);
    m_goldChoice->setTouchEnabled(vouchers);
    m_voucherChoice->setTouchEnabled(vouchers);
    if (!vouchers) m_payWithGold = true;
}

void ShopLayer::choose(SelectedButton* choice, bool gold) {
    playWAV(kClick);
    // Unselects only the previously chosen button, so pressing the current one again leaves its
    // look alone. Marking the pressed button as selected is not done here.
    if (m_currentChoice && m_currentChoice != choice) m_currentChoice->unselected();
    m_currentChoice = choice;
    m_payWithGold = gold;
}

void ShopLayer::selectGoldCallBack(engine::Object* /*sender*/) {
    choose(m_goldChoice, true);
}

void ShopLayer::selectVolumeCallBack(engine::Object* /*sender*/) {
    choose(m_voucherChoice, false);
}

int ShopLayer::priceOf(int goodsId, bool gold) const {
    return IntegerPart(LocalDataManage::GetIntance()->GetSingleValue(goodsId, gold ? kGoldPrice : kVoucherPrice));
}

int ShopLayer::moneyHeld(bool gold) {
    const TaskDataProvideModule* money = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    // Missing money data counts as 0, so anything priced above 0 is refused in buyButtonCallBack.
    // honourHeld treats missing lord data the same way.
    return money ? IntegerPart(money->GetMoney(gold ? kGoldMoney : kVoucherMoney)) : 0;
}

int ShopLayer::honourHeld() {
    const CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    return lord ? IntegerPart(lord->GetPlayerProperty(kHonour)) : 0;
}

void ShopLayer::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (!box) return;
    // The limit uses the goods and payment kind selected while typing: at 30 gold each with 100
    // gold held, "5" turns into "3". Changing the goods or payment kind does not run this again,
    // which is why buyButtonCallBack compares the cost once more.
    box->setText(purchase::affordableText(text, priceOf(m_goodsId, m_payWithGold), moneyHeld(m_payWithGold)));
}

// Stores what is being asked about, so that a selection changed while the prompt is open cannot
// alter the request. Either the honour id or the three purchase fields are filled, and the fresh
// Asked leaves the others at their defaults. The honour offer is kept by id, because its record
// can be replaced when a new list arrives.
void ShopLayer::confirm(const char* key) {
    m_asked = Asked();
    if (m_honour) {
        m_asked.honourId = m_honour->honorId;
    } else {
        m_asked.goodsId = m_itemView->getGoodsId();
        m_asked.count = m_buyCount;
        m_asked.payType = m_payWithGold ? kGoldMoney : kVoucherMoney;
    }
    CustomAlertLayer* prompt = CustomAlertLayer::GetsharedInstance();
    prompt->MessageTitleType(localized(key).c_str(), AlertTypeConfirmCancel);
    prompt->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&ShopLayer::alertOkButtonPressed), nullptr);
}

void ShopLayer::buyButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClick);
    m_buyCount = StringToInteger(m_countBox->getText());
    if (m_buyCount < 1) {
        alert("请输入购买数量");
        return;
    }
    if (m_buyCount > kMaxBuyCount) return;
    const CStorageDataManage* store = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    // Storage is checked before funds, so a full backpack is reported first. OK in this prompt
    // leads to the backpack and the purchase is dropped; without storage data the check is
    // skipped.
    if (store && store->isStorageWillFull(m_goodsId, m_buyCount)) {
        CustomAlertLayer* prompt = CustomAlertLayer::GetsharedInstance();
        prompt->MessageTitleType(localized("背包容量不足,请及时清理或扩充背包容量.").c_str(), AlertTypeConfirmCancel);
        prompt->SetStrInYesNO(localized("背包").c_str(), localized("取消").c_str());
        prompt->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&ShopLayer::GotoBackPack), nullptr);
        return;
    }
    if (m_honour) {
        if (honourHeld() < m_honour->honorCost) {
            alert("荣誉点不足.");
            return;
        }
        confirm("确定要使用荣誉点兑换吗?");
        return;
    }
    // One factor is widened before multiplying, because the product can pass the int range: 99
    // pieces at 30000000 cost 2970000000. Holding exactly the cost is enough, so 90 gold buys
    // three pieces at 30.
    const long long cost = static_cast<long long>(m_buyCount) * priceOf(m_goodsId, m_payWithGold);
    if (moneyHeld(m_payWithGold) < cost) {
        alert(m_payWithGold ? "金币不足,请充值!" : "点券不足");
        return;
    }
    confirm(m_payWithGold ? "确定要使用金币购买吗?" : "确定要使用点券购买吗?");
}

void ShopLayer::alertOkButtonPressed(engine::Object* /*sender*/) {
    // Takes the request and clears the member first, so a second OK without a new question finds
    // honour id 0 and goods id 0 and sends nothing.
    const Asked asked = m_asked;
    m_asked = Asked();
    if (asked.honourId != 0) {
        // The offer is looked up again by id, since the honour list may have changed while the
        // prompt was open; an offer no longer found is logged and not sent.
        if (!LocalDataManage::GetIntance()->GetHonorInfoByID(asked.honourId)) {
            engine::log("ShopLayer::alertOkButtonPressed: honour offer %d is gone, nothing sent", asked.honourId);
            return;
        }
        BarbackNetModule::GetsharedInstance()->CTS_RechargeEquipment(asked.honourId);
        return;
    }
    if (asked.goodsId == 0) return;
    StorageNetModule::GetsharedInstance()->CTS_OperateGoods(asked.goodsId, asked.count, asked.payType);
}

// Opens the backpack without closing the shop here, as onSaleButtonCallBack does for its screen;
// rechargeButtonCallBack is the one that also closes it.
void ShopLayer::GotoBackPack(engine::Object* /*sender*/) {
    playWAV("Sound_Android/resource.ogg");
    main_view::openScreen<BackPackLayer>(this, kTagBackPackLayer, 99);
}

void ShopLayer::onSaleButtonCallBack(engine::Object* /*sender*/) {
    main_view::openScreen<GroupBuyLayer>(this, kTagGroupBuyLayer, 4);
}

void ShopLayer::rechargeButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClick);
    // The new screen is opened while this layer is still in place, because openScreen is given the
    // layer. Closing comes last and skips the exit animation.
    main_view::openScreen<RechargeLayer>(this, kTagRechargeLayer, 2);
    closeButtonCallBack();
}

void ShopLayer::removeView(engine::Object* /*sender*/) {
    playWAV(kClick);
    // The layer is closed by the animation's callback and not here, so it stays alive while it
    // slides or fades out.
    LayerExitAnimation(this, engine::callfuncSelector(&ShopLayer::closeButtonCallBack));
}

// Both ways out, the close button after its animation and the recharge button directly, end here.
// The layer may be destroyed by this call, so callers should not touch members afterwards.
void ShopLayer::closeButtonCallBack() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
