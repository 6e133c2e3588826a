/*
 * Shows the lord's head, level, action points, population, resources and money in a bar along the
 * window's top edge, with a touch area holding a longer text for each group. initView creates the
 * nodes; initData then fetches the data stores, reads the first values and adds the touch areas,
 * so the two must run in that order. The members hold the values last shown: Update reads the
 * stores again, compares, and rewrites only the labels and tips whose numbers differ, apart from
 * the action points, which it redraws on each call. The buttons and the action bar open other
 * screens through the main_view helpers.
 */
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainUpView.h"

#include <algorithm>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;
using main_view::localized;

namespace {

const Size kBarSize(480, 35.2f);
const engine::Color3B kFigureColour(204, 205, 153);
const engine::Color3B kRechargeTitleColour(250, 239, 56);
constexpr const char* kFont = "Times New Roman";
constexpr float kFigureSize = 10;
constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr const char* kLevelUpSound = "Sound_Android/level_up.ogg";
// With this head icon number the frame is EP0.jpg; other numbers are resolved by GetIconImvByTag.
constexpr int kHeadPhoto = 127;
// The limit handed to CutUtf8 for composed texts.
constexpr std::size_t kTextLimit = 511;

// City properties.
constexpr int kFood = 5001;
constexpr int kWood = 5002;
constexpr int kMetal = 5003;
constexpr int kStone = 5004;
constexpr int kTotalPopulation = 5007;
constexpr int kBusyPopulation = 5009;
// Read only when a new lord level is announced; the bar itself does not show it.
constexpr int kCastleLevel = 5010;
// May carry a fraction, which Update keeps until the bonus has been applied.
constexpr int kBaseIncome = 5012;
constexpr int kPopulationCap = 5201;
constexpr int kGrowth = 5250;
// In percent; Update adds the VIP bonus to it and divides the sum by 100.
constexpr int kIncomeBonus = 5265;
// Names of the money kinds.
constexpr int kGoldName = 5006;
// The two name ids serve only for the wording of the gold tip; the amounts come from
// TaskDataProvideModule under the money kinds below.
constexpr int kCouponsName = 5027;
// Lord properties.
constexpr int kLordLevel = 5301;
constexpr int kActionPoints = 5309;
// Read from the lord store together with the points, although its number lies outside the 53xx
// range of the other two.
constexpr int kActionCap = 5215;
// Money kinds of TaskDataProvideModule.
constexpr int kSilverMoney = 0;
constexpr int kCouponsMoney = 1;
constexpr int kGoldMoney = 6;

// The touch area shared by the four resources, silver and gold; population, action points and
// level have sizes of their own.
const Size kFigureArea(55, 25);

// Property numbers double as name ids, which is why showResource can be given a resource's
// property number as its name id.
std::string name(int property) {
    return LocalDataManage::GetIntance()->GetPropertyName(property);
}

std::string cut(const std::string& text) {
    return CutUtf8(text, kTextLimit);
}

std::string perHour(const std::string& figure) {
    return cut(figure + "/h");
}

// "%s%d/%s%d" of key "行动力", the points, key "行动力上限", the cap.
std::string plainActionTip(int points, int cap) {
    return cut(std::string(localized("行动力")) + std::to_string(points) + "/" + localized("行动力上限") +
               std::to_string(cap));
}

// Total less busy population, never below 0. Both come from the server: the difference may pass the int range.
int freePopulation(int total, int busy) {
    // Total 100 and busy 30 give 70; total 100 and busy 120 give 0, so the bar shows no negative
    // figure.
    return std::max(0, IntegerDifference(total, busy));
}

// A null profile is treated as head icon 0, so the result is a frame name even when the player's
// profile is not there.
std::string headFrame(const PlayerInfo* profile) {
    if (profile && profile->headIcon == kHeadPhoto) return "EP0.jpg";
    return GetIconImvByTag(profile ? profile->headIcon : 0);
}

} // namespace

// initData writes into labels, the action bar and the head button, all of which are null until
// initView has run.
bool ccGameMainUpView::init() {
    if (!Layer::init()) return false;
    initView();
    initData();
    return true;
}

// Anchored at its lower left corner, so a longer number grows to the right and keeps its distance
// from the icon. The "0" is overwritten by initData.
CCLabelTTFAutoResize* ccGameMainUpView::addFigureLabel(const Point& at) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create("0", kFont, kFigureSize);
    label->setColor(kFigureColour);
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(at);
    addChild(label);
    return label;
}

