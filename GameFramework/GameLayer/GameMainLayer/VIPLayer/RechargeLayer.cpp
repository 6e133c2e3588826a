/*
 * Builds a screen of two rows of package buttons and turns a press into either a confirmed
 * exchange request or a store purchase. The path starts in initView, which registers the screen as
 * the data manager's delegate, builds the slots in initData and lets loadGold show and fill them.
 * Lists that arrive later come in through the two Complete callbacks and end in the same fill
 * method. The button tags written there carry the package id to btnRechargePressed, which keeps it
 * in m_selectedRechargeId for the steps that follow. The pay type decides which gold slots are
 * shown and is passed on with each store purchase.
 */
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"

#include <cstdio>
#include <string>

#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/MarketAPI.h"

using engine::Point;

namespace {

constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr const char* kFont = "Times New Roman";
constexpr const char* kPayTypeKey = "lastPayType";
const engine::Color3B kTitleColour(204, 205, 153);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
constexpr int kExchange = 0;
constexpr int kStoreGold = 1;
constexpr float kSlotStep = 70;
constexpr float kFirstSlotX = 65;
constexpr float kSilverRowY = 205;
constexpr float kGoldRowY = 100;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

CMoreMoneyDataManage* moneyData() {
    return GeneralDataManage::GetIntance()->GetMoreMoneyDataManage();
}

void busyOn() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

// Creates a centred label in a 68 x 16 box and adds it to the parent. The anchor is the middle, so
// `at` is the centre of the text and a longer or shorter string stays centred over its slot.
CCLabelTTFAutoResize* label(engine::Node* parent, const char* text, float size, const engine::Color3B& colour,
                            const Point& at, int z = 1) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create(text, engine::Size(68, 16), engine::TextAlignment::Center, kFont, size, true);
    made->setAnchorPoint(Point(0.5f, 0.5f));
    made->setPosition(at);
    made->setColor(colour);
    parent->addChild(made, z);
    return made;
}

// Decides only whether the pay widgets are visible. The stored pay type is still read and used on
// these channels.
bool hidesPayChoice(int market) {
    return market == 503 || market == 522 || market == 523 || market == 524;
}

} // namespace

// The delegate is cleared only while it still points to this object, so a screen that has
// registered itself since then stays connected. removeview does the same on the normal way out;
// this covers a destruction that did not pass through it.
RechargeLayer::~RechargeLayer() {
    if (CMoreMoneyDataManage* data = moneyData())
        if (data->delegate == this) data->delegate = nullptr;
}

bool RechargeLayer::init() {
    if (!Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);
    initView();
    return true;
}

void RechargeLayer::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

// The targeted registration swallows touches, and ccTouchBegan in the header accepts every one,
// which together keep touches from reaching what lies behind the screen.
void RechargeLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, true);
}

