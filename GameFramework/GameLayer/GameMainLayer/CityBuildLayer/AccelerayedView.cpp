/*
 * Lays out the popup's price rows and payment buttons once, then prices them for the timer it is
 * given. initView builds the widgets and the default choices; setDataForTimeStruct stores the
 * timer's key, works out the prices and, for wall defences, fills in the silver parts. A quest
 * comes in through SetSpeedID, which wraps it in the popup's own record and then takes the same
 * path. The row and payment buttons store the choice and its cost, and accelerayButtonPressed
 * looks the timer up again, checks that cost against the balance and sends the request for the
 * timer's kind. These paths end in close, which gives the quest lists their touches back.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"

#include <string>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using main_view::localized;

namespace {

using city_build::kClickSound;
using city_build::kFont;
const engine::Color3B kTitleColour(204, 205, 153);
const engine::Color4B kClear(0, 0, 0, 0);
// Money kinds of the payments: gold, vouchers, silver.
constexpr int kMoneyKinds[3] = {6, 1, 0};
constexpr int kQuestMoneyKind = 6;
constexpr int kQuestPriceFactor = 3;
// Silver: the gold price × 15000 ÷ (1 + the research's bonus 5268 in percent ÷ 100).
constexpr float kSilverPerGold = 15000;
constexpr int kSilverTechnicGroup = 11100;
constexpr int kSilverTechnic = 11006;
constexpr int kSilverBonus = 5268;
constexpr int kGuideSteps[] = {19, 29};
constexpr int kQuestScreenTag = kTagDoQuestView;

CCPlayerSceneData* city() {
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
}

// The integer part of a balance (the hub's money of the kind).
int balance(int moneyKind) {
    TaskDataProvideModule* money = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    return money ? IntegerPart(money->GetMoney(moneyKind)) : 0;
}

void refuse(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), AlertTypeConfirm);
}

// Anchored at the middle of its left edge, so the positions given in initView are where the text
// begins, not its centre. The label is not added to the layer here; the caller does that.
CCLabelTTFAutoResize* blackLabel(const engine::Size& box) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create("", box, engine::TextAlignment::Left, kFont, 12);
    label->setColor(engine::colors::black());
    label->setAnchorPoint(engine::Point(0, 0.5f));
    return label;
}

std::string wholeNumber(double value) {
    return CheckedFormat("%.f", {value});
}

} // namespace

// Nothing is deleted by hand: the widget pointers refer to nodes in the layer's own tree, which
// the tree releases.
AccelerayedView::~AccelerayedView() = default;

// setView runs here before a timer is known, so the labels first show a price and a time made from
// zeros; setDataForTimeStruct fills them again with the real ones.
bool AccelerayedView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    setView();
    return true;
}

void AccelerayedView::initView() {
    city_build::CentreInWindow(this);
    setTouchEnabled(true);
    city_build::AddPopupFrame(this, "加速建造", engine::Point(188, 260));

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&AccelerayedView::closeButtonPressed));
    m_close->setAnchorPoint(engine::Point(0, 1));
    m_close->setPosition(370, 260);
    m_accelerate =
        city_build::TitledButton("加速", this, engine::menuSelector(&AccelerayedView::accelerayButtonPressed));
    m_accelerate->setAnchorPoint(engine::Point(0, 1));
    m_accelerate->setPosition(280, 100);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_close, m_accelerate, nullptr);
    menu->setPosition(0, 0);
    addChild(menu);

    const char* payIcons[3] = {"goldMoney.png", "volumeMoney.png", "gameMoney.png"};
    const float payX[3] = {133, 189, 255};
    SelectedButton* payButtons[3] = {};
    engine::Sprite* payIconSprites[3] = {};
    // The loop index is at once the payment kind, the index into the icon and position arrays and
    // the button's tag. moneyRadioButtonPressed reads the tag back as the payment kind, so the
    // order of the arrays cannot change alone.
    for (int kind = 0; kind < 3; ++kind) {
        SelectedButton* button = SelectedButton::buttonWithTitle(
            engine::Size(55, 25), nullptr, 12, this, engine::menuSelector(&AccelerayedView::moneyRadioButtonPressed),
            kTitleColour, kFont);
        button->setBackgroundColor(kClear);
        button->setTag(kind);
        button->setPosition(payX[kind], 100);
        addChild(button);
        payButtons[kind] = button;
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(payIcons[kind]);
        icon->setPosition(payX[kind] + 5, 100);
        addChild(icon);
        payIconSprites[kind] = icon;
    }
    m_goldPayButton = payButtons[kPayGold];
    m_voucherPayButton = payButtons[kPayVouchers];
    m_silverPayButton = payButtons[kPaySilver];
    m_voucherIcon = payIconSprites[kPayVouchers];
    m_silverIcon = payIconSprites[kPaySilver];

    m_remainingLabel = blackLabel(engine::Size(220, 20));
    m_remainingLabel->setPosition(engine::Point(110, 80));
    addChild(m_remainingLabel);

    for (int row = 0; row < kRowCount; ++row) {
        // Rows are 30 points apart from the top: 214, 184, 154 and 124. Each rule lies 14 points
        // under its row, the last at 110, just above the payment buttons at 100.
        const float y = 214.0f - 30.0f * row;
        engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
        line->setScaleX(11.6f);
        line->setPosition(240, 200.0f - 30.0f * row);
        addChild(line);

        SelectedButton* button = SelectedButton::buttonWithTitle(
            engine::Size(130, 23), row == 0 ? localized("现在完成") : "", 10, this,
            engine::menuSelector(&AccelerayedView::radioButtonPressed), engine::colors::black(), kFont);
        button->setBackgroundColor(kClear);
        // radioButtonPressed takes the tag as the row number, which is later sent as the speed-up
        // option.
        button->setTag(row);
        button->setPosition(170, y);
        addChild(button);
        m_rowButtons[row] = button;

        engine::Sprite* gold = engine::Sprite::createWithSpriteFrameName("goldMoney.png");
        gold->setPosition(265, y);
        addChild(gold);
        m_rowVoucherIcons[row] = engine::Sprite::createWithSpriteFrameName("volumeMoney.png");
        m_rowVoucherIcons[row]->setPosition(280, y);
        addChild(m_rowVoucherIcons[row]);
        m_goldLabels[row] = blackLabel(engine::Size(130, 20));
        m_goldLabels[row]->setPosition(engine::Point(300, y));
        addChild(m_goldLabels[row]);
        m_rowSilverIcons[row] = engine::Sprite::createWithSpriteFrameName("gameMoney.png");
        m_rowSilverIcons[row]->setPosition(330, y);
        addChild(m_rowSilverIcons[row]);
        m_silverLabels[row] = blackLabel(engine::Size(130, 20));
        m_silverLabels[row]->setPosition(engine::Point(340, y));
        addChild(m_silverLabels[row]);
    }

    // The fields are set beside the marked buttons so that the popup starts with a complete
    // choice, finish now paid in gold, and accelerating works before a row or payment is touched.
    m_goldPayButton->selected();
    m_selectedPayButton = m_goldPayButton;
    m_payKind = kPayGold;
    m_rowButtons[0]->selected();
    m_selectedRowButton = m_rowButtons[0];
    m_row = 0;
    // A factor of 0 means no silver price is known, and silverPrice then gives 0 instead of
    // dividing by it.
    m_silverFactor = 0;
    setQuestListsTouchable(false);
}

// Expects m_intCostMoney to be the untripled price, since it applies the quest factor itself. With
// a base price of 4 a quest's first row shows 12; were m_intCostMoney already 12, it would show
// 36.
void AccelerayedView::setView() {
    const int factor = isQuest() ? kQuestPriceFactor : 1;
    m_rowButtons[0]->setTitleString(localized("现在完成"));
    m_goldLabels[0]->setString(wholeNumber(static_cast<double>(m_intCostMoney) * factor));
    m_rowButtons[1]->setTitleString(CheckedFormat(localized("加速%.f分钟"), {SpeedValue[1][0]}).c_str());
    // The first column of SpeedValue is in minutes, so the two longer rows divide by 60 for their
    // hour texts: a value of 120 would read as 2 hours. The second column is the gold price.
    m_rowButtons[2]->setTitleString(CheckedFormat(localized("加速%.f小时"), {SpeedValue[2][0] / 60}).c_str());
    m_rowButtons[3]->setTitleString(CheckedFormat(localized("加速%.f小时"), {SpeedValue[3][0] / 60}).c_str());
    for (int row = 1; row < kRowCount; ++row)
        m_goldLabels[row]->setString(wholeNumber(SpeedValue[row][1] * factor));
    m_remainingLabel->setString(std::string(localized("剩余时间")) + ":" + ConvertSecondToTime(m_remaining));
}

// Can be called again with another timer: the key, the prices and the silver parts are all set
// anew, but the selected row and payment stay. The price stored is that of finish now, which
// matches the row initView selects.
void AccelerayedView::setDataForTimeStruct(TimeStruct* timer) {
    if (!timer) {
        engine::log("AccelerayedView: no timer to speed up");
        return;
    }
    m_key = TimeStructKey::Of(timer);
    m_keyLevel = timer->level;
    m_keyCount = timer->count;
    m_hasTimer = true;
    m_remaining = timer->remaining;
    // Pricing takes the seconds by reference and may change them, so it works on a copy and
    // m_remaining keeps the timer's value.
    int seconds = m_remaining;
    m_intCostMoney = GetSpeedUpTimeToMoney(0, seconds);
    setView();
    // The silver parts are created visible, so they are hidden for every kind of timer first and
    // shown again only for a wall defence whose research is learnt.
    ShowGameMoneyView(false);
    if (m_key.kind == TimeType_WallDefence) {
        const TechnicClass technic(kSilverTechnicGroup, kSilverTechnic);
        const int level = city()->GetTechnicInfoLevel(&technic);
        BuildKey row;
        row.id = kSilverTechnic;
        row.level = level;
        // The bonus is a percentage on top of 100: a property of 50 gives a factor of 1.5, and a
        // gold price of 3 then costs 3 × 15000 ÷ 1.5 = 30000 silver. The factor must be set before
        // silverPrice and initGameMCostData, which both divide by it.
        m_silverFactor = (LocalDataManage::GetIntance()->GetSingleProperty(&row, kSilverBonus) + 100) / 100.0f;
        m_silverCost = silverPrice(m_intCostMoney);
        initGameMCostData();
        if (level > 0) ShowGameMoneyView(true);
    }
    // Tripled only now, after setView has used the untripled price for the label. From here on
    // m_intCostMoney is the amount that the balance check compares.
    if (isQuest()) m_intCostMoney = kQuestPriceFactor * GetSpeedUpTimeToMoney(0, seconds);
}

// Call it after init, since it hides widgets that initView creates. The record is reset first so
// that nothing of an earlier quest stays in it, and without a quest manager its remaining time is
// 0.
void AccelerayedView::SetSpeedID(int questId) {
    m_voucherIcon->setVisible(false);
    for (engine::Sprite* icon : m_rowVoucherIcons)
        icon->setVisible(false);
    m_voucherPayButton->setVisible(false);
    // Besides being hidden, the button is moved far off the screen, so no touch point can fall on
    // it and gold stays the only payment.
    m_voucherPayButton->setPosition(-9520, 10000);
    m_questTimer = TimeStruct();
    m_questTimer.kind = TimeType_MonarchQuest;
    m_questTimer.firstId = questId;
    CQuestManager* quests = GeneralDataManage::GetIntance()->GetQuestDataManage();
    m_questTimer.remaining = quests ? quests->GetMonarchQuestTime(questId) : 0;
    setDataForTimeStruct(&m_questTimer);
}

float AccelerayedView::silverPrice(int goldPrice) const {
    return m_silverFactor > 0 ? goldPrice * kSilverPerGold / m_silverFactor : 0;
}

// Row 0 is priced from the seconds left, the others from their fixed gold prices cut to whole
// numbers. It shows zeros while the silver factor is 0.
void AccelerayedView::initGameMCostData() {
    int seconds = m_remaining;
    m_silverLabels[0]->setString(CheckedFormat("%.0f", {silverPrice(GetSpeedUpTimeToMoney(0, seconds))}));
    for (int row = 1; row < kRowCount; ++row)
        m_silverLabels[row]->setString(CheckedFormat("%.0f", {silverPrice(static_cast<int>(SpeedValue[row][1]))}));
}

void AccelerayedView::ShowGameMoneyView(bool shown) {
    for (int row = 0; row < kRowCount; ++row) {
        m_rowSilverIcons[row]->setVisible(shown);
        m_silverLabels[row]->setVisible(shown);
    }
    m_silverPayButton->setVisible(shown);
    m_silverIcon->setVisible(shown);
}

// The quest is answered before the model is searched, as its record belongs to the popup. For the
// others the key alone is not enough: a level or count that differs means another job has taken
// the same place, and that one must not be sped up by mistake.
TimeStruct* AccelerayedView::currentTimer() {
    if (!m_hasTimer) return nullptr;
    if (isQuest()) return &m_questTimer;
    TimeStruct* timer = m_key.Find(city());
    return timer && timer->level == m_keyLevel && timer->count == m_keyCount ? timer : nullptr;
}

int AccelerayedView::rowPrice(int row, int& seconds) const {
    const int price = GetSpeedUpTimeToMoney(row, seconds);
    return isQuest() ? kQuestPriceFactor * price : price;
}

SelectedButton* AccelerayedView::getRowButton(int row) const {
    return row >= 0 && row < kRowCount ? m_rowButtons[row] : nullptr;
}

SelectedButton* AccelerayedView::getPaymentButton(int kind) const {
    switch (kind) {
    case kPayGold:
        return m_goldPayButton;
    case kPayVouchers:
        return m_voucherPayButton;
    case kPaySilver:
        return m_silverPayButton;
    default:
        return nullptr;
    }
}

CCLabelTTFAutoResize* AccelerayedView::getGoldPriceLabel(int row) const {
    return row >= 0 && row < kRowCount ? m_goldLabels[row] : nullptr;
}

CCLabelTTFAutoResize* AccelerayedView::getSilverPriceLabel(int row) const {
    return row >= 0 && row < kRowCount ? m_silverLabels[row] : nullptr;
}

void AccelerayedView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool AccelerayedView::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

// Only the button chosen before is unmarked; pressing the chosen one again leaves its mark but
// prices the row afresh.
void AccelerayedView::radioButtonPressed(engine::Object* sender) {
    auto* button = dynamic_cast<SelectedButton*>(sender);
    if (!button) return;
    playWAV(kClickSound);
    if (m_selectedRowButton && m_selectedRowButton != button) m_selectedRowButton->unselected();
    m_selectedRowButton = button;
    m_row = button->getTag();
    // Choosing one of the fixed rows overwrites m_remaining with that row's time, so finish now
    // has to read the seconds from the timer again.
    if (m_row == 0) {
        TimeStruct* timer = currentTimer();
        if (!timer) {
            engine::log("AccelerayedView: the timer has ended; the popup closes");
            // Calls close directly because the click sound has already been played above. The
            // popup may be gone after it, so the method returns at once.
            close();
            return;
        }
        m_remaining = timer->remaining;
    }
    m_intCostMoney = rowPrice(m_row, m_remaining);
    if (m_key.kind == TimeType_WallDefence) m_silverCost = silverPrice(m_intCostMoney);
}

// No price is worked out here: gold and vouchers share m_intCostMoney, and silver has its own
// m_silverCost, which is kept up to date with the row.
void AccelerayedView::moneyRadioButtonPressed(engine::Object* sender) {
    auto* button = dynamic_cast<SelectedButton*>(sender);
    if (!button) return;
    if (m_selectedPayButton && m_selectedPayButton != button) m_selectedPayButton->unselected();
    m_selectedPayButton = button;
    m_payKind = button->getTag();
}

// The timer is looked up before the balance checks, so a finished one closes the popup rather than
// raising an alert about money. A refused payment leaves the popup open for another choice, and a
// price equal to the balance is accepted.
void AccelerayedView::accelerayButtonPressed(engine::Object*) {
    engine::log("m_intCostMoney:%d", m_intCostMoney);
    TimeStruct* timer = currentTimer();
    if (!timer) {
        engine::log("AccelerayedView: the timer has ended; nothing is sent");
        closeButtonPressed(nullptr);
        return;
    }
    if (m_payKind == kPayGold && m_intCostMoney > balance(kMoneyKinds[kPayGold])) {
        refuse("金币不足,请充值.");
        return;
    }
    if (m_payKind == kPayVouchers && m_intCostMoney > balance(kMoneyKinds[kPayVouchers])) {
        refuse("点券不足");
        return;
    }
    if (m_payKind == kPaySilver && m_silverCost > balance(kMoneyKinds[kPaySilver])) {
        refuse("银币不足");
        return;
    }
    // A payment kind outside 0 to 2 must not index the table, so it falls back to 6, the same
    // money kind as gold.
    const int moneyKind = m_payKind >= kPayGold && m_payKind <= kPaySilver ? kMoneyKinds[m_payKind] : 6;
    const SpeedUpType option = static_cast<SpeedUpType>(m_row);
    CityBuildingNetModule* net = CityBuildingNetModule::GetsharedInstance();
    switch (timer->kind) {
    case TimeType_Build: {
        const int cityIndex = CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex();
        // The building record is found by the current city and the timer's third id. If there is
        // none, no request goes out, yet the popup still closes below.
        if (BuildStruct* record = city()->GetCityBuildInfo(cityIndex, timer->thirdId))
            net->SpeedUpBuilding(record, option, moneyKind);
        break;
    }
    case TimeType_Research:
        net->SpeedUpStudy(option, moneyKind);
        break;
    case TimeType_WallDefence:
        net->SpeedUpBuildWallDefence(option, moneyKind);
        break;
    case TimeType_MonarchQuest: {
        CQuestManager* quests = GeneralDataManage::GetIntance()->GetQuestDataManage();
        const int quest = quests ? quests->GetCurrentRunMonarchQuest(0) : 0;
        // Started before the request and stopped here only if the request could not be made; after
        // a successful one the indicator is still running when this method ends.
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        if (!quests || !quests->SpeedupMonarchQuest(quest, m_row, kQuestMoneyKind))
            CustomIndicator::sharedInstance()->StopRunning();
        break;
    }
    default:
        break;
    }
    for (int step : kGuideSteps)
        NoviceGuide::canStartStep(step);
    closeButtonPressed(nullptr);
}

// Adds the click sound to close. accelerayButtonPressed plays none of its own, so its sound comes
// from here.
void AccelerayedView::closeButtonPressed(engine::Object*) {
    playWAV(kClickSound);
    close();
}

// Undoes what initView did to the quest lists, so the popup should leave the scene this way;
// otherwise they would stay untouchable. Removal comes last because it can release the popup,
// after which no member may be used.
void AccelerayedView::close() {
    setQuestListsTouchable(true);
    m_hasTimer = false;
    m_key = TimeStructKey();
    removeFromParentAndCleanup(true);
}

// The screen is looked up on every call instead of being kept, because it may open or close in
// between. When it is not open, or lacks one of the lists, there is simply nothing to switch.
void AccelerayedView::setQuestListsTouchable(bool touchable) {
    auto* quests = dynamic_cast<DoQuestView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kQuestScreenTag));
    if (!quests) return;
    if (engine::TableView* list = quests->getTableView()) list->setTouchEnabled(touchable);
    if (engine::ScrollView* detail = quests->getScrollView()) detail->setTouchEnabled(touchable);
}