// The icon is returned because the action frame, unlike the others, is kept as a member and
// receives children.
engine::Sprite* ccGameMainUpView::addIcon(const char* frame, const Point& at, float scale) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    icon->setAnchorPoint(Point(0, 0));
    icon->setPosition(at);
    if (scale != 1) icon->setScale(scale);
    addChild(icon);
    return icon;
}

void ccGameMainUpView::initView() {
    const Size win = engine::Director::shared()->getWinSize();
    setContentSize(kBarSize);
    // Anchored at the middle of its top edge, the bar hangs from the window's top and covers the
    // uppermost 35.2. Children with a negative y, such as the recharge button at -20, reach below
    // it.
    setAnchorPoint(Point(0.5f, 1));
    ignoreAnchorPointForPosition(false);
    setPosition(win.width / 2, win.height);

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("main_back_top_new1.png");
    background->setPosition(270, 17);
    addChild(background);

    // The item's own title is a single blank; the wording is a separate label added to the button
    // below, which gives it its own colour and lets it move with the button.
    m_rechargeButton = CCMenuItemButton::itemFromFrameAndTitle(
        "main_recharge.png", nullptr, nullptr, " ", kFigureSize, this,
        engine::menuSelector(&ccGameMainUpView::chargeCallBack), kFigureColour, kFont);
    m_rechargeButton->setAnchorPoint(Point(0, 0));
    m_rechargeButton->setPosition(389, -20);
    CCLabelTTFAutoResize* rechargeTitle = CCLabelTTFAutoResize::create(
        localized("更多金币"), Size(100, 0), engine::TextAlignment::Center, kFont, kFigureSize);
    rechargeTitle->setColor(kRechargeTitleColour);
    const Size button = m_rechargeButton->getContentSize();
    rechargeTitle->setPosition(Point(button.width / 2, button.height / 2 - 2));
    m_rechargeButton->addChild(rechargeTitle);
    engine::Menu* rechargeMenu = engine::Menu::create(m_rechargeButton, nullptr);
    rechargeMenu->setPosition(0, 0);
    addChild(rechargeMenu);

    // The fill and the label are children of this frame, so their positions count from its lower
    // left corner and not from the bar's.
    m_actionFrame = addIcon("main_thew_new.png", Point(45, -14));
    m_actionFill = engine::Sprite::createWithSpriteFrameName("main_green_pro.png");
    m_actionFill->setAnchorPoint(Point(0, 0));
    m_actionFill->setPosition(5, 2);
    // Only the vertical 2.9 lasts: setAction replaces the horizontal scale at the end of initData
    // and on each Update.
    m_actionFill->setScale(2.9f);
    m_actionFrame->addChild(m_actionFill);
    m_actionLabel = CCLabelTTFAutoResize::create("10/10", Size(40, 20), engine::TextAlignment::Center, kFont, 11);
    m_actionLabel->setColor(engine::colors::white());
    m_actionLabel->EnableInvertedShadow(0.3f, engine::colors::black());
    m_actionLabel->setAnchorPoint(Point(0, 0));
    m_actionLabel->setPosition(Point(23, 0));
    m_actionFrame->addChild(m_actionLabel);

    m_actionBall = CCMenuItemButton::itemFromFrame("main_thew_ball.png", "main_thew_ball.png", nullptr, this,
                                                   engine::menuSelector(&ccGameMainUpView::actionBallBtnCallBack));
    m_actionBall->setPosition(120, -6);
    m_actionBall->setScale(0.9f);
    // The frame given here is replaced by SetHeadImg as soon as initData has the profile.
    m_headButton = CCMenuItemButton::itemFromFrame("EP0.jpg", "EP0.jpg", nullptr, this,
                                                   engine::menuSelector(&ccGameMainUpView::headBtnCallBack));
    m_headButton->setAnchorPoint(Point(0, 0));
    m_headButton->setPosition(1, -14);
    m_headButton->setScale(0.95f);
    engine::Menu* headMenu = engine::Menu::create(m_actionBall, m_headButton, nullptr);
    headMenu->setPosition(0, 0);
    addChild(headMenu);

    engine::Sprite* headFrameSprite = engine::Sprite::createWithSpriteFrameName("main_head_new.png");
    headFrameSprite->setAnchorPoint(Point(0, 0));
    headFrameSprite->setPosition(0, -18);
    // z 1 puts the ornamental frame over the head button, whose menu was added at the default z.
    addChild(headFrameSprite, 1);
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("main_lv_new.png");
    badge->setAnchorPoint(Point(0, 1));
    // Measured from the frame's own height, so the level badge keeps its distance from the top
    // edge of the picture.
    badge->setPosition(-1, headFrameSprite->getContentSize().height - 30);
    headFrameSprite->addChild(badge);
    m_levelLabel = CCLabelTTFAutoResize::create("0", Size(15, 20), engine::TextAlignment::Center, kFont, 12, true);
    const Size badgeSize = badge->getContentSize();
    m_levelLabel->setPosition(Point(badgeSize.width / 2 - 8, badgeSize.height / 2 - 1));
    badge->addChild(m_levelLabel);

    // Columns with two figures use y 19 for the upper and 10 for the lower line (population and
    // growth, silver and income, gold and coupons); single figures sit between them at 13.
    addIcon("main_popu_new.png", Point(49, 12));
    m_populationLabel = addFigureLabel(Point(65, 19));
    m_growthLabel = addFigureLabel(Point(65, 10));
    addIcon("metal.png", Point(145, 12));
    m_metalLabel = addFigureLabel(Point(162, 13));
    addIcon("stone.png", Point(200, 12));
    m_stoneLabel = addFigureLabel(Point(217, 13));
    addIcon("wood.png", Point(255, 12));
    m_woodLabel = addFigureLabel(Point(272, 13));
    addIcon("food.png", Point(310, 12));
    m_foodLabel = addFigureLabel(Point(327, 13));
    addIcon("gameMoney.png", Point(376, 12));
    m_silverLabel = addFigureLabel(Point(394, 19));
    m_incomeLabel = addFigureLabel(Point(394, 10));
    addIcon("goldMoney.png", Point(430, 20), 0.8f);
    m_goldLabel = addFigureLabel(Point(445, 19));
    addIcon("volumeMoney.png", Point(430, 7), 0.8f);
    m_couponsLabel = addFigureLabel(Point(445, 10));
}

