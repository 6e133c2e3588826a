/*
 * Lets the player pick a period and an amount of gold to invest, shows the return this would
 * bring, and starts the investment or collects from a running one. initView builds the widgets and
 * asks for the income data; initData needs those widgets and fills them from the data. The button
 * tags carry the real days and amounts, which the choice handlers copy into m_days and m_amount,
 * and SetData works out the figures from these two. During a running investment the same widgets
 * are locked and show its values.
 */
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldFieldView.h"

#include <string>
#include <utility>

#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeDataModule.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldEventParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kBlack(0, 0, 0);
constexpr int kMineBuilding = 1018;
// The store whose content StarButtonCallBack compares with the chosen amount.
constexpr int kGold = 6;
constexpr float kChoiceScale = 1.2f;
constexpr float kRunningScale = 1.1f;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// The whole format is localised, not just the word, so a translation may place the number
// elsewhere but must still take one integer.
std::string daysText(int days) {
    return CheckedFormat(localized("%d 天"), {days});
}

// The point is the left edge at half height, so labels of one row line up whatever their text. At
// z 3 they lie above the boxes (1) and the pictures (2).
CCLabelTTFAutoResize* textLabel(engine::Node* parent, const std::string& text, const Size& size, float fontSize,
                                const engine::Color3B& colour, const Point& at) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create(text.c_str(), size, engine::TextAlignment::Left, kFont, fontSize);
    made->setColor(colour);
    made->setAnchorPoint(Point(0, 0.5f));
    made->setPosition(at);
    parent->addChild(made, 3);
    return made;
}

engine::Sprite* goldPicture(engine::Node* parent, const Point& at, float scale) {
    engine::Sprite* gold = engine::Sprite::createWithSpriteFrameName("goldMoney.png");
    gold->setScale(scale);
    gold->setPosition(at);
    parent->addChild(gold, 3);
    return gold;
}

} // namespace

bool GoldFieldView::init() {
    if (!Layer::init()) return false;
    initView();
    playWAV(kClickSound);
    return true;
}

void GoldFieldView::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

void GoldFieldView::registerWithTouchDispatcher() {
    // Swallows the touches it claims, so handlers that come later do not get them; the tip bubble
    // at -129 still comes before it.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, true);
}

CCLabelTTFAutoResize* GoldFieldView::caption(const char* key, float x, float y) {
    return textLabel(this, localized(key), Size(70, 16), 11, kTextColour, Point(x, y));
}

