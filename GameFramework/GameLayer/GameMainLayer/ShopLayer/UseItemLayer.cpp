/*
 * Builds the popup's controls once, then lets the grid's selected slot drive everything: choosing
 * a slot fills in the picture, texts and held count and decides whether vouchers are on offer. The
 * selection is not stored here but read from the grid each time it is needed, while the payment
 * choice is kept as a flag that both price and balance lookups consult. Buying checks its
 * conditions locally, then sends a storage request and leaves the popup open. Using reads its
 * inputs, closes the popup and dispatches by goods id, so that last step is static and can touch
 * no member.
 */
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"

#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/PurchaseQuantity.h"

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/MenuItem.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Touch.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarPoundView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
// Starting priority of the two payment choices only: registerWithTouchDispatcher replaces it with
// the popup's menu priority.
constexpr int kChoicePriority = -129;
constexpr int kBoxPriority = -158;
// Payment codes with two uses: moneyHeld looks up the balance by them, and buyBtnCallBack sends
// them with the purchase request, so both must keep the same meaning.
constexpr int kPayGold = 6;
constexpr int kPayVouchers = 1;
// Keys under which GetSingleValue finds an item's price, one for each payment. They are separate
// from the payment codes above.
constexpr int kGoldPrice = 5006;
constexpr int kVoucherPrice = 5027;
constexpr std::size_t kNameTextLimit = 199;
// Named because showVolumeChoice puts the voucher choice and its icon back at these places when it
// shows them again.
const Point kGoldChoiceAt(110, 85);
const Point kVolumeChoiceAt(155, 85);
const Point kVolumeIconAt(165, 83);

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void alert(const std::string& text) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(text.c_str(), AlertTypeConfirm);
}

CStorageDataManage* storage() {
    return GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
}

// Missing storage data counts as holding none, so useClosed then answers with the request to buy
// instead of going on.
int heldCount(int goodsId) {
    const CStorageDataManage* store = storage();
    return store ? store->GetGoodCount(goodsId) : 0;
}

// Null both when nothing is open under the tag and when the screen found there is of another type;
// callers must test the result.
template <class Screen> Screen* openScreen(int tag) {
    return dynamic_cast<Screen*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag));
}

// The anchor decides which way the text box extends from the given point. The caption, anchored at
// its right middle, ends at x 215 and with width 80 starts at 135; the description, anchored at
// its top left, hangs down from y 136.
CCLabelTTFAutoResize* blackLabel(engine::Node* parent, const Point& at, const Point& anchor, float width, float size,
                                 engine::TextAlignment align) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create("", engine::Size(width, size + 4), align, kFont, size);
    label->setColor(engine::colors::black());
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 3);
    return label;
}

} // namespace

// The box holds this popup as a plain delegate pointer. Clearing it keeps a box that outlives the
// popup from calling into a destroyed object; the test covers a popup whose init failed before the
// box was made.
UseItemLayer::~UseItemLayer() {
    if (quantityBox) quantityBox->setDelegate(nullptr);
}

bool UseItemLayer::init() {
    if (!CCPRTLayer::init()) return false;
    initView();
    return true;
}