// This reader and the two below give 0 while their store is missing, so the bar shows zeros
// instead of failing. IntegerPart drops the fraction: 12.5 is shown and compared as 12.
int ccGameMainUpView::cityValue(int property) const {
    return m_cityStore ? IntegerPart(m_cityStore->GetPlayerProperty(property)) : 0;
}

int ccGameMainUpView::lordValue(int property) const {
    return m_lordStore ? IntegerPart(m_lordStore->GetPlayerProperty(property)) : 0;
}

int ccGameMainUpView::money(int kind) const {
    return m_money ? IntegerPart(m_money->GetMoney(kind)) : 0;
}

// Placed at z 1, above the icons and labels added at the default z. The caller keeps the pointer,
// because the text is replaced when the values change.
PopupActiveAreaView* ccGameMainUpView::addArea(const Point& at, const Size& size, const std::string& text) {
    PopupActiveAreaView* area = PopupActiveAreaView::areaWithFrame(at, size);
    area->setMessage(text, this);
    addChild(area, 1);
    return area;
}

// Meant to run once, after initView: each call adds nine new touch areas, and a second one would
// lay another set over the first. The store pointers fetched here are kept and not fetched again
// by Update, so they have to outlive the bar.
void ccGameMainUpView::initData() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    m_cityStore = hub->GetPlayerSceneDataPointer();
    m_lordStore = hub->GetLordDataManagePointer();
    m_money = hub->GetTaskDataProvideModulePointer();
    m_playerId = hub->GetPlayID();
    CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    m_profile = profiles ? profiles->GetPlayInfo(m_playerId) : nullptr;

    // Needs m_profile, which the lines above have just set.
    SetHeadImg();

    m_metal = cityValue(kMetal);
    m_stone = cityValue(kStone);
    m_wood = cityValue(kWood);
    m_food = cityValue(kFood);
    m_silver = money(kSilverMoney);
    m_gold = money(kGoldMoney);
    m_coupons = money(kCouponsMoney);
    m_totalPopulation = cityValue(kTotalPopulation);
    m_busyPopulation = cityValue(kBusyPopulation);
    m_populationCap = cityValue(kPopulationCap);
    m_freePopulation = freePopulation(m_totalPopulation, m_busyPopulation);
    m_growth = cityValue(kGrowth);
    m_lordLevel = lordValue(kLordLevel);
    m_actionPoints = lordValue(kActionPoints);
    m_actionCap = lordValue(kActionCap);
    // The first figure is the plain base without bonuses. The first Update applies them and
    // rewrites the label if the result differs: a base of 100 with 20 percent goes from 100 to
    // 120.
    m_income = cityValue(kBaseIncome);

    // The areas start without text and are filled by the show methods below, which need both the
    // areas and the values to be there.
    m_metalArea = addArea(Point(145, 7), kFigureArea, "");
    m_stoneArea = addArea(Point(200, 7), kFigureArea, "");
    m_woodArea = addArea(Point(255, 7), kFigureArea, "");
    m_foodArea = addArea(Point(310, 7), kFigureArea, "");
    m_silverArea = addArea(Point(377, 7), kFigureArea, "");
    // One area covers both gold and coupons, as their figures stand one above the other;
    // showGoldTip therefore writes two lines.
    m_goldArea = addArea(Point(434, 7), kFigureArea, "");
    m_populationArea = addArea(Point(55, 7), Size(60, 25), "");
    m_actionArea = addArea(Point(47, -10), Size(65, 10), plainActionTip(m_actionPoints, m_actionCap));
    // A touch on the action bar also calls ActionTouch, which offers the refill items when no
    // points are left.
    m_actionArea->setDelegate(this, engine::callfuncOSelector(&ccGameMainUpView::ActionTouch));
    m_actionArea->setCGPoint(Point(47, 10));
    // This text holds no number, so a new level does not need to rewrite it.
    m_levelArea = addArea(Point(0, -17), Size(20, 20), localized("君主等级"));

    showResource(m_metalLabel, m_metalArea, kMetal, m_metal);
    showResource(m_stoneLabel, m_stoneArea, kStone, m_stone);
    showResource(m_woodLabel, m_woodArea, kWood, m_wood);
    showResource(m_foodLabel, m_foodArea, kFood, m_food);
    m_silverLabel->setString(ConvertIntToK(m_silver));
    // Writes the silver tip as well, so m_silver and m_income must both have been read before.
    showIncome();
    m_goldLabel->setString(ConvertIntToK(m_gold));
    m_couponsLabel->setString(ConvertIntToK(m_coupons));
    showGoldTip();
    showPopulation();
    m_growthLabel->setString(perHour(SeperateIntWithChar(m_growth)));
    showPopulationTip();
    m_levelLabel->setString(std::to_string(m_lordLevel));

    // Sets the bar and its figure only. The tip still has the short text from above; the recovery
    // time joins it with the first Update.
    setAction(m_actionPoints, m_actionCap);
}

