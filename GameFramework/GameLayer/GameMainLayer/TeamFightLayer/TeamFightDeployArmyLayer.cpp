#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightDeployArmyLayer.h"

#include <string>
#include <vector>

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
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {

constexpr int kFirstClass = 5102;
const char* const kFont = "Times New Roman";
const char* const kBitmapFont = "Font/times_new_roman.fnt";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);
constexpr float kRowStep = 50;
constexpr float kListWidth = 438;
constexpr float kListHeight = 165;
constexpr float kContainerHeight = 260;

std::string localized(const char* key, const char* comment) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment);
}

std::string maximumText(int cap) {
    return CheckedFormat("%s:%d", {localized("最大派兵", "DeployArmyView ----- 最大派兵:"), cap});
}

std::string ownedText(int owned) {
    return CheckedFormat("%s:%d", {localized("军队上限", "DeployArmyView ----- 军队上限"), owned});
}

CCLabelTTFAutoResize* label(const std::string& text, float width, float height, float size) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create(text, engine::Size(width, height), engine::TextAlignment::Left, kFont, size);
    made->setColor(kTextColour);
    made->setAnchorPoint(engine::Point(0, 0.5f));
    return made;
}

} // namespace

bool TeamFightDeployArmyLayer::init() {
    if (!engine::Layer::init()) return false;
    initData();
    initView();
    return true;
}

void TeamFightDeployArmyLayer::initData() {
    const CCMilitaryAffairsManager* troops = GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
    for (int row = 0; row < kRows; ++row)
        m_have[row] = troops ? troops->GetArmsCountByClass(kFirstClass + row, ArmsType_Home) : 0;
    m_cap = DeployArmyLayer::troopCap();
}

void TeamFightDeployArmyLayer::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    const engine::Size window = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);
    addChild(CBackImageLayer::create(), 0);

    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(localized("配兵", "DeployArmyView----配兵的标题"), engine::Size(80, 20),
                                     engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(engine::Point(240, 290));
    addChild(title, 1);
    if (DecoratedBox* frame =
            DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/framenotice.png", 450, 235)) {
        frame->setPosition(engine::Point(15, 25));
        addChild(frame, 0);
    }

    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&TeamFightDeployArmyLayer::removeView));
    close->setPosition(engine::Point(462, 296));
    menu->addChild(close);
    m_deploy = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("配兵", "地下城配兵界面－配兵的按钮").c_str(), 12,
        this, engine::menuSelector(&TeamFightDeployArmyLayer::deployArmyButtonCallBack), kTextColour, kFont);
    m_deploy->setPosition(engine::Point(415, 238));
    m_deploy->setIsEnabled(false);
    menu->addChild(m_deploy);
    addChild(menu, 5);

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("headFrameLine.png");
    const float lineWidth = line->getContentSize().width;
    if (lineWidth > 0) line->setScaleX(439 / lineWidth);
    line->setPosition(engine::Point(240, 212));
    addChild(line, 1);

    m_maximum = label(maximumText(m_cap), 150, 14, 11);
    m_maximum->setPosition(engine::Point(30, 248));
    addChild(m_maximum, 1);
    m_notice = label(localized("需达到最大派兵数的30%", "DeployArmyView ----- 配兵"), 300, 20, 11);
    m_notice->setColor(kRed);
    m_notice->setPosition(engine::Point(30, 228));
    m_notice->setVisible(true);
    addChild(m_notice, 1);

    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(kListWidth, kContainerHeight));
    container->setTouchEnabled(true);
    m_list = engine::ScrollView::create(engine::Size(kListWidth, kListHeight), container);
    m_list->setDirection(engine::ScrollDirection::Vertical);
    m_list->setBounceable(false);
    m_list->setTouchPriority(kTouchPriority);
    m_list->setPosition(engine::Point(21, 40));
    m_list->setContentOffset(engine::Point(0, -95));
    addChild(m_list, 1);

    CCMenuManage* rows = CCMenuManage::create();
    rows->setPosition(engine::Point(0, 0));
    for (int row = 0; row < kRows; ++row) {
        const float y = kContainerHeight - 30 - kRowStep * static_cast<float>(row);
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {row}));
        picture->setScale(0.5f);
        picture->setPosition(engine::Point(30, y));
        container->addChild(picture, 0);
        if (DecoratedBox* back =
                DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/g_slider_back_s.png", 227, 27)) {
            back->setPosition(engine::Point(70, y - 13.5f));
            container->addChild(back, 0);
        }
        m_minus[row] = CCMenuItemButton::itemFromFrame(
            "exp_d1.png", "exp_d2.png", nullptr, this, engine::menuSelector(&TeamFightDeployArmyLayer::minusButtonCallBack));
        m_minus[row]->setTag(row);
        m_minus[row]->setPosition(engine::Point(82, y));
        rows->addChild(m_minus[row]);
        m_plus[row] = CCMenuItemButton::itemFromFrame(
            "exp_p1.png", "exp_p2.png", nullptr, this, engine::menuSelector(&TeamFightDeployArmyLayer::plusButtonCallBack));
        m_plus[row]->setTag(row);
        m_plus[row]->setPosition(engine::Point(285, y));
        rows->addChild(m_plus[row]);
        m_slider[row] = CCSlider::sliderFromFrame(
            "exp_sword.png", "Image_General/stretchImage/exp_slider_cont.png", 12, this,
            engine::menuSelector(&TeamFightDeployArmyLayer::sliderTouchedCallBack), engine::Size(193, 18));
        if (m_slider[row]) {
            m_slider[row]->setTag(row);
            m_slider[row]->setScaleY(1.5f);
            if (engine::Node* thumb = m_slider[row]->getButton()) thumb->setScale(0.7f);
            m_slider[row]->setPosition(engine::Point(90, y - 9));
            m_slider[row]->setMinimum(0);
            m_slider[row]->setMaximum(m_have[row]);
            m_slider[row]->setValue(0);
            container->addChild(m_slider[row], 2);
        }
        m_count[row] = engine::LabelBMFont::create(CheckedFormat("0/%d", {m_have[row]}), kBitmapFont);
        m_count[row]->setAnchorPoint(engine::Point(1, 1));
        m_count[row]->setColor(kTextColour);
        m_count[row]->setPosition(engine::Point(280, y - 12));
        container->addChild(m_count[row], 3);
        m_owned[row] = label(ownedText(m_have[row]), 110, 23, 12);
        m_owned[row]->setPosition(engine::Point(312, y));
        container->addChild(m_owned[row], 1);
    }
    container->addChild(rows, 2);
}

void TeamFightDeployArmyLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void TeamFightDeployArmyLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

int TeamFightDeployArmyLayer::rowOf(engine::Object* sender) const {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int row = node ? node->getTag() : -1;
    return row >= 0 && row < kRows ? row : -1;
}

int TeamFightDeployArmyLayer::wholeOf(int row) const {
    return m_slider[row] ? IntegerPart(m_slider[row]->getValue()) : 0;
}

void TeamFightDeployArmyLayer::minusButtonCallBack(engine::Object* sender) { changeRow(sender, Change::Minus); }
void TeamFightDeployArmyLayer::plusButtonCallBack(engine::Object* sender) { changeRow(sender, Change::Plus); }
void TeamFightDeployArmyLayer::sliderTouchedCallBack(engine::Object* sender) { changeRow(sender, Change::Drag); }

void TeamFightDeployArmyLayer::changeRow(engine::Object* sender, Change change) {
    const int row = rowOf(sender);
    if (row < 0 || !m_slider[row] || !m_count[row]) return;
    if (change != Change::Drag) playWAV(kClick);
    CCSlider* slider = m_slider[row];
    if (change == Change::Minus) slider->setValue(slider->getMinimum());
    if (change == Change::Plus) slider->setValue(slider->getMaximum());
    if (change != Change::Minus) {
        long long others = 0;
        for (int r = 0; r < kRows; ++r)
            if (r != row) others += wholeOf(r);
        const double left = static_cast<double>(static_cast<long long>(m_cap) - others);
        if (slider->getValue() > left) slider->setValue(left);
    }
    const int value = wholeOf(row);
    m_count[row]->setString(CheckedFormat("%d/%d", {value, m_have[row]}));
    m_count[row]->setColor(slider->getValue() == slider->getMaximum() ? kRed : kTextColour);
    long long total = 0;
    for (int r = 0; r < kRows; ++r) total += wholeOf(r);
    if (change == Change::Minus)
        m_maximum->setColor(kTextColour);
    else
        m_maximum->setColor(total == m_cap ? kRed : kTextColour);
    m_chosen[row] = value;
    // Minus can only bring the total under the threshold, plus only over it; a drag either way.
    const bool shown = m_notice->isVisible();
    if (change == Change::Drag || (change == Change::Minus && !shown) || (change == Change::Plus && shown))
        applyThreshold(total);
}

void TeamFightDeployArmyLayer::applyThreshold(long long total) {
    const bool below = static_cast<double>(total) < static_cast<double>(m_cap) * 0.3;
    m_notice->setVisible(below);
    m_deploy->setIsEnabled(!below);
}

void TeamFightDeployArmyLayer::deployArmyButtonCallBack(engine::Object*) {
    std::vector<Single> list;
    for (int row = 0; row < kRows; ++row) list.emplace_back(row, m_chosen[row]);
    TeamFightDataModule* data = TeamFightDataModule::GetsharedInstance();
    data->SetDeployArmy(list);
    data->CalculateFightPower();
    TeamFightNetModule::GetsharedInstance()->CTS_ReadyToFight();
    removeView();
}

void TeamFightDeployArmyLayer::removeView(engine::Object*) {
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&TeamFightDeployArmyLayer::closeByExit));
}

void TeamFightDeployArmyLayer::closeButtonCallBack(engine::Object*) {
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void TeamFightDeployArmyLayer::update() {
    initData();
    for (int row = 0; row < kRows; ++row) {
        m_count[row]->setString(CheckedFormat("%d/%d", {m_chosen[row], m_have[row]}));
        m_owned[row]->setString(ownedText(m_have[row]));
    }
    m_maximum->setString(maximumText(m_cap));
}