void GoldFieldView::initView() {
    // Periods and amounts come with the income data, so the option labels below are created empty
    // and the start button disabled until initData runs.
    GoldIncomeNetModule::GetsharedInstance()->CTS_RequestGoldIncome();

    SetUpGoldEventScreen(this);

    LocalDataManage* names = LocalDataManage::GetIntance();
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(names->GetPropertyName(kMineBuilding).c_str(),
                                                               Size(150, 20), engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(240, 303);
    addChild(title, 3);

    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, the positions of its items are coordinates of the screen.
    menu->setPosition(0, 0);
    addChild(menu, 4);
    menu->addChild(GoldEventCloseButton(this, engine::menuSelector(&GoldFieldView::removeView)));

    // The boxes are left out when their picture is missing.
    for (const auto& box : {std::make_pair(76.0f, 245.0f), std::make_pair(150.0f, 110.0f)})
        if (DecoratedBox* frame = DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/backtop.png", 444,
                                                                     box.first)) {
            // Each pair is a height and a y: 76 high at 245 behind the picture and description,
            // 150 high at 110 behind the choices and figures.
            frame->setPosition(240, box.second);
            addChild(frame, 1);
        }

    engine::Sprite* building = engine::Sprite::createWithSpriteFrameName("build_1018.png");
    building->setPosition(55, 245);
    addChild(building, 2);
    const std::string describe = names->GetPropertyDescribe(kMineBuilding);
    const float height = GetStringHeight(describe, 255, 12) * 1.05f;
    CCLabelTTFAutoResize* text =
        CCLabelTTFAutoResize::create(describe.c_str(), Size(360, height), engine::TextAlignment::Left, kFont, 12);
    text->setColor(kTextColour);
    text->setAnchorPoint(Point(0, 0));
    engine::Layer* content = engine::Layer::create();
    content->setContentSize(Size(360, height));
    content->addChild(text);
    engine::ScrollView* scroll = engine::ScrollView::create(Size(360, 50), content);
    scroll->setDirection(engine::ScrollDirection::Vertical);
    // The same priority as the screen, whose swallowing handler would otherwise come before the
    // list.
    scroll->setTouchPriority(-128);
    // An offset of 50 - height brings the top of the text to the top of the 50 high view; the two
    // 17s raise it by 34 more. A height of 105 gives -21.
    scroll->setContentOffset(Point(0, 50 - height + 17 + 17));
    scroll->setPosition(100, 220);
    addChild(scroll, 2);

    caption("采矿工期:", 30, 165);
    caption("投资金额:", 30, 125);
    for (int i = 0; i < kOptions; ++i) {
        // Periods stand 70 apart and amounts 80 apart, so option 1 is at x 190 in the upper row
        // and at 200 in the lower.
        const float dayX = 120 + 70.0f * static_cast<float>(i);
        // The ring is a sprite of its own, so it stays in view when initData hides the button on
        // it.
        engine::Sprite* ring = engine::Sprite::createWithSpriteFrameName("login_rmp.png");
        ring->setPosition(dayX, 165);
        addChild(ring, 2);
        CCMenuItemButton* day = CCMenuItemButton::itemFromFrame(
            "exp_trans.png", "login_rmp2.png", "login_rmp2.png", this,
            engine::menuSelector(&GoldFieldView::chooseDaysButtonCallBack));
        day->setContentSize(Size(22, 22));
        day->setScale(kChoiceScale);
        day->setPosition(dayX, 165);
        // Only the position for now; initData replaces it with the number of days, which the
        // handler reads back.
        day->setTag(i);
        menu->addChild(day);
        m_dayButtons[i] = day;
        m_dayLabels[i] = textLabel(this, "", Size(50, 16), 11, kTextColour, Point(dayX + 15, 165));

        const float amountX = 120 + 80.0f * static_cast<float>(i);
        // Picture names count from 1: option 0 uses Gold_Field11.png, Gold_Field12.png and
        // Gold_Field13.png.
        const std::string n = std::to_string(i + 1);
        CCMenuItemButton* amount = CCMenuItemButton::itemFromFrame(
            ("Gold_Field" + n + "1.png").c_str(), ("Gold_Field" + n + "2.png").c_str(),
            ("Gold_Field" + n + "3.png").c_str(), this, engine::menuSelector(&GoldFieldView::chooseGoldAmountButtonCallBack));
        amount->setPosition(amountX, 125);
        amount->setTag(i);
        menu->addChild(amount);
        m_amountButtons[i] = amount;
        goldPicture(this, Point(amountX - 15, 125), 0.8f);
        m_amountLabels[i] = textLabel(this, "", Size(40, 16), 11, kBlack, Point(amountX - 5, 125));
    }

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setScaleX(18);
    line->setPosition(240, 100);
    addChild(line, 2);

    caption("收益率:", 30, 80);
    m_rate = textLabel(this, "", Size(50, 16), 11, kTextColour, Point(80, 80));
    caption("最终收益:", 130, 80);
    goldPicture(this, Point(190, 80), 1);
    m_income = textLabel(this, "", Size(50, 16), 11, kTextColour, Point(200, 80));
    caption("采矿工期:", 250, 80);
    m_period = textLabel(this, "", Size(50, 16), 11, kTextColour, Point(310, 80));
    caption("每日返还:", 360, 80);
    goldPicture(this, Point(420, 80), 1);
    m_daily = textLabel(this, "", Size(40, 16), 11, kTextColour, Point(430, 80));

    // m_status gathers the widgets that apply only to a running investment, so that initData can
    // show or hide them together.
    m_status.push_back(caption("已领金币:", 30, 50));
    m_status.push_back(goldPicture(this, Point(95, 50), 1));
    m_collected = textLabel(this, "", Size(50, 16), 11, kTextColour, Point(105, 50));
    m_status.push_back(m_collected);
    m_status.push_back(caption("剩余领取天数:", 160, 50));
    m_daysLeft = textLabel(this, "", Size(50, 16), 11, kTextColour, Point(240, 50));
    m_status.push_back(m_daysLeft);
    for (engine::Node* widget : m_status)
        widget->setVisible(false);

    m_start = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png", localized("开始"),
                                                      11, this, engine::menuSelector(&GoldFieldView::StarButtonCallBack),
                                                      kTextColour, kFont);
    m_start->setPosition(400, 50);
    m_start->setIsEnabled(false);
    menu->addChild(m_start);
}

