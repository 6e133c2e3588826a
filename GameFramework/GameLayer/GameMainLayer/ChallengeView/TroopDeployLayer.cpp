/*
 * Lets the player divide owned troops over several rows, each with a minus button, a slider and a
 * plus button, under one total cap. initData reads the owned counts and the cap; initFrame and
 * initRows turn them into labels and slider ranges, with positions taken from the layouts passed
 * in. The three controls of a row end in changeRow, which finds the row by node tag, holds it to
 * what the other rows leave and stores the result in m_chosen. update rewrites the numbers later,
 * and closing drops the touch delegate before the layer goes.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/TroopDeployLayer.h"

#include <algorithm>
#include <climits>

#include "Engine/Director.h"
#include "Engine/LabelBMFont.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {

// Row r is arms class 5102 + r, picture Battle_army_r.png and node tag r, so changing the row
// order means changing all three together.
constexpr int kFirstClass = 5102;
constexpr int kLordTroopCap = 5212;
const char* const kFont = "Times New Roman";
const char* const kBitmapFont = "Font/times_new_roman.fnt";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);
constexpr float kRowStep = 50;
constexpr float kContainerWidth = 438;
constexpr float kContainerHeight = 260;

std::string text(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

std::string capText(int cap) {
    return CheckedFormat("%s:%d", {text("最大派兵"), cap});
}

std::string ownedText(int owned) {
    return CheckedFormat("%s:%d", {text("军队上限"), owned});
}

} // namespace

// Gives code outside this file's unnamed namespace the same lookup as text().
std::string TroopDeployLayer::localized(const char* key) { return text(key); }

CCLabelTTFAutoResize* TroopDeployLayer::label(const std::string& content, const engine::Size& box, float size) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(content, box, engine::TextAlignment::Left, kFont, size);
    made->setColor(kTextColour);
    // The anchor is the middle of the left edge, so a position gives the point where the text
    // starts and the height of its centre.
    made->setAnchorPoint(engine::Point(0, 0.5f));
    return made;
}

bool TroopDeployLayer::init() {
    if (!engine::Layer::init()) return false;
    // The data comes first because initFrame prints m_cap and initRows uses m_owned as the slider
    // maxima.
    initData();
    initView();
    return true;
}

// Without military data every row counts as 0 owned, which leaves its slider a range of 0 to 0.
// Only the ArmsType_Home count of each class is asked for.
void TroopDeployLayer::initData() {
    const CCMilitaryAffairsManager* troops = GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
    for (int row = 0; row < kRows; ++row)
        m_owned[row] = troops ? troops->GetArmsCountByClass(kFirstClass + row, ArmsType_Home) : 0;
    m_cap = troopCap();
}

// Adds the pets' bonus to the lord's own limit; a manager that is absent contributes 0. The sum is
// made in 64 bits because two int values can overflow, and is then clamped: 2147483647 plus 10
// gives 2147483647 and not a negative cap.
int TroopDeployLayer::troopCap() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CLordDataManage* lord = hub->GetLordDataManagePointer();
    const int lordCap = lord ? IntegerPart(lord->GetPlayerProperty(kLordTroopCap)) : 0;
    const CPetManager* pets = hub->GetPetManage();
    const long long cap = static_cast<long long>(lordCap) + (pets ? pets->GetPetAddArmy(0) : 0);
    return static_cast<int>(std::min<long long>(INT_MAX, std::max<long long>(INT_MIN, cap)));
}

// Makes the parts around the list. It prints m_cap, so initData must have run, and it leaves the
// rows to initRows.
void TroopDeployLayer::initFrame(const FrameLayout& layout) {
    city_build::CentreInWindow(this);
    setTouchEnabled(true);
    addChild(CBackImageLayer::create(), 0);

    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("配兵"), engine::Size(80, 20),
                                                               engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(layout.title);
    addChild(title, 1);
    if (DecoratedBox* frame =
            DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/framenotice.png", 450, 235)) {
        frame->setPosition(layout.frame);
        addChild(frame, 0);
    }

    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&TroopDeployLayer::removeView));
    close->setPosition(layout.close);
    menu->addChild(close);
    m_deploy = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("配兵").c_str(), 12, this,
        engine::menuSelector(&TroopDeployLayer::deployArmyButtonCallBack), kTextColour, kFont);
    m_deploy->setPosition(layout.deploy);
    menu->addChild(m_deploy);
    addChild(menu, 5);

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("headFrameLine.png");
    const float lineWidth = line->getContentSize().width;
    // Stretches the line to 439 whatever the width of its picture: one 200 wide is scaled by
    // 2.195. A width of 0 would mean dividing by zero, so the scale is then left alone.
    if (lineWidth > 0) line->setScaleX(439 / lineWidth);
    line->setPosition(layout.line);
    addChild(line, 1);

    m_capLabel = label(capText(m_cap), layout.capBox, layout.capFontSize);
    m_capLabel->setPosition(layout.cap);
    addChild(m_capLabel, 1);
}

void TroopDeployLayer::initRows(const ListLayout& list, const RowLayout& layout) {
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(kContainerWidth, kContainerHeight));
    if (list.fixed) container->setTouchEnabled(true);
    m_list = engine::ScrollView::create(engine::Size(kContainerWidth, list.height), container);
    m_list->setDirection(engine::ScrollDirection::Vertical);
    if (list.fixed) m_list->setBounceable(false);
    // The layer swallows touches at this priority, so a list that listened later would not get the
    // drags that scroll it.
    m_list->setTouchPriority(kTouchPriority);
    m_list->setPosition(list.position);
    // The rows are laid out from the top of a container 260 high, so the offset decides which of
    // them a lower view shows at first.
    m_list->setContentOffset(engine::Point(0, list.offsetY));
    addChild(m_list, list.z);

    // Kept because changeRow has to give a count its normal colour back once the row is no longer
    // full.
    m_countColour = layout.countColour;
    // One menu holds the buttons of all rows; the tag on each button is what tells changeRow which
    // row was meant.
    CCMenuManage* buttons = CCMenuManage::create();
    buttons->setPosition(engine::Point(0, 0));
    for (int row = 0; row < kRows; ++row) {
        // Row centres run down from 230 in steps of 50: 230, 180, 130, 80, 30. A sixth would fall
        // at -20, outside the container, so more rows need a higher kContainerHeight.
        const float y = kContainerHeight - 30 - kRowStep * static_cast<float>(row);
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {row}));
        picture->setScale(0.5f);
        picture->setPosition(engine::Point(30, y));
        container->addChild(picture, 0);
        if (DecoratedBox* back = DecoratedBox::newDecoratedBoxWithFile(layout.backFile, layout.backSize.width,
                                                                       layout.backSize.height)) {
            back->setPosition(engine::Point(layout.backX, y - layout.backDrop));
            container->addChild(back, 0);
        }
        m_minus[row] = CCMenuItemButton::itemFromFrame("exp_d1.png", "exp_d2.png", nullptr, this,
                                                       engine::menuSelector(&TroopDeployLayer::minusButtonCallBack));
        m_minus[row]->setTag(row);
        m_minus[row]->setPosition(engine::Point(layout.minusX, y));
        buttons->addChild(m_minus[row]);
        m_plus[row] = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                      engine::menuSelector(&TroopDeployLayer::plusButtonCallBack));
        m_plus[row]->setTag(row);
        m_plus[row]->setPosition(engine::Point(layout.plusX, y));
        buttons->addChild(m_plus[row]);
        m_slider[row] = CCSlider::sliderFromFrame("exp_sword.png", layout.trackFile, 12, this,
                                                  engine::menuSelector(&TroopDeployLayer::sliderTouchedCallBack),
                                                  engine::Size(layout.trackWidth, 18));
        // A slider may fail to be made. The row then stays without one, wholeOf reports 0 for it
        // and changeRow ignores its buttons.
        if (m_slider[row]) {
            m_slider[row]->setTag(row);
            if (layout.trackScaleY != 1) m_slider[row]->setScaleY(layout.trackScaleY);
            if (engine::Node* thumb = m_slider[row]->getButton(); thumb && layout.thumbScale != 1)
                thumb->setScale(layout.thumbScale);
            m_slider[row]->setPosition(engine::Point(layout.sliderX, y - 9));
            m_slider[row]->setMinimum(0);
            // The slider itself is limited only by what is owned. The cap depends on the other
            // rows, so changeRow applies it on each change.
            m_slider[row]->setMaximum(m_owned[row]);
            m_slider[row]->setValue(0);
            container->addChild(m_slider[row], 2);
        }
        m_count[row] = engine::LabelBMFont::create(CheckedFormat("0/%d", {m_owned[row]}), kBitmapFont);
        // Anchored at its right edge, the text grows to the left as the numbers get longer.
        if (layout.countTopRight) m_count[row]->setAnchorPoint(engine::Point(1, 1));
        m_count[row]->setColor(m_countColour);
        m_count[row]->setPosition(engine::Point(layout.countX, y - layout.countDrop));
        container->addChild(m_count[row], 3);
        m_ownedLabel[row] = label(ownedText(m_owned[row]), layout.ownedBox, 12);
        m_ownedLabel[row]->setPosition(engine::Point(layout.ownedX, y));
        container->addChild(m_ownedLabel[row], 1);
    }
    container->addChild(buttons, layout.buttonsZ);
}

void TroopDeployLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void TroopDeployLayer::registerWithTouchDispatcher() {
    // The last argument makes this a swallowing delegate, so a touch it claims does not go on to
    // the screens behind.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// A null sender, an object that is not a node and a tag outside the rows all give -1, so a caller
// must test for that before it indexes an array.
int TroopDeployLayer::rowOf(engine::Object* sender) const {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int row = node ? node->getTag() : -1;
    return row >= 0 && row < kRows ? row : -1;
}

// A slider can stand between two whole numbers, but troops are counted whole: 12.7 counts as 12.
// Sums, labels and m_chosen all use this value, so they agree with each other.
int TroopDeployLayer::wholeOf(int row) const {
    return m_slider[row] ? IntegerPart(m_slider[row]->getValue()) : 0;
}

void TroopDeployLayer::minusButtonCallBack(engine::Object* sender) { changeRow(sender, Change::Minus); }
void TroopDeployLayer::plusButtonCallBack(engine::Object* sender) { changeRow(sender, Change::Plus); }
void TroopDeployLayer::sliderTouchedCallBack(engine::Object* sender) { changeRow(sender, Change::Drag); }

void TroopDeployLayer::changeRow(engine::Object* sender, Change change) {
    const int row = rowOf(sender);
    if (row < 0 || !m_slider[row] || !m_count[row]) return;
    CCSlider* slider = m_slider[row];
    // A drag has already moved the slider, so only the two buttons need a step and a click sound.
    if (change != Change::Drag) {
        playWAV(kClick);
        stepSlider(slider, change);
    }
    // A minus press lowers the row and needs no limit. Otherwise the row may hold what the others
    // leave of the cap: with a cap of 100 and 70 in the other rows, a slider pulled to 50 is set
    // back to 30.
    if (change != Change::Minus) {
        // The sum is 64 bits wide because several rows of int counts can add up past the int
        // range.
        long long others = 0;
        for (int r = 0; r < kRows; ++r)
            if (r != row) others += wholeOf(r);
        const double left = static_cast<double>(static_cast<long long>(m_cap) - others);
        // The raw slider value is compared, so with 30 left a slider at 30.6 also goes back to
        // exactly 30.
        if (slider->getValue() > left) slider->setValue(left);
    }
    // Read only after the limit was applied, so that the label, the total and m_chosen get the
    // corrected number.
    const int value = wholeOf(row);
    m_count[row]->setString(CheckedFormat("%d/%d", {value, m_owned[row]}));
    // Red marks a row whose slider stands at its maximum, which is the number owned.
    m_count[row]->setColor(slider->getValue() == slider->getMaximum() ? kRed : m_countColour);
    long long total = 0;
    for (int r = 0; r < kRows; ++r) total += wholeOf(r);
    // Red appears only when a plus press or a drag leaves the total exactly at the cap, such as 30
    // and 70 under a cap of 100.
    m_capLabel->setColor(change != Change::Minus && total == m_cap ? kRed : kTextColour);
    m_chosen[row] = value;
    // Comes last so that m_chosen and the labels already hold the new state when rowChanged runs.
    rowChanged(change, total);
}

void TroopDeployLayer::removeView(engine::Object*) {
    playWAV(kClick);
    // The closing step is handed to the exit animation as its follow-up, so the layer has to stay
    // alive until the animation is done.
    LayerExitAnimation(this, engine::callfuncSelector(&TroopDeployLayer::closeByExit));
}

void TroopDeployLayer::closeButtonCallBack(engine::Object*) {
    // The dispatcher must let go of the delegate while the object certainly still exists, so the
    // layer is closed afterwards and nothing follows that.
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

// Reads the owned counts and the cap again and rewrites the texts, keeping the numbers already
// chosen from m_chosen. It needs the labels that initFrame and initRows make.
void TroopDeployLayer::update() {
    initData();
    for (int row = 0; row < kRows; ++row) {
        m_count[row]->setString(CheckedFormat("%d/%d", {m_chosen[row], m_owned[row]}));
        m_ownedLabel[row]->setString(ownedText(m_owned[row]));
    }
    m_capLabel->setString(capText(m_cap));
}