// The label has room only for the shortened figure, so the tip carries the full number behind the
// resource's name.
void ccGameMainUpView::showResource(CCLabelTTFAutoResize* label, PopupActiveAreaView* area, int nameId, int value) {
    label->setString(ConvertIntToK(value));
    area->setMessage(cut(name(nameId) + ":" + SeperateIntWithChar(value)), this);
}

// The income appears in two places, the label and the second line of the silver tip, so both are
// rewritten together. A change of silver alone needs only showSilverTip.
void ccGameMainUpView::showIncome() {
    m_incomeLabel->setString(perHour(ConvertThousandToK(m_income)));
    showSilverTip();
}

void ccGameMainUpView::showSilverTip() {
    // The number is turned into text first, because the format takes it as %s so that it can show
    // separators.
    const std::string income = CheckedFormat(localized("每小时增加%s银币"), {SeperateIntWithChar(m_income)});
    m_silverArea->setMessage(cut(std::string(localized("银币")) + ":" + SeperateIntWithChar(m_silver) + "\n" + income),
                             this);
}

void ccGameMainUpView::showGoldTip() {
    m_goldArea->setMessage(cut(name(kGoldName) + ":" + SeperateIntWithChar(m_gold) + "\n" + name(kCouponsName) + ":" +
                               SeperateIntWithChar(m_coupons)),
                           this);
}

// The order is free, total, cap: total 100, busy 70 and cap 200 give the figures 30, 100 and 200.
// Busy population itself is not shown.
void ccGameMainUpView::showPopulation() {
    m_populationLabel->setString(cut(ConvertThousandToK(m_freePopulation) + "/" +
                                     ConvertThousandToK(m_totalPopulation) + "/" +
                                     ConvertThousandToK(m_populationCap)));
}