// Can run again whenever the data change: it first undoes the locking and hiding of an earlier
// run, then assigns the options, then sets the running or the idle state. Without data it returns
// after the reset, with the start button and the figures left as they were.
void GoldFieldView::initData() {
    m_data = GeneralDataManage::GetIntance()->GetGoldIncomeDataPointer();
    m_rates.clear();
    m_amounts.clear();
    m_days = 0;
    m_amount = 0;
    for (int i = 0; i < kOptions; ++i) {
        m_dayButtons[i]->setVisible(true);
        m_dayButtons[i]->setIsEnabled(true);
        m_amountButtons[i]->setIsEnabled(true);
    }
    if (!m_data) return;
    m_rates = m_data->GetIncomeTypeMap();
    m_amounts = m_data->GetGoldInVec();
    int j = 0;
    // Buttons are filled in the map's order and options beyond kOptions are dropped. The first
    // period becomes the choice, and j ends as the number of buttons in use.
    for (const auto& rate : m_rates) {
        if (j >= kOptions) break;
        if (j == 0) m_days = rate.first;
        m_dayButtons[j]->setTag(rate.first);
        m_dayLabels[j]->setString(daysText(rate.first));
        ++j;
    }
    // Bounded by both counts, so with fewer amounts than buttons the rest keep their old tag and
    // label.
    for (int k = 0; k < kOptions && k < static_cast<int>(m_amounts.size()); ++k) {
        if (k == 0) m_amount = m_amounts[0];
        m_amountButtons[k]->setTag(m_amounts[k]);
        m_amountLabels[k]->setString(CheckedFormat("%d", {m_amounts[k]}));
    }

    const bool mining = m_data->GetInMinIng();
    for (engine::Node* widget : m_status)
        widget->setVisible(mining);
    if (mining) {
        m_start->setTitleString(localized("领取"));
        // Today's share can be collected once; after that the button stays disabled.
        m_start->setIsEnabled(!m_data->GetTodayIsGeted());
        // Replaces the default choice made above, so that SetData shows the figures of the running
        // investment.
        m_days = m_data->GetDayNo();
        m_amount = m_data->GetGoldIn();
        // A button without an option keeps its position as its tag, which may equal the running period: only
        // the offered ones can be the running one.
        for (int i = 0; i < kOptions; ++i) {
            CCMenuItemButton* day = m_dayButtons[i];
            day->setIsEnabled(false);
            const bool running = i < j && day->getTag() == m_days;
            if (running)
                day->selected();
            else
                day->unselected();
            // Only the running period stays visible; the amount buttons below all stay and differ
            // just in their selected look.
            day->setVisible(running);
            day->setScale(running ? kRunningScale : 1.0f);
        }
        const int offered = static_cast<int>(m_amounts.size());
        for (int k = 0; k < kOptions; ++k) {
            CCMenuItemButton* amount = m_amountButtons[k];
            amount->setIsEnabled(false);
            // The bound keeps a button without an offered amount from matching by its leftover
            // tag.
            if (k < offered && amount->getTag() == m_amount)
                amount->selected();
            else
                amount->unselected();
        }
        m_collected->setString(CheckedFormat("%d", {m_data->GetAlreadyGetGold()}));
        // Days left over the whole period, such as 3/7.
        m_daysLeft->setString(CheckedFormat("%d/%d", {m_data->GetLeftDay(), m_data->GetDayNo()}));
    } else {
        m_start->setIsEnabled(true);
        m_start->setTitleString(localized("开始采矿"));
        for (int i = 0; i < kOptions; ++i) {
            // Marks the first option in each row, matching the defaults that m_days and m_amount
            // received above.
            m_dayButtons[i]->setScale(kChoiceScale);
            if (i == 0)
                m_dayButtons[i]->selected();
            else
                m_dayButtons[i]->unselected();
            if (i == 0)
                m_amountButtons[i]->selected();
            else
                m_amountButtons[i]->unselected();
        }
    }
    // Comes last, because the running state may have changed both values it works from.
    SetData();
}

