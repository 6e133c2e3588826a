/*
 * Shows a barracks and trains its recruits into one of the troop classes. initData() copies city,
 * lord and army figures into members, and the draw methods write those copies to the labels. The
 * slider is the one place where the chosen count is kept; plus, minus and dragging all lead to
 * generateResCost(), which prices the count, lowers it where needed and settles the train button.
 * Training sends a request, and STC_PromoteArmsSuccess() reads everything again. Update() works
 * once setBuildStruct() has bound a building, and closes the screen when that building is gone.
 */
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "Engine/AudioEngine.h"
#include "Engine/LabelBMFont.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

const int BarracksLayer::kRecruitItems[3] = {20001, 20002, 20003};

namespace {

// Class i has the id 5102 + i, so the fifth class is 5106. The same index is used for the table
// below, the button tags and the per-class member arrays.
constexpr int kFirstArms = 5102;
// Recruits, their cap and their growth are properties of the city, read through the city data; the
// troop cap, attack and defence belong to the lord.
constexpr int kRecruits = 5101;
constexpr int kRecruitCap = 5202;
constexpr int kRecruitGrowth = 5251;
constexpr int kTroopCap = 5203;
constexpr int kLordAttack = 5304;
constexpr int kLordDefence = 5305;
// Serves twice: as the city property for the food in stock and as the configuration property for
// the food cost of one soldier.
constexpr int kFood = 5001;
constexpr int kSilverCost = 5005;
// The player's silver comes from GetMoney() with this kind, while kSilverCost names the price in
// the configuration.
constexpr int kSilverKind = 0;
constexpr const char* kBitmapFont = "Font/times_new_roman.fnt";
const engine::Color3B kCostColour(230, 230, 180);

struct ArmsClass {
    const char* nameKey;
    const char* normal;
    const char* selected;
};
// The rows must stay in the order of the arms ids, because a row is found by the id's distance
// from kFirstArms.
const ArmsClass kClasses[BarracksLayer::kClassCount] = {
    {"步兵:", "barr_inf1.png", "barr_inf2.png"}, {"弓兵:", "barr_arc1.png", "barr_arc2.png"},
    {"骑兵:", "barr_cav1.png", "barr_cav2.png"}, {"战车:", "barr_cha1.png", "barr_cha2.png"},
    {"器械:", "barr_wea1.png", "barr_wea2.png"},
};

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// Cuts to a whole number and gives 0 when there is no city data.
int cityNumber(int property) {
    CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer();
    return city ? IntegerPart(city->GetPlayerProperty(property)) : 0;
}

double lordNumber(int property) {
    CLordDataManage* lord = hub()->GetLordDataManagePointer();
    return lord ? lord->GetPlayerProperty(property) : 0;
}

CCMilitaryAffairsManager* troops() {
    return hub()->GetMilitaryDataPointer();
}

// Cost totals are worked out in 64 bits; for display 3000000000 becomes 2147483647 instead of
// wrapping to a negative number.
int clampToInt(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

std::string slash(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

} // namespace

BarracksLayer::BarracksLayer() = default;
// Defined here, where BuildKey.h is included, because the unique_ptr in m_pCostKey needs the
// complete type to delete its object.
BarracksLayer::~BarracksLayer() = default;

// The order matters: initView() draws the figures that initData() reads, and the first class can
// be picked only after its button and labels exist.
bool BarracksLayer::init() {
    if (!BuildingScreenLayer::init()) return false;
    refreshUnderTag<BarracksLayer>(kTagBarracksLayer);
    m_pCostKey = std::make_unique<BuildKey>();
    initData();
    initView();
    // Acts as if the first class had been tapped, so an unresearched first class brings up the
    // research message as the screen opens.
    armsButtonPressed(m_pClassButton[0]);
    return true;
}

// Cuts the slider's value to a whole number; without a slider the count is 0.
int BarracksLayer::getCount() const {
    return m_pSlider ? static_cast<int>(m_pSlider->getValue()) : 0;
}

void BarracksLayer::lookUpNames() {
    for (int i = 0; i < kClassCount; ++i)
        m_className[i] = CCLocalizedString::SharedIntance()->GetCCLocalizedString(kClasses[i].nameKey,
                                                                                  kClasses[i].nameKey);
}

// Applies the VIP bonus as a percentage: a base of 200 with a bonus of 10 gives 200 × 110 / 100 =
// 220.
int BarracksLayer::readGrowth() const {
    int bonus = 0;
    // Set back to 0 on failure, so that nothing the failed call may have written is used.
    if (!hub()->GetVipBonusData(VIP_Bonus_RecruitGrowth, bonus)) bonus = 0;
    const double base = hub()->GetPlayerSceneDataPointer()
                            ? hub()->GetPlayerSceneDataPointer()->GetPlayerProperty(kRecruitGrowth)
                            : 0;
    return IntegerPart(base * (bonus + 100) / 100);
}

// Takes a fresh copy of all figures but draws nothing; callers follow with the draw methods they
// need.
void BarracksLayer::initData() {
    CCMilitaryAffairsManager* army = troops();
    lookUpNames();
    for (int i = 0; i < kClassCount; ++i) {
        const int arms = kFirstArms + i;
        m_nArmsId[i] = arms;
        // Without army data the class keeps its earlier figures, though its id is already set.
        if (!army) continue;
        m_nClassLevel[i] = army->GetCurArmClassLevel(arms);
        m_nArmsCount[i] = army->GetArmsCountByClass(arms, ArmsType_Home);
        m_nBaseAttack[i] = army->GetBaseArmsPower(arms, PowerType_Attack);
        // The lord's attack is added just to a class that has a base attack of its own; a base of
        // 0 stays 0. Defence follows the same rule below.
        if (m_nBaseAttack[i] != 0) m_nBaseAttack[i] = IntegerPart(m_nBaseAttack[i] + lordNumber(kLordAttack));
        m_nAttackBonus[i] = army->GetArmsPower(arms, PowerType_Attack);
        m_nBaseDefence[i] = army->GetBaseArmsPower(arms, PowerType_Defence);
        if (m_nBaseDefence[i] != 0) m_nBaseDefence[i] = IntegerPart(m_nBaseDefence[i] + lordNumber(kLordDefence));
        m_nDefenceBonus[i] = army->GetArmsPower(arms, PowerType_Defence);
    }
    m_nRecruits = cityNumber(kRecruits);
    m_nTroops = army ? army->GetArmsCountByType(ArmsType_Home) : 0;
    m_nGrowth = readGrowth();
    m_nRecruitCap = cityNumber(kRecruitCap);
    m_nTroopCap = IntegerPart(lordNumber(kTroopCap));
    m_nFood = cityNumber(kFood);
    TaskDataProvideModule* wallet = hub()->GetTaskDataProvideModulePointer();
    m_nSilver = wallet ? IntegerPart(wallet->GetMoney(kSilverKind)) : 0;
}

// Builds every widget once. The labels start empty or with zeros and are filled by setView() at
// the end, so any label setView() touches must be created before that call.
void BarracksLayer::initView() {
    initFrame();
    addTitle(kBuildId, 14);
    addNoticeFrame(450, 157, engine::Point(0.5f, 0), engine::Point(246, 20), 1.055f);
    m_pUpgradeLayer = addHeaderPanel(kBuildId);

    const engine::Point topLeft(0, 1);
    m_pDescribeLabel =
        addLabel("", engine::Size(315, 15), engine::TextAlignment::Left, 10, topLeft, engine::Point(28, 76), 2);
    const char* const icons[4] = {"barr_sword.png", "barr_shield.png", "food.png", "gameMoney.png"};
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(icons[i]);
        icon->setPosition(engine::Point(35 + 75 * i, 52));
        addChild(icon, 2);
    }
    m_pSlider = CCSlider::sliderFromFrame("exp_sword_s.png", "Image_General/stretchImage/exp_slider_cont.png", 15, this,
                                          engine::menuSelector(&BarracksLayer::sliderTouchedCallBack),
                                          engine::Size(158, 14));
    // The slider may be missing; the other methods test for it as well, or read it through
    // getCount(), which does.
    if (m_pSlider) {
        m_pSlider->setScaleY(1.8f);
        if (engine::Node* thumb = m_pSlider->getButton()) thumb->setScaleY(0.6f);
        m_pSlider->setMinimum(0);
        m_pSlider->setPosition(engine::Point(150, 30));
        addChild(m_pSlider, 3);
    }
    m_pRecruitsLabel =
        addLabel("", engine::Size(118, 20), engine::TextAlignment::Left, 10, topLeft, engine::Point(28, 165), 2);
    m_pTroopsLabel =
        addLabel("", engine::Size(170, 20), engine::TextAlignment::Left, 10, topLeft, engine::Point(173, 165), 2);
    m_pGrowthLabel =
        addLabel("", engine::Size(100, 20), engine::TextAlignment::Left, 10, topLeft, engine::Point(348, 165), 2);
    // setView() does not cover the growth label, so it gets its first text here; UpdateInfo()
    // redraws it when the rate changes.
    drawGrowth();

    m_pAttackLabel = engine::LabelTTF::create("", kFont, 12);
    m_pDefenceLabel = engine::LabelTTF::create("", kFont, 12);
    m_pFoodLabel = engine::LabelBMFont::create("0", kBitmapFont);
    m_pSilverLabel = engine::LabelBMFont::create("0", kBitmapFont);
    m_pCountLabel = engine::LabelBMFont::create("0/0", kBitmapFont);
    // Both label types fit in one list through a LabelTTF pointer, which lets the loop below place
    // them all by their lower left corners.
    struct Placed {
        engine::LabelTTF* label;
        float x, y;
    } figures[] = {{m_pAttackLabel, 42, 45},  {m_pDefenceLabel, 120, 45}, {m_pFoodLabel, 195, 45},
                   {m_pSilverLabel, 270, 45}, {m_pCountLabel, 280, 20}};
    for (const Placed& f : figures) {
        f.label->setAnchorPoint(engine::Point(0, 0));
        f.label->setPosition(engine::Point(f.x, f.y));
        addChild(f.label, 2);
    }
    m_pAttackLabel->setColor(engine::colors::white());
    m_pDefenceLabel->setColor(engine::colors::white());
    m_pCountLabel->setColor(engine::colors::white());

    engine::Sprite* separator = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    separator->setScaleX(20);
    separator->setPosition(engine::Point(233, 145));
    addChild(separator, 2);
    addBox("Image_General/stretchImage/g_slider_back_s.png", 183, 22, engine::Point(0.5f, 0.5f),
           engine::Point(158, 34), 2);

    const engine::Point leftMiddle(0, 0.5f);
    for (int i = 0; i < kClassCount; ++i) {
        addBox("Image_General/stretchImage/shurukuang.png", 106, 18, engine::Point(0.5f, 0.5f),
               engine::Point(400, 137 - 19 * i), 2);
        m_pClassName[i] = addLabel("", engine::Size(45, 15), engine::TextAlignment::Left, 12, leftMiddle,
                                   engine::Point(356, 135 - 19 * i), 3);
        m_pClassCount[i] = addLabel("", engine::Size(40, 15), engine::TextAlignment::Left, 12, leftMiddle,
                                    engine::Point(402, 135 - 19 * i), 3);
    }

    // One menu at the origin holds all buttons, so their positions are coordinates of the layer.
    engine::Menu* menu = engine::Menu::create(nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 4);
    m_pTrainButton = titledButton(CCLocalizedString::SharedIntance()->GetCCLocalizedString(
                                      "训练", "barrackslayer ----- 训练"),
                                  12, engine::menuSelector(&BarracksLayer::trainButtonPressed));
    m_pTrainButton->setPosition(engine::Point(406, 31));
    menu->addChild(m_pTrainButton);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&BarracksLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    menu->addChild(close);
    for (int i = 0; i < kClassCount; ++i) {
        m_pClassButton[i] = CCMenuItemButton::itemFromFrame(kClasses[i].normal, kClasses[i].selected, nullptr, this,
                                                            engine::menuSelector(&BarracksLayer::armsButtonPressed));
        // The tag is the class index that armsButtonPressed() reads back.
        m_pClassButton[i]->setTag(i);
        m_pClassButton[i]->setPosition(engine::Point(55 + 61 * i, 110));
        menu->addChild(m_pClassButton[i]);
    }
    // Makes a button at 0.7 of its size and adds it to the menu; the caller keeps the pointer to
    // set a tag or switch it on and off.
    auto small = [this, menu](const char* normal, const char* pressed, engine::SEL_Menu action, float x, float y) {
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrame(normal, pressed, nullptr, this, action);
        button->setScale(0.7f);
        button->setPosition(engine::Point(x, y));
        menu->addChild(button);
        return button;
    };
    m_pAddRecruitButton =
        small("exp_p1.png", "exp_p2.png", engine::menuSelector(&BarracksLayer::addRecruitCallBack), 160, 159);
    m_pPlusButton = small("exp_p1.png", "exp_p2.png", engine::menuSelector(&BarracksLayer::plusMinusButtonCallBack),
                          266, 29);
    // Plus and minus share one callback, which tells them apart by this tag.
    m_pPlusButton->setTag(kPlusTag);
    m_pMinusButton = small("exp_d1.png", "exp_d2.png", engine::menuSelector(&BarracksLayer::plusMinusButtonCallBack),
                           37, 29);
    m_pMinusButton->setTag(kMinusTag);

    for (int i = 0; i < kClassCount; ++i) {
        // The level text and the lock share this spot; one of them is visible, depending on
        // whether the class has been researched.
        const engine::Point at(56 + 61 * i, 85);
        m_pClassLevel[i] = CCLabelTTFAutoResize::create("Lv" + std::to_string(m_nClassLevel[i]), engine::Size(32, 20),
                                                        engine::TextAlignment::Center, kFont, 12, false);
        m_pClassLevel[i]->setColor(engine::colors::black());
        m_pClassLevel[i]->setPosition(at);
        addChild(m_pClassLevel[i], 5);
        m_pLock[i] = engine::Sprite::createWithSpriteFrameName("Institue_lock.png");
        m_pLock[i]->setPosition(at);
        addChild(m_pLock[i], 6);
        const bool researched = m_nClassLevel[i] > 0;
        m_pClassLevel[i]->setVisible(researched);
        m_pLock[i]->setVisible(!researched);
    }
    engine::AudioEngine::shared()->preloadEffect("Sound_Android/train.ogg");
    setView();
}

void BarracksLayer::drawRecruits() {
    m_pRecruitsLabel->setString(std::string(CCLocalizedString::SharedIntance()->GetCCLocalizedString("新兵数量:",
                                                                                                      "新兵数量")) +
                                slash(m_nRecruits, m_nRecruitCap));
}

void BarracksLayer::drawTroops() {
    m_pTroopsLabel->setString(std::string(localized("兵力/兵力上限:")) + slash(m_nTroops, m_nTroopCap));
}

void BarracksLayer::drawGrowth() {
    m_pGrowthLabel->setString(std::string(localized("新兵增长速度:")) + std::to_string(m_nGrowth) + "/" +
                              CCLocalizedString::SharedIntance()->GetCCLocalizedString("小时", "军营小时"));
}

void BarracksLayer::drawClassRow(int i) {
    m_pClassName[i]->setString(m_className[i]);
    m_pClassCount[i]->setString(std::to_string(m_nArmsCount[i]));
}

// Redraws from the stored figures and starts the choice over at 0.
void BarracksLayer::setView() {
    drawRecruits();
    drawTroops();
    for (int i = 0; i < kClassCount; ++i)
        drawClassRow(i);
    // Training stops at the cap, and the red figure shows the player which limit was reached.
    if (m_nTroops == m_nTroopCap) m_pTroopsLabel->setColor(kRed);
    if (m_pSlider) {
        m_pSlider->setValue(0);
        m_pSlider->setMaximum(m_nRecruits);
    }
    // Comes after the slider reset, as getCount() reads the slider.
    m_pCountLabel->setString(slash(getCount(), m_nRecruits));
}

// Ties the screen to a building. From here on Update() does its work, and m_site is what it uses
// to find out whether the building still stands. The upgrade panel gets the same record.
void BarracksLayer::setBuildStruct(BuildStruct* record) {
    m_bBound = true;
    setView();
    m_site = BuildSiteKey::ofShownCity(record);
    initData();
    m_pUpgradeLayer->setBuildStruct(record);
}

void BarracksLayer::Update() {
    if (!m_bBound) return;
    // Leaves before the panel and the figures are refreshed, so neither works on a building that
    // is no longer there.
    if (buildingGone(m_site, "BarracksLayer::Update")) return closeButtonCallBack();
    m_pUpgradeLayer->Update();
    UpdateInfo();
}

// Compares fresh figures with the stored copies and redraws the recruit, troop and growth labels
// when theirs changed. The player's slider position is not reset, unlike in setView().
void BarracksLayer::UpdateInfo() {
    lookUpNames();
    CCMilitaryAffairsManager* army = troops();
    const int recruits = cityNumber(kRecruits);
    const int troopsAtHome = army ? army->GetArmsCountByType(ArmsType_Home) : 0;
    const int recruitCap = cityNumber(kRecruitCap);
    m_nTroopCap = IntegerPart(lordNumber(kTroopCap));
    // The recruits limit what can be chosen, so the slider's range moves before the count text is
    // written from it.
    if (m_pSlider) m_pSlider->setMaximum(recruits);
    m_pCountLabel->setString(slash(getCount(), recruits));
    if (recruits != m_nRecruits || recruitCap != m_nRecruitCap) {
        m_nRecruits = recruits;
        m_nRecruitCap = recruitCap;
        drawRecruits();
    }
    if (troopsAtHome != m_nTroops) {
        m_nTroops = troopsAtHome;
        drawTroops();
    }
    const int growth = readGrowth();
    if (growth != m_nGrowth) {
        m_nGrowth = growth;
        drawGrowth();
    }
    for (int i = 0; i < kClassCount; ++i) {
        // Without army data the last known numbers stay on the screen.
        if (army) m_nArmsCount[i] = army->GetArmsCountByClass(m_nArmsId[i], ArmsType_Home);
        drawClassRow(i);
    }
}

// Reads the new figures first, then setView() puts the slider back to 0, and the cost is worked
// out for that new count. In another order the old count or old stock would be priced.
void BarracksLayer::STC_PromoteArmsSuccess() {
    initData();
    setView();
    generateResCost();
    trainingButtonAvailable();
}

// Prices the slider's count for the selected class. It first finds the largest count that food,
// silver and free troop room allow, lowers the slider if the choice reaches a limit, then writes
// the totals for the final count. The label of the last limit met turns red.
void BarracksLayer::generateResCost() {
    m_bCostChecked = true;
    // The price depends on both the class and its researched level, so both go into the key.
    m_pCostKey->id = m_nArmsId[m_nSelected];
    m_pCostKey->subKey = 0;
    m_pCostKey->level = m_nClassLevel[m_nSelected];
    LocalDataManage* config = LocalDataManage::GetIntance();
    const int foodCost = config->GetSingleProperty(m_pCostKey.get(), kFood);
    const int silverCost = config->GetSingleProperty(m_pCostKey.get(), kSilverCost);

    // 64 bits, because a cost of 50 for 100000000 soldiers is 5000000000, more than an int holds.
    long long count = getCount();
    long long foodTotal = static_cast<long long>(foodCost) * count;
    long long silverTotal = static_cast<long long>(silverCost) * count;
    // A resource that costs nothing must not limit the count, nor be divided by; infinity always
    // loses in std::min() to a real limit.
    const double unbounded = std::numeric_limits<double>::infinity();
    const double byFood = foodCost != 0 ? static_cast<float>(static_cast<double>(m_nFood) / foodCost) : unbounded;
    const double bySilver = silverCost != 0 ? static_cast<double>(m_nSilver) / silverCost : unbounded;
    const double cheaper = std::min(byFood, bySilver);
    // The bounds are tested before the conversion, as turning infinity into an integer is
    // undefined. If both resources are free the result is INT_MAX and the room alone decides.
    const long long affordable = std::isinf(cheaper) || cheaper > INT_MAX ? INT_MAX : static_cast<long long>(cheaper);
    const long long room = static_cast<long long>(m_nTroopCap) - m_nTroops;
    // With 1000 food at 30 each and 900 silver at 20 each, food pays for 33 and silver for 45, so
    // 33 are affordable; room for 20 more brings the limit to 20.
    const long long limit = std::min(affordable, room);

    enum Reason { None, Food, Silver, TroopCap } reason = None;
    auto setCount = [this](long long value) {
        if (m_pSlider) m_pSlider->setValue(static_cast<double>(value));
    };
    // Stock equal to the cost also takes the else branch: 300 food for 10 soldiers at 30 each sets
    // the count to the limit and names food as the reason.
    if (m_nFood > foodTotal) {
        m_pFoodLabel->setColor(kCostColour);
    } else {
        setCount(limit);
        reason = Food;
    }
    // silverTotal still belongs to the count from before the food step. If both run short, silver
    // replaces food as the reason.
    if (m_nSilver > silverTotal) {
        m_pSilverLabel->setColor(kCostColour);
    } else {
        setCount(limit);
        reason = Silver;
    }
    // The limit above already includes the room, so this mainly serves a choice that food and
    // silver could pay for: 30 chosen with room for 20 becomes 20.
    if (getCount() > room) {
        setCount(room);
        reason = TroopCap;
    }
    // Read again because the slider may have been moved above; the totals shown must match the
    // count that will be sent.
    count = getCount();
    foodTotal = static_cast<long long>(foodCost) * count;
    silverTotal = static_cast<long long>(silverCost) * count;
    m_pFoodLabel->setString(std::to_string(clampToInt(foodTotal)));
    m_pSilverLabel->setString(std::to_string(clampToInt(silverTotal)));
    switch (reason) {
    case Silver:
        m_pSilverLabel->setColor(kRed);
        break;
    case TroopCap:
        m_pTroopsLabel->setColor(kRed);
        break;
    case Food:
        m_pFoodLabel->setColor(kRed);
        break;
    case None:
        break;
    }
    trainingButtonAvailable();
}

// Needs recruits, a troop number different from the cap, and a cost worked out by
// generateResCost(), which sets m_bCostChecked.
void BarracksLayer::trainingButtonAvailable() {
    m_pTrainButton->setEnabled(m_nRecruits != 0 && m_nTroops != m_nTroopCap && m_bCostChecked);
}

void BarracksLayer::setRightLabel(int /*classIndex*/) {
    // The recruits are one pool for all classes, so the class index does not change this text.
    m_pCountLabel->setString(slash(getCount(), m_nRecruits));
}

// Selects a class: marks its button, clears the cost, switches the count controls on or off and
// shows the class's figures with the count back at 0.
void BarracksLayer::armsButtonPressed(engine::Object* sender) {
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    // Ignores senders that are no button or whose tag is not a valid class, as the tag is used as
    // an array index below.
    if (!pressed || !valid(pressed->getTag())) return;
    lookUpNames();
    // All buttons are released before the pressed one is marked, so one class at most looks
    // selected.
    for (CCMenuItemButton* button : m_pClassButton)
        button->unselected();
    pressed->selected();
    m_nSelected = pressed->getTag();
    trainingButtonAvailable();
    for (engine::LabelBMFont* cost : {m_pFoodLabel, m_pSilverLabel}) {
        cost->setColor(kCostColour);
        // The slider goes back to 0 further down, and a count of 0 costs nothing.
        cost->setString("0");
    }
    NoviceGuide::canStartStep(36);
    const int i = m_nSelected;
    // Level 0 means the class has not been researched. Its figures can still be read, but training
    // and the count controls are switched off.
    const bool researched = m_nClassLevel[i] != 0;
    if (!researched) {
        m_pTrainButton->setEnabled(false);
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(
            CCLocalizedString::SharedIntance()->GetCCLocalizedString("请先到研究院研究", "BarracksView军营提示框"),
            AlertTypeConfirm);
    } else {
        m_pLock[i]->setVisible(false);
        // The train button follows its own rule (recruits, room, a checked count) rather than being forced on.
        trainingButtonAvailable();
    }
    m_pPlusButton->setEnabled(researched);
    m_pMinusButton->setEnabled(researched);
    if (m_pSlider) m_pSlider->setTouchEnabled(researched);

    m_pDescribeLabel->setString(m_className[i] + LocalDataManage::GetIntance()->GetPropertyDescribe(m_nArmsId[i]));
    // Bonus first, then base: a bonus of 12 on a base of 40 reads "12+40". The base already
    // includes the lord's share.
    m_pDefenceLabel->setString(std::to_string(m_nDefenceBonus[i]) + "+" + std::to_string(m_nBaseDefence[i]));
    m_pAttackLabel->setString(std::to_string(m_nAttackBonus[i]) + "+" + std::to_string(m_nBaseAttack[i]));
    if (m_pSlider) m_pSlider->setValue(0);
    // Has to follow the slider reset, or the label would show the count chosen for the previous
    // class.
    setRightLabel(i);
}

void BarracksLayer::plusMinusButtonCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !m_pSlider) return;
    const int value = getCount();
    if (button->getTag() == kPlusTag) {
        // At 7 of 7 recruits another press changes nothing; the cost is still worked out below.
        if (value + 1 <= m_nRecruits && m_nRecruits > 0) {
            NoviceGuide::canStartStep(37);
            m_pSlider->setValue(value + 1);
        }
    } else if (button->getTag() == kMinusTag) {
        // There is no test for 0 here; the lower end is the minimum of 0 given to the slider in
        // initView().
        m_pSlider->setValue(value - 1);
    }
    // The cost check may lower the count, so the label is written after it.
    generateResCost();
    setRightLabel(m_nSelected);
}