// Draws on free, total, cap and growth, so a change in any of them has to come through here.
void ccGameMainUpView::showPopulationTip() {
    const std::string free = CheckedFormat(localized("空闲人口%d/总人口%d"), {m_freePopulation, m_totalPopulation});
    const std::string cap = CheckedFormat(localized("人口上限%d"), {m_populationCap});
    const std::string growth = CheckedFormat(localized("每小时增加%d人口"), {m_growth});
    m_populationArea->setMessage(cut(free + "\n" + cap + "\n" + growth), this);
}

// The recovery time makes sense only below the cap, so points equal to or above it get the short
// text. With 4 of 10 the time is added; with 10 of 10 it is not.
void ccGameMainUpView::showActionTip() {
    if (m_actionPoints < m_actionCap) {
        const int seconds = m_lordStore ? m_lordStore->GetActivityTime() : 0;
        // The key contains a backslash and an n as two characters, not a line break; spelled
        // otherwise it would be a different key.
        m_actionArea->setMessage(CheckedFormat(localized("行动力%d/行动力上限%d\\n恢复体力时间:%s"),
                                               {m_actionPoints, m_actionCap, ConvertSecondToTime(seconds)}),
                                 this);
    } else {
        m_actionArea->setMessage(plainActionTip(m_actionPoints, m_actionCap), this);
    }
}

// Each block compares the fresh value with the one held, stores it first and redraws afterwards,
// because the show methods read the members and not the locals.
void ccGameMainUpView::Update() {
    struct Resource {
        int property;
        // Points at the member that holds the shown value, so that one loop can both compare and
        // update four different members.
        int* held;
        CCLabelTTFAutoResize* label;
        PopupActiveAreaView* area;
    };
    const Resource resources[] = {
        {kMetal, &m_metal, m_metalLabel, m_metalArea},
        {kStone, &m_stone, m_stoneLabel, m_stoneArea},
        {kWood, &m_wood, m_woodLabel, m_woodArea},
        {kFood, &m_food, m_foodLabel, m_foodArea},
    };
    for (const Resource& r : resources) {
        const int value = cityValue(r.property);
        // Skips the building of two strings for a resource that has not changed.
        if (value == *r.held) continue;
        *r.held = value;
        showResource(r.label, r.area, r.property, value);
    }

    const int silver = money(kSilverMoney);
    if (silver != m_silver) {
        m_silver = silver;
        m_silverLabel->setString(ConvertIntToK(m_silver));
        showSilverTip();
    }

    const int gold = money(kGoldMoney);
    const int coupons = money(kCouponsMoney);
    // Tested together because the two share one tip; a change in either rewrites both labels,
    // which costs little and keeps them in step.
    if (gold != m_gold || coupons != m_coupons) {
        m_gold = gold;
        m_coupons = coupons;
        m_goldLabel->setString(ConvertIntToK(m_gold));
        m_couponsLabel->setString(ConvertIntToK(m_coupons));
        showGoldTip();
    }

    // Starts at 0, so that no bonus is added if the call leaves it alone.
    int vipBonus = 0;
    GeneralDataManage::GetIntance()->GetVipBonusData(VIP_Bonus_SilverIncome, vipBonus);
    // The sum in 64 bits and the product held within the int range: the bonus comes from the server. The base
    // keeps its fraction (idle population yields halves); only the product is cut to a whole number.
    const float bonus = static_cast<float>(static_cast<long long>(cityValue(kIncomeBonus)) + vipBonus) / 100;
    // Read directly and not through cityValue, which would cut the fraction too early.
    const double base = m_cityStore ? m_cityStore->GetPlayerProperty(kBaseIncome) : 0;
    // A base of 10.5 with 100 percent bonus gives 21; had the base been cut to 10 first, it would
    // be 20. The cut happens before the comparison, so changes below a whole coin cause no redraw.
    const int income = IntegerPart(base * (1 + bonus));
    if (income != m_income) {
        m_income = income;
        showIncome();
    }

    const int busy = cityValue(kBusyPopulation);
    const int cap = cityValue(kPopulationCap);
    const int total = cityValue(kTotalPopulation);
    // The free figure is derived from total and busy, and the cap stands in the same label, so the
    // three are handled as one group.
    if (busy != m_busyPopulation || cap != m_populationCap || total != m_totalPopulation) {
        m_busyPopulation = busy;
        m_populationCap = cap;
        m_totalPopulation = total;
        m_freePopulation = freePopulation(total, busy);
        showPopulation();
        showPopulationTip();
    }

    const int growth = cityValue(kGrowth);
    if (growth != m_growth) {
        m_growth = growth;
        m_growthLabel->setString(perHour(SeperateIntWithChar(m_growth)));
        // Growth has its own label but also forms the last line of the population tip.
        showPopulationTip();
    }

    const int level = lordValue(kLordLevel);
    // initData has already taken the level held at the start, so opening the bar is silent and
    // only a later difference plays the sound and brings up the announcement.
    if (level != m_lordLevel) {
        playWAV(kLevelUpSound);
        // Must be stored before announceLevel, which puts m_lordLevel into its text.
        m_lordLevel = level;
        m_levelLabel->setString(std::to_string(m_lordLevel));
        announceLevel();
    }

    // Not compared like the others: the recovery time in the tip runs on even while the points
    // stay the same, so the tip has to be rebuilt on each call.
    m_actionPoints = lordValue(kActionPoints);
    m_actionCap = lordValue(kActionCap);
    setAction(m_actionPoints, m_actionCap);
    showActionTip();
}