// Must run exactly once and before the other methods: the setters for the buttons and the voucher
// choice use the members assigned here without testing them. The goods grid is the exception, as
// it stays null until setInfoByItem.
void UseItemLayer::initView() {
    city_build::CentreInWindow(this);
    setTouchEnabled(true);
    city_build::AddPopupFrame(this, "使用道具", Point(188, 260));

    const engine::Color3B light(204, 205, 153);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&UseItemLayer::closeCallBack));
    close->setPosition(370, getContentSize().height - 56);
    CCMenuItemButton* buy = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("购买").c_str(), 12, this,
        engine::menuSelector(&UseItemLayer::buyBtnCallBack), light, kFont);
    buy->setPosition(275, 73);
    CCMenuItemButton* use = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("使用").c_str(), 12, this,
        engine::menuSelector(&UseItemLayer::useBtnCallBack), light, kFont);
    use->setPosition(335, 73);
    buyButton = buy;
    useButton = use;
    // The item list is variadic and ends at the null pointer. The menu's tag is what
    // registerWithTouchDispatcher later finds it by.
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, use, buy, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 4, kMenuTag);

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(240, 151);
    line->setScaleX(14);
    addChild(line, 1);

    CCLabelTTFAutoResize* caption =
        blackLabel(this, Point(215, 75), Point(1, 0.5f), 80, 12, engine::TextAlignment::Right);
    caption->setString(localized("购买数量:"));
    describeLabel = blackLabel(this, Point(160, 136), Point(0, 1), 230, 10, engine::TextAlignment::Left);
    nameLabel = blackLabel(this, Point(160, 143), Point(0, 0), 200, 13, engine::TextAlignment::Left);

    engine::Sprite* goldIcon = engine::Sprite::createWithSpriteFrameName("goldMoney.png");
    goldIcon->setPosition(120, 83);
    addChild(goldIcon, 3);
    goldChoice = SelectedButton::buttonWithTitle(engine::Size(35, 25), "", 12, this,
                                                 engine::menuSelector(&UseItemLayer::goldChoiceCallBack),
                                                 engine::colors::black(), kFont);
    goldChoice->setTag(kGoldChoiceTag);
    goldChoice->setTouchPriporty(kChoicePriority);
    goldChoice->setPosition(kGoldChoiceAt);
    addChild(goldChoice, 2);
    volumeIcon = engine::Sprite::createWithSpriteFrameName("volumeMoney.png");
    volumeIcon->setPosition(kVolumeIconAt);
    addChild(volumeIcon, 3);
    volumeChoice = SelectedButton::buttonWithTitle(engine::Size(35, 25), "", 12, this,
                                                   engine::menuSelector(&UseItemLayer::volumeChoiceCallBack),
                                                   engine::colors::black(), kFont);
    volumeChoice->setTag(kVolumeChoiceTag);
    volumeChoice->setTouchPriporty(kChoicePriority);
    volumeChoice->setPosition(kVolumeChoiceAt);
    addChild(volumeChoice, 2);

    // Drawing order builds the picture from three layers: background at 2, item at 3 and held
    // count at 4, so the number stays readable over the item.
    engine::Sprite* itemBackground = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
    itemBackground->setPosition(120, 120);
    addChild(itemBackground, 2);
    // Starts without a frame; pressScrollLayer supplies one when an item is shown.
    itemPicture = engine::Sprite::create();
    itemPicture->setScale(0.8f);
    itemPicture->setPosition(120, 120);
    addChild(itemPicture, 3);

    countLabel = CCLabelTTFAutoResize::create("", engine::Size(40, 16), engine::TextAlignment::Right, kFont, 12);
    countLabel->setColor(engine::colors::white());
    countLabel->setAnchorPoint(Point(1, 0.5f));
    countLabel->setPosition(138, 97);
    addChild(countLabel, 4);

    // Making this popup the delegate routes each text change to editBoxTextChanged. Unlike the
    // choices, the menu and the grid, the box keeps its priority when registerWithTouchDispatcher
    // runs.
    quantityBox = purchase::makeQuantityBox(engine::Size(50, 20), this, kBoxPriority, engine::colors::white());
    quantityBox->setPosition(240, 86);
    addChild(quantityBox, 3);

    // Flag, current choice and highlight have to agree from the start, since prices and balances
    // follow the flag while the player sees the highlight.
    payWithGold = true;
    currentChoice = goldChoice;
    goldChoice->selected();
}

void UseItemLayer::onEnter() {
    CCPRTLayer::onEnter();
    LayerEnterAnimation(this);
}

// Returning true for any touch claims it for the popup, including touches outside its controls.
bool UseItemLayer::ccTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (touch) touchPoint = touch->getLocation();
    return true;
}

// Brings the controls to the popup's own menu priority on registration. Everything is tested for
// null because the grid exists only after a list was given. currentChoice is normally one of the
// other two, so setting it again changes nothing.
void UseItemLayer::registerWithTouchDispatcher() {
    CCPRTLayer::registerWithTouchDispatcher();
    const int priority = getMenuTouchPriorty();
    for (SelectedButton* choice : {goldChoice, volumeChoice, currentChoice})
        if (choice) choice->setTouchPriporty(priority);
    if (auto* menu = dynamic_cast<CCMenuManage*>(getChildByTag(kMenuTag))) menu->setMenuTouchPri(priority, false);
    if (goodsGrid) goodsGrid->setMenuTouchPri(priority, true, false);
}

UseItemLayer* UseItemLayer::offerItems(const engine::Node* opener, const std::vector<int>& itemIds, bool showUse,
                                       int menuPriority) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    UseItemLayer* popup = nullptr;
    // A screen of another type under the tag makes the cast null, and the else branch is not
    // tried, so no second layer is put under a tag in use. A popup found here keeps the touch
    // priority it already has.
    if (engine::Node* shown = screens->GetUILayerByTag(kTagUseItemLayer)) {
        popup = dynamic_cast<UseItemLayer*>(shown);
    } else if ((popup = create())) {
        popup->setMenuTouchPri(menuPriority, true, true);
        screens->AddLayerAbove(opener, popup, 99, kTagUseItemLayer);
    }
    // Also runs for a popup that was already open: its list stays, but showUse still takes effect,
    // so a later opener can show or hide the use button.
    if (popup) popup->setInfoByItem(itemIds, showUse);
    return popup;
}

