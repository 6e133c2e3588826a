#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceContributeLayer.h"

#include "Engine/LabelBMFont.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using namespace alliance_screens;

namespace {

struct Resource {
    const char* icon;
    int property;
    int kind;
};
const Resource kResources[AllianceContributeLayer::kRows] = {
    {"metal.png", 5003, 2}, {"stone.png", 5004, 3}, {"wood.png", 5002, 1}, {"food.png", 5001, 0}};

float rowY(int row, float y) {
    return y - 40 * static_cast<float>(row);
}

} // namespace

bool AllianceContributeLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void AllianceContributeLayer::onEnter() {
    engine::Layer::onEnter();
}

void AllianceContributeLayer::onExit() {
    leaveCacheSlots(this);
    engine::Layer::onExit();
}

void AllianceContributeLayer::initView() {
    m_pending = false;
    m_cache = CAllianceInfoDataManage::GetIntance();
    m_city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    const char* title = localized("贡献");
    m_description =
        CCLabelTTFAutoResize::create("", engine::Size(405, 40), engine::TextAlignment::Center, kFont, 11, true);
    m_description->setAnchorPoint(engine::Point(0.5f, 1));
    m_description->setPosition(engine::Point(240, 215));
    addChild(m_description, 1);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    for (int row = 0; row < kRows; ++row) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kResources[row].icon);
        icon->setPosition(engine::Point(30, rowY(row, 170)));
        addChild(icon, 1);
        if (DecoratedBox* track =
                DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/exp_slider_back.png", 250, 35)) {
            track->setScale(0.9f);
            track->setAnchorPoint(engine::Point(0, 1));
            track->setPosition(engine::Point(77, rowY(row, 182)));
            addChild(track, 1);
        }
        m_sliders[row] = CCSlider::sliderFromFrame("exp_sword_s.png", "exp_slider_cont.png", 12, this,
                                                   engine::menuSelector(&AllianceContributeLayer::sliderTouched),
                                                   engine::Size(185, 10));
        if (m_sliders[row]) {
            m_sliders[row]->setValue(0);
            m_sliders[row]->setAnchorPoint(engine::Point(0, 1));
            m_sliders[row]->setPosition(engine::Point(80, rowY(row, 173)));
            m_sliders[row]->setScaleY(1.8f);
            if (engine::Node* thumb = m_sliders[row]->getButton()) thumb->setScaleY(0.6f);
            addChild(m_sliders[row], 2);
        }
        m_values[row] = engine::LabelBMFont::create("0", "Font/times_new_roman.fnt");
        m_values[row]->setAnchorPoint(engine::Point(0.5f, 0));
        m_values[row]->setPosition(engine::Point(330, rowY(row, 157)));
        addChild(m_values[row], 2);
        m_buttons[row] = CCMenuItemButton::itemFromFrameAndTitle(
            "button.png", "button2.png", "button_gray.png", title, 12, this,
            engine::menuSelector(&AllianceContributeLayer::pressBTNContribute), kTextColour, kFont);
        m_buttons[row]->setPosition(engine::Point(415, rowY(row, 160)));
        menu->addChild(m_buttons[row]);
    }
    addChild(menu, 3);

    LocalDataManage::GetIntance()->getAInitData(m_initData);
    LoadMemberState();
    initResourceVale();
}

void AllianceContributeLayer::ReloadView() {
    LoadMemberState();
    initResourceVale();
}

int AllianceContributeLayer::CalculateContribute(int amount) const {
    const int rate = m_initData.R2CRate;
    return rate > 0 ? amount / rate * rate : 0;
}

int AllianceContributeLayer::pointsOf(double amount) const {
    return m_initData.R2CRate > 0 ? IntegerPart(amount / m_initData.R2CRate) : 0;
}

int AllianceContributeLayer::rowOf(engine::Object* sender) const {
    for (int row = 0; row < kRows; ++row)
        if (sender && (sender == m_sliders[row] || sender == m_buttons[row])) return row;
    return -1;
}

void AllianceContributeLayer::initResourceVale() {
    const int rate = m_initData.R2CRate;
    for (int row = 0; row < kRows; ++row) {
        m_stocks[row] = m_city ? IntegerPart(m_city->GetPlayerProperty(kResources[row].property)) : 0;
        if (m_sliders[row]) m_sliders[row]->setMaximum(m_stocks[row]);
        if (rate <= 0 || m_stocks[row] < rate) m_buttons[row]->setEnabled(false);
        showValue(row);
    }
}