// Does nothing when no popup is to be had; the level on the bar is already updated by then. The
// castle level is read at this moment, since the bar keeps no copy of it.
void ccGameMainUpView::announceLevel() {
    LevelUpView* popup = LevelUpView::announcement();
    if (!popup) return;
    popup->SetLvUpText(CheckedFormat(localized("你升到了%d级,城堡等级为%d级!"), {m_lordLevel, cityValue(kCastleLevel)}),
                       cut(localized("恭喜你升级了!")), 1);
}

// The points are turned into a float before the division, so 5 of 10 gives half of
// kActionFillPerPoint and not 0. The label is written for a cap of 0 too, as "0/0" for instance.
void ccGameMainUpView::setAction(int points, int cap) {
    // A cap of 0 has no share to draw: the bar is empty.
    m_actionFill->setScaleX(cap != 0 ? static_cast<float>(points) * kActionFillPerPoint / static_cast<float>(cap) : 0);
    m_actionLabel->setString(std::to_string(points) + "/" + std::to_string(cap));
}

// Reads the icon number from the held profile at each call, so it can be called again after the
// icon has changed. Both button states get the same frame, so pressing the head does not switch to
// another picture.
void ccGameMainUpView::SetHeadImg() {
    const std::string frame = headFrame(m_profile);
    m_headButton->setNormalSpriteImage(frame.c_str());
    m_headButton->setSelectedSpriteImage(frame.c_str());
}

void ccGameMainUpView::chargeCallBack(engine::Object*) {
    playWAV(kClickSound);
    main_view::openScreen<RechargeLayer>(this, kTagRechargeLayer, 2);
}

void ccGameMainUpView::headBtnCallBack(engine::Object*) {
    playWAV(kClickSound);
    main_view::openScreen<CCLord>(this, kTagCCLord, 2);
}

// The ball and the bar both use the tag kTagUseItemLayer and differ in the z-order they ask for.
// The popup's touch priority is set through the function passed along. The callers check the
// result for null before filling the popup.
UseItemLayer* ccGameMainUpView::takeUseItemLayer(int zOrder) {
    return main_view::takeOrOpenScreen<UseItemLayer>(this, kTagUseItemLayer, zOrder, [](UseItemLayer* popup) {
        popup->setMenuTouchPri(kUseItemPriority, true, true);
    });
}

// Works with any number of points left, unlike ActionTouch, and offers the same two items, but
// passes an explicit false to setInfoByItem.
void ccGameMainUpView::actionBallBtnCallBack(engine::Object*) {
    playWAV(kClickSound);
    if (UseItemLayer* popup = takeUseItemLayer(kBallPopupZ))
        popup->setInfoByItem({kActionItemFirst, kActionItemSecond}, false);
}

void ccGameMainUpView::ActionTouch(engine::Object*) {
    // Uses the points held since the last Update, not a fresh reading. With points left, a touch
    // on the bar opens nothing and the area's tip is all there is to see.
    if (m_actionPoints != 0) return;
    if (UseItemLayer* popup = takeUseItemLayer(kBarPopupZ)) popup->setInfoByItem({kActionItemFirst, kActionItemSecond});
}
