#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"

#include <algorithm>
#include <climits>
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
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {

constexpr int kFirstClass = 5102;
constexpr int kLordTroopCap = 5212;
const char* const kFont = "Times New Roman";
const char* const kBitmapFont = "Font/times_new_roman.fnt";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kCountColour(230, 230, 180);
const engine::Color3B kRed(255, 0, 0);
constexpr float kRowStep = 50;
constexpr float kListHeight = 180;
constexpr float kContainerWidth = 438;
constexpr float kContainerHeight = 260;

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

std::string capText(int cap) {
    return CheckedFormat("%s:%d", {localized("最大派兵"), cap});
}

CCLabelTTFAutoResize* label(const std::string& text, float width, float size) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create(text, engine::Size(width, 20), engine::TextAlignment::Left, kFont, size);
    made->setColor(kTextColour);
    return made;
}

} // namespace

bool DeployArmyLayer::init() {
    if (!engine::Layer::init()) return false;
    initData();
    initView();
    return true;
}

void DeployArmyLayer::initData() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CCMilitaryAffairsManager* troops = hub->GetMilitaryDataPointer();
    for (int row = 0; row < kRows; ++row)
        m_owned[row] = troops ? troops->GetArmsCountByClass(kFirstClass + row, ArmsType_Home) : 0;
    m_cap = troopCap();
}

int DeployArmyLayer::troopCap() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CLordDataManage* lord = hub->GetLordDataManagePointer();
    const int lordCap = lord ? IntegerPart(lord->GetPlayerProperty(kLordTroopCap)) : 0;
    const CPetManager* pets = hub->GetPetManage();
    const long long cap = static_cast<long long>(lordCap) + (pets ? pets->GetPetAddArmy(0) : 0);
    return static_cast<int>(std::min<long long>(INT_MAX, std::max<long long>(INT_MIN, cap)));
}

void DeployArmyLayer::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    const engine::Size window = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);
    addChild(CBackImageLayer::create(), 0);

    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("配兵"), engine::Size(80, 20),
                                                               engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(engine::Point(235, 266));
    addChild(title, 1);
    if (DecoratedBox* frame =
            DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/framenotice.png", 450, 235)) {
        frame->setPosition(engine::Point(15, 15));
        addChild(frame, 0);
    }

    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&DeployArmyLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    menu->addChild(close);
    m_deploy = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("配兵").c_str(), 12, this,
        engine::menuSelector(&DeployArmyLayer::deployArmyButtonCallBack), kTextColour, kFont);
    m_deploy->setPosition(engine::Point(400, 40));
    menu->addChild(m_deploy);
    addChild(menu, 5);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("headFrameLine.png");
    const float lineWidth = line->getContentSize().width;
    if (lineWidth > 0) line->setScaleX(439 / lineWidth);
    line->setPosition(engine::Point(240, 232));
    addChild(line, 1);

    m_capLabel = label(capText(m_cap), 110, 12);
    m_capLabel->setAnchorPoint(engine::Point(0, 0.5f));
    m_capLabel->setPosition(engine::Point(30, 240));
    addChild(m_capLabel, 1);

    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(kContainerWidth, kContainerHeight));
    m_list = engine::ScrollView::create(engine::Size(kContainerWidth, kListHeight), container);
    m_list->setDirection(engine::ScrollDirection::Vertical);
    m_list->setTouchPriority(kTouchPriority);
    m_list->setPosition(engine::Point(21, 45));
    m_list->setContentOffset(engine::Point(0, -80));
    addChild(m_list, 2);
    CCMenuManage* rows = CCMenuManage::create();
    rows->setPosition(engine::Point(0, 0));
    for (int row = 0; row < kRows; ++row) {
        const float y = kContainerHeight - 30 - kRowStep * static_cast<float>(row);
        engine::Sprite* picture =
            engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {row}));
        picture->setScale(0.5f);
        picture->setPosition(engine::Point(30, y));
        container->addChild(picture, 0);
        if (DecoratedBox* back =
                DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/exp_slider_back.png", 235, 30)) {
            back->setPosition(engine::Point(60, y - 15));
            container->addChild(back, 0);
        }
        m_minus[row] = CCMenuItemButton::itemFromFrame("exp_d1.png", "exp_d2.png", nullptr, this,
                                                       engine::menuSelector(&DeployArmyLayer::minusButtonCallBack));
        m_minus[row]->setTag(row);
        m_minus[row]->setPosition(engine::Point(72, y));
        rows->addChild(m_minus[row]);
        m_plus[row] = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                      engine::menuSelector(&DeployArmyLayer::plusButtonCallBack));
        m_plus[row]->setTag(row);
        m_plus[row]->setPosition(engine::Point(283, y));
        rows->addChild(m_plus[row]);
        m_slider[row] = CCSlider::sliderFromFrame("exp_sword.png", "exp_slider_cont.png", 12, this,
                                                  engine::menuSelector(&DeployArmyLayer::sliderTouchedCallBack),
                                                  engine::Size(178, 18));
        if (m_slider[row]) {
            m_slider[row]->setTag(row);
            m_slider[row]->setPosition(engine::Point(89, y - 9));
            m_slider[row]->setMaximum(m_owned[row]);
            m_slider[row]->setMinimum(0);
            m_slider[row]->setValue(0);
            container->addChild(m_slider[row], 2);
        }
        m_count[row] = engine::LabelBMFont::create(CheckedFormat("0/%d", {m_owned[row]}), kBitmapFont);
        m_count[row]->setColor(kCountColour);
        m_count[row]->setPosition(engine::Point(178, y - 22));
        container->addChild(m_count[row], 3);
        m_class[row] = label(CheckedFormat("%s:%d", {localized("军队上限"), m_owned[row]}), 112, 12);
        m_class[row]->setAnchorPoint(engine::Point(0, 0.5f));
        m_class[row]->setPosition(engine::Point(310, y));
        container->addChild(m_class[row], 1);
    }
    container->addChild(rows, 4);
    m_skyCity = 0;
}

void DeployArmyLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void DeployArmyLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

int DeployArmyLayer::rowOf(engine::Object* sender) const {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int row = node ? node->getTag() : -1;
    return row >= 0 && row < kRows ? row : -1;
}

void DeployArmyLayer::minusButtonCallBack(engine::Object* sender) { changeRow(sender, Change::Minus); }
void DeployArmyLayer::plusButtonCallBack(engine::Object* sender) { changeRow(sender, Change::Plus); }
void DeployArmyLayer::sliderTouchedCallBack(engine::Object* sender) { changeRow(sender, Change::Drag); }

void DeployArmyLayer::changeRow(engine::Object* sender, Change change) {
    const int row = rowOf(sender);
    if (row < 0 || !m_slider[row]) return;
    if (change != Change::Drag) playWAV(kClick);
    CCSlider* slider = m_slider[row];
    double value = slider->getValue();
    if (change == Change::Plus) value += 1;
    if (change == Change::Minus) value -= 1;
    slider->setValue(value);
    auto wholeOf = [this](int r) { return m_slider[r] ? IntegerPart(m_slider[r]->getValue()) : 0; };
    if (change != Change::Minus) {
        long long others = 0;
        for (int r = 0; r < kRows; ++r)
            if (r != row) others += wholeOf(r);
        const double left = static_cast<double>(static_cast<long long>(m_cap) - others);
        if (slider->getValue() > left) slider->setValue(left);
    }
    const int shown = wholeOf(row);
    m_count[row]->setString(CheckedFormat("%d/%d", {shown, m_owned[row]}));
    m_count[row]->setColor(slider->getValue() == slider->getMaximum() ? kRed : kCountColour);
    if (change == Change::Minus) {
        m_capLabel->setColor(kTextColour);
    } else {
        long long total = 0;
        for (int r = 0; r < kRows; ++r) total += wholeOf(r);
        m_capLabel->setColor(total == m_cap ? kRed : kTextColour);
    }
    m_deployed[row] = shown;
}

void DeployArmyLayer::deployArmyButtonCallBack(engine::Object*) {
    std::vector<Single> list;
    for (int row = 0; row < kRows; ++row) list.emplace_back(row, m_deployed[row]);
    if (m_skyCity == 1) {
        ChallengeDataModule::GetPetsharedInstance()->SetDeployArmy(list);
        SkyCityActionView::GetsharedInstance()->ResetTroopsData();
    } else {
        ChallengeDataModule::GetsharedInstance()->SetDeployArmy(list);
        ChallengeActionLayer::GetsharedInstance()->resetDeployData();
    }
    removeView();
}

void DeployArmyLayer::removeView(engine::Object*) {
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&DeployArmyLayer::closeByExit));
}

void DeployArmyLayer::closeButtonCallBack(engine::Object*) {
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void DeployArmyLayer::update() {
    initData();
    for (int row = 0; row < kRows; ++row) {
        m_count[row]->setString(CheckedFormat("%d/%d", {m_deployed[row], m_owned[row]}));
        m_class[row]->setString(CheckedFormat("%s%d", {localized("军队上限:"), m_owned[row]}));
    }
    m_capLabel->setString(capText(m_cap));
}