void BarracksLayer::sliderTouchedCallBack(engine::Object* /*sender*/) {
    generateResCost();
    // The count is read after generateResCost() for the same reason; the second number is the
    // slider's present maximum.
    m_pCountLabel->setString(slash(getCount(), m_pSlider ? static_cast<int>(m_pSlider->getMaximum()) : 0));
}

// Sends the class, its level and the count, and changes no figure itself; the new numbers appear
// when STC_PromoteArmsSuccess() runs.
void BarracksLayer::trainButtonPressed(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    BarbackNetModule::GetsharedInstance()->PromoteArmslevelcount(m_nArmsId[m_nSelected], m_nClassLevel[m_nSelected],
                                                                 getCount());
    NoviceGuide::canStartStep(38);
}

void BarracksLayer::addRecruitCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    UseItemLayer* popup =
        main_view::takeOrOpenScreen<UseItemLayer>(this, kTagUseItemLayer, kItemPopupZ, [](UseItemLayer* made) {
            // Sets the item popup's own touch priority through the callback, before the item list
            // is handed over below.
            made->setMenuTouchPri(kItemPopupPriority, true, true);
        });
    // The one-list form leaves the use part shown.
    if (popup) popup->setInfoByItem(std::vector<int>(std::begin(kRecruitItems), std::end(kRecruitItems)));
}

// Closes in two steps: the exit animation runs first and then calls closeButtonPressed(), which
// removes the layer.
void BarracksLayer::removeView(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    LayerExitAnimation(this, engine::callfuncSelector(&BarracksLayer::closeButtonPressed));
}

void BarracksLayer::closeButtonPressed() {
    // Cleared before the layer goes, so a late Update() returns at once.
    m_bBound = false;
    NoviceGuide::canStartStep(39);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