// An existing grid makes this a no-op, which also leaves m_itemIds matching what the grid was
// built from.
void UseItemLayer::setInfoByItem(const std::vector<int>& itemIds) {
    if (goodsGrid) return;
    m_itemIds = itemIds;
    goodsGrid = BKScrollLayer::create();
    goodsGrid->followMenuTouchPri(0, true, false);
    goodsGrid->setConentSize(240, 72);
    goodsGrid->setPagesIndicatorOffsetY(-72);
    goodsGrid->setGoodType(BKSingleGoods::GOOD_USE_ITEM);
    goodsGrid->setPosition(121, 156);
    // Three slots a page in one line: a list of seven items takes three pages, the last with a
    // single slot.
    goodsGrid->setNumAPageAndLineCount(3, 1);
    goodsGrid->setSizeOriginWH(8, 82, 0, 78);
    goodsGrid->showBtnUpDownPage();
    goodsGrid->setInfoByItem(itemIds);
    goodsGrid->setDelegate(this, engine::menuSelector(&UseItemLayer::pressScrollLayer));
    goodsGrid->addScrollLayer();
    addChild(goodsGrid, kGridZ);
    // Pressing the selected slot fills the detail area at once. Without a current slot the picture
    // and texts stay blank until something is selected.
    if (BKSingleGoods* selected = goodsGrid->getCurrentGoods()) selected->pressBTN();
}

void UseItemLayer::setInfoByItem(const std::vector<int>& itemIds, bool showUse) {
    setInfoByItem(itemIds);
    setIsHiddenUse(!showUse);
}

// Hiding and disabling go together, so that the invisible button cannot be left enabled.
void UseItemLayer::setIsHiddenUse(bool hidden) {
    useButton->setVisible(!hidden);
    useButton->setEnabled(!hidden);
}

void UseItemLayer::setIsHiddenBuy(bool hidden) {
    buyButton->setVisible(!hidden);
    buyButton->setEnabled(!hidden);
}

bool UseItemLayer::isUseShown() const {
    return useButton->isVisible();
}

bool UseItemLayer::isBuyShown() const {
    return buyButton->isVisible();
}

void UseItemLayer::onlyUseGoldBuy() {
    m_onlyGold = true;
    showVolumeChoice(false);
}

// Hiding the voucher choice also forces payment back to gold; otherwise payWithGold could stay
// false with no visible control to show it. Showing it leaves the current payment as it was.
void UseItemLayer::showVolumeChoice(bool shown) {
    volumeChoice->setVisible(shown);
    volumeIcon->setVisible(shown);
    if (shown) {
        volumeChoice->setPosition(kVolumeChoiceAt);
        volumeIcon->setPosition(kVolumeIconAt);
        return;
    }
    volumeChoice->unselected();
    choose(goldChoice, true);
}

int UseItemLayer::selectedItemId() const {
    const BKSingleGoods* selected = goodsGrid ? goodsGrid->getCurrentGoods() : nullptr;
    return selected ? selected->getGoodID() : 0;
}

// The reload comes first because pressScrollLayer reads the item from the grid's current slot and
// the held count from the storage. The counter rises even when there is no grid yet.
void UseItemLayer::ItemInfoUpdates() {
    ++m_reloads;
    if (!goodsGrid) return;
    goodsGrid->reloadScrollLayer();
    pressScrollLayer();
}

void UseItemLayer::pressScrollLayer(engine::Object* /*sender*/) {
    const int id = selectedItemId();
    // With nothing selected, the details shown before stay as they are.
    if (id == 0) return;
    LocalDataManage* config = LocalDataManage::GetIntance();
    // A missing picture is only logged: the previous frame stays while the name, description and
    // count still change to the new item.
    if (engine::SpriteFrame* picture = engine::SpriteFrameCache::shared()->spriteFrameByName(GetGoodsImg(id)))
        itemPicture->setDisplayFrame(picture);
    else
        engine::log("UseItemLayer: no picture for goods %d", id);
    countLabel->setString(std::to_string(heldCount(id)));
    nameLabel->setString(config->GetGoodsName(id));
    describeLabel->setString(config->GetGoodsDescribe(id));
    // A voucher price of zero means the item is not sold for vouchers. Moving from an item paid in
    // vouchers to such an item therefore switches the payment to gold.
    showVolumeChoice(IntegerPart(config->GetSingleValue(id, kVoucherPrice)) != 0);
}

