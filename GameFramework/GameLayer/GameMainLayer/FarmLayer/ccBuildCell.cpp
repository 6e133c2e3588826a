/*
 * Computes crop yields and seed descriptions, and builds the cell that offers one seed for
 * planting. The free functions turn a running number into a seed and gather the bonuses that enter
 * its yield; the plant popup uses the same bonus and yield functions. cellWith creates a cell and
 * hands it to initCellWith, which fills it from those functions. The button's tag carries the seed
 * number, so a handler can tell which cell was pressed.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccBuildCell.h"

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmScreenShared.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;
using farm_screens::kClick;
using farm_screens::kFont;
using farm_screens::kTextColour;
using farm_screens::localized;

namespace {

constexpr int kFirstCrop = 12001;
constexpr int kCropKinds = 4;
constexpr int kTechnologyOffset = 6748;
constexpr int kLordBonus = 5258;

// The alliance bonus is held by the farm screen itself, so it counts as 0 when that screen is not
// found under its tag.
int allianceBonus() {
    auto* screen = dynamic_cast<CCFarm*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCCFarm));
    return screen ? screen->getAllianceAdd() : 0;
}

} // namespace

float FarmLordBonus() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CLordDataManage* lord = hub ? hub->GetLordDataManagePointer() : nullptr;
    const double value = lord ? lord->GetPlayerProperty(kLordBonus) : 0;
    // Values outside the range count as no bonus. NaN fails both comparisons and so also gives 0.
    return value > -1e9 && value < 1e9 ? static_cast<float>(value) : 0.0f;
}

int FarmVipBonus() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    int value = 0;
    // The value is used only when the lookup reports success.
    if (!hub || !hub->GetVipBonusData(VIP_Bonus_Production, value)) return 0;
    return value;
}

// The property id lies at a fixed distance below the crop key: 12001 gives 5253 and 12004 gives
// 5256.
int FarmTechnologyBonus(int cropKey) {
    return ModuleManager::GetInstance()->GetProperty(1, cropKey - kTechnologyOffset);
}

// The bonuses are percentages that are added together, not compounded. A base of 1000 with
// technology 20, lord 5.5, alliance 10, VIP 5 and activity 0 gives 1000 × 140.5 / 100 = 1405.
int FarmYield(int base, int technology, float lord, int alliance, int vip, int activity) {
    float rate = static_cast<float>(technology) + 100;
    rate += lord;
    rate += static_cast<float>(alliance);
    rate += static_cast<float>(vip);
    rate += static_cast<float>(activity);
    rate *= static_cast<float>(base);
    rate /= 100;
    return IntegerPart(rate);
}

// Numbers run through the four crops of one level before the next level starts: 0 is crop 12001 at
// level 1, and 5 is crop 12002 at level 2. A negative number counts as 0.
BuildKey SeedForNumber(int number) {
    BuildKey seed;
    const int n = number < 0 ? 0 : number;
    seed.id = kFirstCrop + n % kCropKinds;
    seed.subKey = 0;
    seed.level = n / kCropKinds + 1;
    return seed;
}

// Crop 12001 and any unknown key share the default picture.
const char* SeedIconFrame(int cropKey) {
    switch (cropKey) {
    case 12002:
        return "framWood.png";
    case 12003:
        return "farmMetal.png";
    case 12004:
        return "farmStone.png";
    default:
        return "farmFood.png";
    }
}

std::string SeedTitle(const BuildKey& seed) {
    const std::string name = LocalDataManage::GetIntance()->GetPropertyOther(seed.id);
    return CheckedFormat(localized("%s LV%d"), {name, seed.level});
}

// A cell whose init fails is not yet in the autorelease pool, so it is deleted directly. A
// returned cell is autoreleased, and the caller must add it to a parent or retain it to keep it.
ccBuildCell* ccBuildCell::cellWith(const BuildKey& seed, int number) {
    auto* cell = new ccBuildCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->initCellWith(seed, number);
    return cell;
}

// The text is a snapshot: bonuses are read at the time of the call, and a later change shows only
// after initCellWith runs again. Technology, lord and alliance are cast to double because their
// formats use %.1f, while the VIP format takes an integer and writes the .0 itself.
std::string ccBuildCell::infoText(const BuildKey& seed) const {
    LocalDataManage* data = LocalDataManage::GetIntance();
    const int population = data->GetSingleProperty(&seed, 5007);
    const int seconds = data->GetSingleProperty(&seed, 5453);
    const int base = data->GetSingleProperty(&seed, 12005);
    const int technology = FarmTechnologyBonus(seed.id);
    const float lord = FarmLordBonus();
    const int alliance = allianceBonus();
    const int vip = FarmVipBonus();
    const int total = TotalYield(base, technology, lord, alliance, vip);
    std::string text;
    text += CheckedFormat(localized("占用人口: %d"), {population}) + "\n";
    text += CheckedFormat(localized("耗时: %s"), {ConvertSecondToTime(seconds)}) + "\n";
    text += CheckedFormat(localized("基础产量: %s"), {SeperateIntWithChar(base)}) + "\n";
    text += CheckedFormat(localized("科技加成: %.1f%%"), {static_cast<double>(technology)}) + "\n";
    text += CheckedFormat(localized("君主加成: %.1f%%"), {static_cast<double>(lord)}) + "\n";
    text += CheckedFormat(localized("联盟加成: %.1f%%"), {static_cast<double>(alliance)}) + "\n";
    text += CheckedFormat(localized("VIP加成: %d.0%%"), {vip}) + "\n";
    text += CheckedFormat(localized("总产量: %s"), {SeperateIntWithChar(total)});
    return text;
}

void ccBuildCell::initCellWith(const BuildKey& seed, int number) {
    // A cell that already has its labels gets only new texts and a new button tag, so its children
    // are never added twice.
    if (m_name && m_info) {
        m_name->setString(SeedTitle(seed));
        m_info->setString(infoText(seed));
        if (m_button) m_button->setTag(number);
        return;
    }
    setContentSize(Size(kWidth, kHeight));
    // All three button states use the same frame, so a press changes nothing here; the two
    // backgrounds below show the selection.
    m_button = CCMenuItemButton::itemFromFrame("exp_trans.png", "exp_trans.png", "exp_trans.png", this,
                                               engine::menuSelector(&ccBuildCell::buttonCallBack));
    m_button->setTag(number);
    const Size size = m_button->getContentSize();
    // The button is stretched to cover the whole cell, making all of it pressable. The size tests
    // avoid a division by zero.
    if (size.width > 0) m_button->setScaleX(kWidth / size.width);
    if (size.height > 0) m_button->setScaleY(kHeight / size.height);
    m_button->setAnchorPoint(Point(0, 0));
    m_button->setPosition(Point(0, 0));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_button, nullptr);
    menu->setMenuTouchPri(-128, false);
    menu->setPosition(Point(0, 0));
    addChild(menu, 0);

    m_normalBg = DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/seedBG.png", kWidth, kHeight);
    m_selectedBg = DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/seedBG_2.png", kWidth, kHeight);
    // Both backgrounds lie at the same place, and selected and unselected show one while hiding
    // the other. Either may be null, so each use tests it.
    for (DecoratedBox* box : {m_normalBg, m_selectedBg}) {
        if (!box) continue;
        box->setAnchorPoint(Point(0, 0));
        box->setPosition(Point(0, 0));
        addChild(box, 0);
    }
    if (m_selectedBg) m_selectedBg->setVisible(false);

    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("headFrame.png");
    frame->setAnchorPoint(Point(0, 0));
    frame->setPosition(Point(3, 45));
    addChild(frame, 1);
    m_icon = engine::Sprite::createWithSpriteFrameName(SeedIconFrame(seed.id));
    m_icon->setAnchorPoint(Point(0, 0));
    m_icon->setPosition(Point(0, 0));
    m_icon->setScale(0.9f);
    // The icon is a child of the frame, so its position is relative to the frame's corner and it
    // moves with it.
    frame->addChild(m_icon);

    m_name = CCLabelTTFAutoResize::create(SeedTitle(seed), Size(51, 30), engine::TextAlignment::Left, kFont, 10);
    m_name->setColor(kTextColour);
    m_name->setAnchorPoint(Point(0, 0));
    m_name->setPosition(Point(2, 10));
    addChild(m_name, 1);
    m_info = CCLabelTTFAutoResize::create(infoText(seed), Size(95, 0), engine::TextAlignment::Left, kFont, 7);
    m_info->setColor(kTextColour);
    m_info->setAnchorPoint(Point(0, 0));
    m_info->setPosition(Point(55, 3));
    addChild(m_info, 1);
}

// The button is built to call buttonCallBack on the cell itself. An owner redirects it here, after
// initCellWith, because before that there is no button and the call does nothing.
void ccBuildCell::setBtnTarget(engine::Object* target, engine::SEL_Menu action) {
    if (m_button) m_button->setTarget(target, action);
}

void ccBuildCell::buttonCallBack(engine::Object* sender) {
    (void)sender;
    playWAV(kClick);
    NoviceGuide::canStartStep(10);
}

// Changes only the backgrounds of this cell; a list that allows one selection must call unselected
// on the previous cell itself.
void ccBuildCell::selected() {
    if (m_normalBg) m_normalBg->setVisible(false);
    if (m_selectedBg) m_selectedBg->setVisible(true);
}

void ccBuildCell::unselected() {
    if (m_normalBg) m_normalBg->setVisible(true);
    if (m_selectedBg) m_selectedBg->setVisible(false);
}