void RechargeLayer::initView() {
    CMoreMoneyDataManage* data = moneyData();
    // The pending flag is read before the new request below goes out, so the indicator reflects
    // whether a list was already awaited when the screen opened. GetRechargeInfoListComplete takes
    // it down again.
    if (data && data->listPending) busyOn();
    MoremoneyNetManage* net = MoremoneyNetManage::GetsharedInstance();
    net->IntoDealNetCommand();
    if (data) {
        // The delegate is set before the list is asked for, so that even an answer arriving at
        // once finds this screen.
        data->delegate = this;
        data->InitRechargeInfoList();
    }
    net->SetDataManagerPointer(data);

    engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName(
        "Image_General/stretchImage/image_back4.png");
    frame->setContentSize(engine::Size(480, 290));
    frame->setAnchorPoint(Point(0.5f, 0.5f));
    frame->setPosition(240, 160);
    addChild(frame);

    m_title = CCLabelTTFAutoResize::create(localized("金币兑换"), engine::Size(150, 20), engine::TextAlignment::Center,
                                           kFont, 12, true);
    m_title->setColor(kTitleColour);
    m_title->setAnchorPoint(Point(0.5f, 1));
    m_title->setPosition(240, 298);
    addChild(m_title, 1);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&RechargeLayer::closeBtnPressed));
    close->setAnchorPoint(Point(1, 1));
    close->setPosition(478, 303);
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 2);

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setScaleX(450.0f / 40.0f);
    line->setPosition(240, 152);
    addChild(line);

    // Makes one pay toggle at the given x. The tag matters: btnFunction1 tells the two channels
    // apart by it alone.
    const auto toggle = [this](int tag, float x) {
        SelectedButton* button = SelectedButton::buttonWithTitle(
            engine::Size(30, 25), nullptr, 12, this, engine::menuSelector(&RechargeLayer::btnFunction1), kBlack, kFont);
        button->setTag(tag);
        button->setPosition(x, 30);
        addChild(button, 2);
        return button;
    };
    m_mopayLabel = CCLabelTTFAutoResize::create("mopay", engine::Size(80, 20), engine::TextAlignment::Right, kFont, 16);
    m_mopayLabel->setColor(kBlack);
    m_mopayLabel->setPosition(120, 30);
    addChild(m_mopayLabel, 1);
    m_mopay = toggle(kMopayTag, 170);
    m_googleLabel = CCLabelTTFAutoResize::create(localized("googleplay"), engine::Size(100, 20),
                                                 engine::TextAlignment::Right, kFont, 16);
    m_googleLabel->setColor(kBlack);
    m_googleLabel->setPosition(280, 30);
    addChild(m_googleLabel, 1);
    m_googlePlay = toggle(kGooglePlayTag, 340);

    // The widgets are hidden rather than left out, so the code below and getPayToggle can use them
    // without null checks.
    if (hidesPayChoice(MarketAPI::GetSharedInstance()->getMarketType())) {
        m_mopayLabel->setVisible(false);
        m_googleLabel->setVisible(false);
        m_mopay->setVisible(false);
        m_googlePlay->setVisible(false);
    }

    // A missing key reads as 0: the "mopay" channel.
    engine::Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    m_payType = settings ? settings->valueForKey(kPayTypeKey)->intValue() : 0;
    // Any stored value other than 0 or 1 selects neither toggle and leaves m_selectedPayButton
    // null, which btnFunction1 allows for. loadGold then treats the value like 1, because it only
    // compares with 0.
    if (m_payType == 1) {
        m_googlePlay->selected();
        m_selectedPayButton = m_googlePlay;
    } else if (m_payType == 0) {
        m_mopay->selected();
        m_selectedPayButton = m_mopay;
    }

    // The order is fixed: loadGold reads m_payType and dereferences the widgets of the slots, so
    // both must be ready before it runs.
    initData();
    loadGold();
}

// Slots below kGoldSlot form the upper row and the rest the lower one, each with its own column
// count from 0. Slot 7, for example, is column 1 of the gold row: x = 65 + 70 * 1 = 135, y = 100,
// picture "recharge_Gold_2.png". No package is tied to a slot yet; fill does that by setting the
// tag.
void RechargeLayer::initData() {
    // One menu at the origin holds all the picture buttons, so their positions are in the same
    // coordinates as the labels, which are added to the layer itself at a higher z.
    engine::Menu* pictures = engine::Menu::create();
    pictures->setPosition(0, 0);
    addChild(pictures, 1);
    for (int i = 0; i < kSlotCount; ++i) {
        const bool gold = i >= kGoldSlot;
        const int column = gold ? i - kGoldSlot : i;
        const float x = kFirstSlotX + kSlotStep * static_cast<float>(column);
        const float y = gold ? kGoldRowY : kSilverRowY;
        char picture[32];
        std::snprintf(picture, sizeof picture, gold ? "recharge_Gold_%d.png" : "recharge_Ag_%d.png", column + 1);
        Slot& slot = m_slots[i];
        slot.picture = CCMenuItemButton::itemFromFrame(picture, picture, nullptr, this,
                                                       engine::menuSelector(&RechargeLayer::btnRechargePressed));
        slot.picture->setAnchorPoint(Point(0.5f, 0.5f));
        slot.picture->setPosition(x, y);
        pictures->addChild(slot.picture);
        slot.amount = label(this, "", 12, kWhite, Point(x, y + 22), 2);
        slot.discount = label(this, "", 8, kWhite, Point(x, y - 14), 2);
        slot.price = label(this, "", 12, kTitleColour, Point(x, y - 38), 2);
        // The coin stands to the left of the price, because a silver package is priced in game
        // gold. showSlot does not touch it; it is called with false only for slots above
        // kGoldSlot, which have no coin.
        if (!gold) {
            slot.coin = engine::Sprite::createWithSpriteFrameName("goldMoney.png");
            slot.coin->setPosition(x - 24, y - 38);
            addChild(slot.coin, 2);
        }
    }
}