// Used when code, not a press, changes the payment, so it sets the highlight itself. The old
// choice is released before currentChoice is overwritten, as afterwards it could no longer be
// reached through it.
void UseItemLayer::choose(SelectedButton* choice, bool gold) {
    if (currentChoice && currentChoice != choice) currentChoice->unselected();
    currentChoice = choice;
    if (!choice->isSelected()) choice->selected();
    payWithGold = gold;
}

// The comparison keeps a second press on the gold choice from unselecting the very button that was
// pressed.
void UseItemLayer::goldChoiceCallBack(engine::Object* /*sender*/) {
    playWAV(kClick);
    if (currentChoice && currentChoice != goldChoice) currentChoice->unselected();
    currentChoice = goldChoice;
    payWithGold = true;
}

void UseItemLayer::volumeChoiceCallBack(engine::Object* /*sender*/) {
    playWAV(kClick);
    if (currentChoice && currentChoice != volumeChoice) currentChoice->unselected();
    currentChoice = volumeChoice;
    payWithGold = false;
}

// Depends on payWithGold at the moment of the call, as does moneyHeld. The two must be read under
// the same payment, or a gold price would be compared with a voucher balance.
int UseItemLayer::priceOf(int goodsId) const {
    return IntegerPart(
        LocalDataManage::GetIntance()->GetSingleValue(goodsId, payWithGold ? kGoldPrice : kVoucherPrice));
}

int UseItemLayer::moneyHeld() const {
    const TaskDataProvideModule* money = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    // Without the money module the balance is 0, so any positive price is refused as not
    // affordable.
    return money ? IntegerPart(money->GetMoney(payWithGold ? kPayGold : kPayVouchers)) : 0;
}

// Replaces the typed text with what affordableText makes of it for the current price and balance.
// Switching the payment does not run this again, so a count entered for gold may exceed the
// vouchers held; buyBtnCallBack compares the balance itself.
void UseItemLayer::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (!box) return;
    const int id = selectedItemId();
    box->setText(purchase::affordableText(text, id == 0 ? 0 : priceOf(id), moneyHeld()));
}

// The checks run from selection through count and room to balance, and the first that fails shows
// its own message and ends the purchase. Nothing is deducted here; the request only goes out.
void UseItemLayer::buyBtnCallBack(engine::Object* /*sender*/) {
    playWAV(kClick);
    dismissKeyBoard();
    const int id = selectedItemId();
    if (id == 0) {
        alert(localized("未选中物品"));
        return;
    }
    // Held as long long so that the product below is computed in 64 bits: 100000 pieces at 30000
    // make 3000000000, more than a 32-bit int can hold.
    const long long price = priceOf(id);
    const int quantity = StringToInteger(quantityBox->getText());
    if (quantity < 1) {
        alert(localized("请输入购买数量"));
        return;
    }
    // The limit itself is allowed: 100000 passes and 100001 is refused.
    if (quantity > kMaxQuantity) {
        alert(localized("购买数量过大"));
        return;
    }
    const CStorageDataManage* store = storage();
    // Without storage data the room check is skipped rather than failed.
    if (store && store->isStorageWillFull(id, quantity)) {
        alert(localized("背包空间不足"));
        return;
    }
    if (moneyHeld() < quantity * price) {
        alert(localized(payWithGold ? "金额不足,请充值." : "点券不足"));
        return;
    }
    StorageNetModule::GetsharedInstance()->CTS_OperateGoods(id, quantity, payWithGold ? kPayGold : kPayVouchers);
}

void UseItemLayer::useBtnCallBack(engine::Object* /*sender*/) {
    playWAV(kClick);
    // Copies first: closing may free the popup.
    const int id = selectedItemId();
    const int quantity = StringToInteger(quantityBox->getText());
    const int target = spyTarget;
    const int z = getZOrder();
    // From here on no member may be read; useClosed gets the locals alone. Its messages therefore
    // appear with the popup already closed, also when no item was selected or no count entered.
    GeneralLayerManager::getInstance()->closeLayer(this, true);
    useClosed(id, quantity, target, z);
}