void AllianceContributeLayer::showValue(int row) {
    const double value = m_sliders[row] ? m_sliders[row]->getValue() : 0;
    const double maximum = m_sliders[row] ? m_sliders[row]->getMaximum() : 0;
    m_values[row]->setString(
        CheckedFormat("%s/%s", {ConvertIntToK(pointsOf(value)), ConvertIntToK(pointsOf(maximum))}));
}

void AllianceContributeLayer::sliderTouched(engine::Object* sender) {
    const int row = rowOf(sender);
    if (row < 0) return;
    showValue(row);
    resetLabDsc();
}

void AllianceContributeLayer::resetLabDsc() {
    double sum = 0;
    if (m_initData.R2CRate > 0)
        for (CCSlider* slider : m_sliders)
            if (slider) sum += slider->getValue() / m_initData.R2CRate;
    m_preview = IntegerPart(sum);
    const std::string describe = localized("每天贡献足够的资源给联盟,可以领取联盟福利一次.");
    const std::string current = localized("当前贡献/领取联盟福利所需贡献:");
    if (m_preview < 1)
        m_description->setString(
            CheckedFormat("%s\n%s%d/%d", {describe, current, m_curContribute, m_levelRow.CntrCost}));
    else
        m_description->setString(
            CheckedFormat("%s\n%s%d+%d/%d", {describe, current, m_curContribute, m_preview, m_levelRow.CntrCost}));
}

void AllianceContributeLayer::LoadMemberState() {
    if (AllianceLayer* window = allianceWindow())
        LocalDataManage::GetIntance()->getALevelDataOne(window->GetAllianceLevel(), m_levelRow);
    if (m_cache->GetAMState(m_memberState) == 1) {
        m_cache->setDelegate(this);
        startBusy();
        return;
    }
    m_curContribute = m_memberState.mCntr;
    resetLabDsc();
}

void AllianceContributeLayer::STC_MemberState() {
    m_cache->setDelegate(nullptr);
    stopBusy();
    LoadMemberState();
}

void AllianceContributeLayer::aDataRetrieved(AllianceMessageMap& map) {
    if (valueOf(map, AllianceDataTypeKey) == 8) STC_MemberState();
}

void AllianceContributeLayer::aOperationDone(AllianceMessageMap& map) {
    if (valueOf(map, AllianceOperationTypeKey) == 19) STC_Contribute(map);
}

void AllianceContributeLayer::pressBTNContribute(engine::Object* sender) {
    const int row = rowOf(sender);
    if (row < 0) return;
    playClick();
    if (m_pending) return;
    m_pending = true;
    m_pendingProperty = kResources[row].property;
    const int amount = CalculateContribute(m_sliders[row] ? IntegerPart(m_sliders[row]->getValue()) : 0);
    if (m_sliders[row]) m_sliders[row]->setValue(amount);
    if (amount == 0) {
        m_pending = false;
        return;
    }
    m_pendingAmount = amount;
    m_cache->Contribute(amount, kResources[row].kind);
    m_cache->setDelegate(this);
    startBusy();
}

void AllianceContributeLayer::STC_Contribute(AllianceMessageMap& map) {
    m_cache->setDelegate(nullptr);
    stopBusy();
    if (valueOf(map, AllianceOperationRetCodeKey) != 1) {
        m_pending = false;
        return;
    }
    if (m_city) m_city->SetPlayerProperty(OperateType_Add, m_pendingProperty, -static_cast<double>(m_pendingAmount));
    for (int row = 0; row < kRows; ++row) {
        if (kResources[row].property != m_pendingProperty) continue;
        const int taken = m_sliders[row] ? IntegerPart(m_sliders[row]->getValue()) : 0;
        const int rest = m_stocks[row] - taken;
        m_stocks[row] = rest;
        if (rest < m_initData.R2CRate) m_buttons[row]->setEnabled(false);
        if (m_sliders[row]) {
            m_sliders[row]->setMaximum(rest);
            m_sliders[row]->setValue(1);
        }
    }
    initResourceVale();
    LoadMemberState();
    m_pendingAmount = 0;
    m_pendingProperty = 0;
    m_pending = false;
}