// Switches the picture and its three labels together. The index is not checked here, so callers
// must stay within 0 to kSlotCount - 1.
void RechargeLayer::showSlot(int index, bool shown) {
    Slot& slot = m_slots[index];
    slot.picture->setVisible(shown);
    slot.discount->setVisible(shown);
    slot.price->setVisible(shown);
    slot.amount->setVisible(shown);
}

// With pay type 0, slots 7 to 11 are hidden and slots 0 to 6 keep their state. With any other
// value the first loop shows 7 to 11 and the second one 0 to 6. It runs when the screen opens and
// after each change of the pay channel.
void RechargeLayer::loadGold() {
    for (int i = kGoldSlot + 1; i < kSlotCount; ++i)
        showSlot(i, m_payType != 0);
    if (m_payType != 0)
        for (int i = 0; i <= kGoldSlot; ++i)
            showSlot(i, true);
    CMoreMoneyDataManage* data = moneyData();
    // While the first list is still pending nothing is filled; GetRechargeInfoListComplete does it
    // when the answer comes.
    if (data && !data->listPending) refreshGoldView(data->GetRechargeInfoList());
}

// Filling without reveal leaves the visibility as loadGold set it.
void RechargeLayer::refreshGoldView(const std::map<int, RechargeInfo*>& list) {
    fill(list, false);
}

// Deals the packages out to the slots with one running counter per type. Since std::map iterates
// in key order, entries of type 0, 1, 0 land in slots 0, 6 and 1. Null entries, other types and
// packages beyond the sixth of a type get no slot and are skipped.
void RechargeLayer::fill(const std::map<int, RechargeInfo*>& list, bool reveal) {
    CMoreMoneyDataManage* data = moneyData();
    int silver = 0;
    int gold = kGoldSlot;
    for (const auto& entry : list) {
        const RechargeInfo* info = entry.second;
        if (!info) continue;
        int slot = -1;
        if (info->type == kExchange && silver < kGoldSlot)
            slot = silver++;
        else if (info->type == kStoreGold && gold < kSlotCount)
            slot = gold++;
        if (slot < 0) continue;
        SetRechargeTypeNeedMoneyTargetMoney(slot, info->price, info->amount);
        // This tag is the only link from a button to its package. It must be renewed with the
        // texts, or a press would act on a different package from the one displayed.
        m_slots[slot].picture->setTag(info->id);
        const bool discounted = data && data->IsDiscountRecharge(info->id);
        std::string discount;
        if (discounted) {
            // The discount is a fraction: 0.5 gives 50, which the format turns into the localized
            // prefix followed by "50%".
            const int percent = IntegerPart(static_cast<double>(data->GetRechargeDiscount(info->id)) * 100.0);
            discount = CheckedFormat("%s%d%%", {localized("多送"), percent});
        }
        // Set even when there is no discount, since the empty string removes the text of an
        // earlier fill.
        m_slots[slot].discount->setString(discount);
        if (reveal) {
            m_slots[slot].picture->setVisible(true);
            if (discounted && slot < kGoldSlot) m_slots[slot].discount->setVisible(true);
        }
    }
}

void RechargeLayer::SetRechargeTypeNeedMoneyTargetMoney(int slot, float price, float amount) {
    if (slot < 0 || slot >= kSlotCount) return;
    // The "%.f" format prints no decimals, so the amount appears as a whole number.
    m_slots[slot].amount->setString(CheckedFormat("%.f", {amount}));
    if (slot >= kGoldSlot) {
        // For gold packages the configured money unit is itself the format string that takes the
        // price, so it needs a placeholder fitting a float. Silver prices are plain whole numbers
        // beside the coin.
        const std::string unit = MarketConfigData::GetSharedInstance()->getGameMoneyUnit();
        m_slots[slot].price->setString(CheckedFormat(unit, {price}));
    } else {
        m_slots[slot].price->setString(CheckedFormat("%.f", {price}));
    }
}

// Only starts the exit animation; the real closing is in removeview, passed along as its callback.
void RechargeLayer::closeBtnPressed(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    LayerExitAnimation(this, engine::callfuncSelector(&RechargeLayer::removeview));
}