void UseItemLayer::useClosed(int goodsId, int quantity, int spyTargetId, int popupZOrder) {
    if (goodsId == 0) {
        alert(localized("未选中物品"));
        return;
    }
    if (quantity < 1) {
        alert(localized("请输入购买数量"));
        return;
    }
    if (heldCount(goodsId) <= 0) {
        const std::string name = LocalDataManage::GetIntance()->GetGoodsName(goodsId);
        alert(CheckedFormat(localized("背包里<%s>数量不足,请购买!"), {name}, kNameTextLimit));
        return;
    }
    StorageNetModule* net = StorageNetModule::GetsharedInstance();
    // Items with an effect of their own are matched by id before the general rule at the end. An
    // id between the ranges, such as 20124 or 24104, matches none of them and falls through to
    // that rule. Where the effect belongs to a screen that is not open, the branch does nothing
    // and sends no request.
    if (goodsId >= 20113 && goodsId <= 20115) {
        if (BlacksmithLayer* smith = openScreen<BlacksmithLayer>(kTagBlacksmithLayer))
            smith->BuyIntensifyObjSuc(goodsId);
    } else if (goodsId >= 20120 && goodsId <= 20122) {
        if (WarSouleView* souls = openScreen<WarSouleView>(kTagWarSouleView)) souls->UseItemSuccess(goodsId);
    } else if (goodsId == 20123 || goodsId == 20125) {
        // Two separate tests, not alternatives: with both screens open, each is given the item.
        if (WarPoundView* pound = openScreen<WarPoundView>(kTagWarPoundView)) pound->UseGoodToPet(goodsId, quantity);
        if (PetDetailsView* pet = openScreen<PetDetailsView>(kTagPetDetailsView)) pet->UseGoodToPet(goodsId, quantity);
    } else if (goodsId == 24126) {
        RuinNetModule* ruins = RuinNetModule::GetSharedInstance();
        ruins->setisusinginbag(false);
        ruins->CTS_AddAttackTimes();
    } else if (goodsId == 24103) {
        GeneralLayerManager* screens = GeneralLayerManager::getInstance();
        WorldRemoveLayer* relocation = openScreen<WorldRemoveLayer>(kTagWorldRemoveLayer);
        // Creates the relocation screen only when the tag is free. If another type of screen holds
        // it, relocation stays null and the steps below are skipped.
        if (!relocation && !screens->GetUILayerByTag(kTagWorldRemoveLayer)) {
            relocation = WorldRemoveLayer::create();
            // Places the screen no lower than the closed popup was, with 2 as the minimum: a popup
            // at 99 gives 99, one at 0 gives 2.
            screens->AddLayerToCurScene(relocation, std::max(2, popupZOrder), kTagWorldRemoveLayer);
        }
        GeneralDataManage* hub = GeneralDataManage::GetIntance();
        CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
        const PlayerInfo* own = profiles ? profiles->GetPlayInfo(hub->GetPlayID()) : nullptr;
        if (relocation && own)
            relocation->setCurrentCell(own->cellX, own->cellY);
        else if (relocation)
            engine::log("UseItemLayer: no profile of the player; the relocation keeps its coordinates");
    } else if (goodsId == 24102) {
        WorldMapNetModule::GetSharedInstance()->CTS_ReqRandomSetPlayerPos();
    } else if (goodsId >= 24105 && goodsId <= 24108) {
        // Without a target nothing is sent, and the item does not fall through to the general use
        // requests either.
        if (spyTargetId != 0) net->CTS_SpyBattleInfo(goodsId, spyTargetId);
    } else if (LocalDataManage::GetIntance()->getGoodsUse(goodsId) == 1) {
        net->CTS_UsePropertyAbatch(goodsId, quantity);
    } else {
        net->CTS_UsePropertyFrom(goodsId, popupZOrder);
    }
}

// Removal is handed to the exit animation as a callback instead of being done here, so the popup
// is still in place while the animation runs.
void UseItemLayer::closeCallBack(engine::Object* /*sender*/) {
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&UseItemLayer::disappear));
}

void UseItemLayer::disappear() {
    removeFromParentAndCleanup(true);
}

// The flag makes repeated calls harmless: only the first starts a move. The target is 0.8 of the
// window height, so in a window 400 high the popup goes from its centred 200 up to 320.
void UseItemLayer::showUpKeyBoard() {
    if (keyboardUp) return;
    keyboardUp = true;
    const engine::Size win = engine::Director::shared()->getWinSize();
    runAction(engine::MoveTo::create(0.3f, Point(win.width / 2, win.height * 0.8f)));
}

// Does nothing unless showUpKeyBoard raised the popup, so buyBtnCallBack can call it on each press
// without starting a needless move.
void UseItemLayer::dismissKeyBoard() {
    if (!keyboardUp) return;
    keyboardUp = false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    runAction(engine::MoveTo::create(0.3f, Point(win.width / 2, win.height / 2)));
}