// Without data the rate and both sums stay 0 and are shown as such.
void GoldFieldView::SetData() {
    float rate = 0;
    float total = 0;
    float daily = 0;
    if (m_data) {
        rate = m_data->GetIncomeRateByDayno(m_days);
        m_data->GetFinalIncome(m_days, m_amount, total, daily);
    }
    // The rate is a fraction: 0.25 is shown as 25%, without decimals.
    m_rate->setString(CheckedFormat("%.0f%%", {static_cast<double>(rate) * 100}));
    m_period->setString(daysText(m_days));
    m_income->setString(CheckedFormat("%.0f", {total}));
    m_daily->setString(CheckedFormat("%.0f", {daily}));
}

void GoldFieldView::chooseDaysButtonCallBack(engine::Object* sender) {
    // The period of a running investment is fixed, so a press must not change the figures shown.
    if (m_data && m_data->GetInMinIng()) return;
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    if (!pressed) return;
    playWAV(kClickSound);
    m_days = pressed->getTag();
    // The buttons act as a radio group: all are cleared, then the pressed one is marked.
    for (CCMenuItemButton* day : m_dayButtons) {
        day->unselected();
        day->setScale(kChoiceScale);
    }
    pressed->setVisible(true);
    pressed->selected();
    SetData();
}

void GoldFieldView::chooseGoldAmountButtonCallBack(engine::Object* sender) {
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    if (!pressed) return;
    playWAV(kClickSound);
    // The tag is the amount of gold itself, set by initData, not the button's position.
    m_amount = pressed->getTag();
    for (CCMenuItemButton* amount : m_amountButtons)
        amount->unselected();
    pressed->selected();
    SetData();
}

// One button with two meanings: it collects while an investment runs and starts one otherwise. The
// test is the one by which initData chose its title.
void GoldFieldView::StarButtonCallBack(engine::Object*) {
    playWAV(kClickSound);
    if (m_data && m_data->GetInMinIng()) {
        GoldIncomeNetModule::GetsharedInstance()->CTS_GetGoldIncome();
        return;
    }
    TaskDataProvideModule* stores = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    // Fractions do not count: 999.8 in the store is 999, too little for 1000. A missing store
    // counts as no gold.
    const int gold = stores ? IntegerPart(stores->GetMoney(kGold)) : 0;
    if (m_amount > gold) {
        CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
        alert->MessageTitleType(localized("金币不足,请充值!"), AlertTypeConfirmCancel);
        // Confirming leads to MoreMoney; cancelling has no handler, so the choice on the screen
        // stays as it was.
        alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&GoldFieldView::MoreMoney), nullptr);
        return;
    }
    // Sends the current choice only; the widgets keep their state until initData runs again.
    GoldIncomeNetModule::GetsharedInstance()->CTS_StartGoldIncome(m_days, m_amount);
}

void GoldFieldView::MoreMoney(engine::Object*) {
    playWAV(kClickSound);
    // Passing this screen as the opener puts the recharge screen above it.
    OpenRechargeScreen(this);
}

void GoldFieldView::removeView(engine::Object*) {
    playWAV(kClickSound);
    // Closing takes two steps: the exit animation is given closeButtonCallBack, which does the
    // actual closing, so the screen is still there to be animated.
    LayerExitAnimation(this, engine::callfuncSelector(&GoldFieldView::closeButtonCallBack));
}

void GoldFieldView::closeButtonCallBack() {
    CloseGoldEventScreen(this);
}