void RechargeLayer::removeview() {
    // The delegate is dropped before closeLayer, while this object is certainly still alive, so
    // that no later answer is delivered to a closed screen.
    if (CMoreMoneyDataManage* data = moneyData())
        if (data->delegate == this) data->delegate = nullptr;
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

// Makes the pressed toggle the current one, then redraws and saves. The previous toggle is
// unselected only if it is a different one, so pressing the current toggle again does not clear
// it.
void RechargeLayer::btnFunction1(engine::Object* toggle) {
    auto* pressed = dynamic_cast<SelectedButton*>(toggle);
    if (!pressed) return;
    if (m_selectedPayButton && m_selectedPayButton != pressed) m_selectedPayButton->unselected();
    m_selectedPayButton = pressed;
    if (pressed->getTag() == kGooglePlayTag)
        m_payType = 1;
    else if (pressed->getTag() == kMopayTag)
        m_payType = 0;
    // Must follow the assignment of m_payType, which loadGold reads to choose the visible gold
    // slots.
    loadGold();
    GameRecordModule* record = GameRecordModule::SharedIntance();
    if (engine::Dictionary* settings = record->getGameSettings()) {
        // Stored as text, "0" or "1"; initView reads it back with intValue at the next opening.
        settings->setObject(engine::String::create(std::to_string(m_payType)), kPayTypeKey);
        record->saveGameSettings();
    }
}

void RechargeLayer::btnRechargePressed(engine::Object* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    if (!node) return;
    playWAV(kClickSound);
    CMoreMoneyDataManage* data = moneyData();
    // With no data manager info stays null and the method returns, so data can be used below
    // without another check.
    const RechargeInfo* info = data ? data->GetRechargeInfo(node->getTag()) : nullptr;
    if (!info) return;
    if (info->type == kExchange) {
        CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
        if (data->IsEnoughToExchange(info->id)) {
            // The id is kept in a member because the confirmation calls back later with nothing
            // but a sender. When the gold does not suffice, the earlier id is left alone and the
            // alert has no follow-up step.
            m_selectedRechargeId = info->id;
            alert->MessageTitleType(localized("确认充值?"), AlertTypeConfirmCancel);
            alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&RechargeLayer::RechargeSure), nullptr);
        } else {
            alert->MessageTitleType(localized("金币不足,请充值!"), AlertTypeConfirm);
        }
    } else if (info->type == kStoreGold) {
        // A store package skips the alert here; the id must be set first, since
        // GotoRechargeGoldMoney reads it from the member.
        m_selectedRechargeId = info->id;
        GotoRecharge();
    }
}

// Looks the package up again by id instead of relying on a pointer kept from the press, as the
// list may have changed while the alert was open. If the package is gone, nothing is sent.
void RechargeLayer::RechargeSure(engine::Object* /*sender*/) {
    CMoreMoneyDataManage* data = moneyData();
    const RechargeInfo* info = data ? data->GetRechargeInfo(m_selectedRechargeId) : nullptr;
    if (!info) return;
    if (info->type == kExchange) {
        busyOn();
        MoremoneyNetManage::GetsharedInstance()->Recharge(info->id);
    } else if (info->type == kStoreGold) {
        GotoRechargeGoldMoney();
    }
}

void RechargeLayer::GotoRecharge() {
    GotoRechargeGoldMoney();
}

// Hands the chosen package id and pay type to the shell. Within this class the busy indicator
// started here is stopped by the two list callbacks below.
void RechargeLayer::GotoRechargeGoldMoney() {
    busyOn();
    MarketAPI::GetSharedInstance()->rechargeMoney(m_selectedRechargeId, m_payType);
}

void RechargeLayer::GetRechargeInfoListComplete(unsigned char error) {
    // Stopped before the error is looked at, so a failed answer also ends the waiting; the slots
    // then keep what they showed.
    CustomIndicator::sharedInstance()->StopRunning();
    if (error != 0) return;
    if (CMoreMoneyDataManage* data = moneyData()) fill(data->GetRechargeInfoList(), false);
}

void RechargeLayer::GetRechargeInfoExtListComplete(unsigned char error) {
    CustomIndicator::sharedInstance()->StopRunning();
    if (error != 0) return;
    // The extended list is filled with reveal, so each filled slot's picture becomes visible
    // again, and in the silver row a discount label too.
    if (CMoreMoneyDataManage* data = moneyData()) fill(data->GetRechargeInfoExtList(), true);
}
