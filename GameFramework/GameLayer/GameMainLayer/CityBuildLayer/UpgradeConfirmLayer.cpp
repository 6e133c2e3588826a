/*
 * Builds the popup once with sample texts, then refills the same labels for whichever building it
 * is handed. setBuildStruct stores the building's key, after which setView and the handlers work
 * from that key through currentRecord instead of holding the pointer. setView reads the
 * configuration row of the next level and compares it with what the city has, which decides the
 * red texts and whether OK is enabled. OK resolves the key again, sends the request, runs the
 * delegate callbacks and shrinks the popup away. The opening and closing animations both drive the
 * layer's scale, so each stops the other before it starts.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeConfirmLayer.h"

#include <string>
#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/VIP_Bonus.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using main_view::localized;

namespace {

using city_build::kClickSound;
using city_build::kFont;
using city_build::kMaxLevel;
const engine::Color3B kTitleColour(204, 205, 153);
constexpr int kGuideStep = 17;

CCPlayerSceneData* city() {
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
}

CCLabelTTFAutoResize* boxLabel(const char* text, const engine::Size& box, bool shrink = false) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text, box, engine::TextAlignment::Left, kFont, 12, shrink);
    label->setColor(engine::colors::black());
    return label;
}

// The action parameter is typed as a member of this class, so another class's handler does not
// compile here; menuSelector then turns it into the engine's selector type.
CCMenuItemButton* button(const char* key, UpgradeConfirmLayer* popup,
                         void (UpgradeConfirmLayer::*action)(engine::Object*), const engine::Point& at) {
    CCMenuItemButton* item = city_build::TitledButton(key, popup, engine::menuSelector(action));
    item->setPosition(at);
    return item;
}

// The line picture is stretched 12 times in width while its height is kept, and it is centred on x
// 240 like the level label.
engine::Sprite* separator(float y) {
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setScaleX(12);
    line->setPosition(240, y);
    return line;
}

} // namespace

UpgradeConfirmLayer::~UpgradeConfirmLayer() = default;

bool UpgradeConfirmLayer::init() {
    if (!engine::Layer::init()) return false;
    city_build::CentreInWindow(this);
    city_build::AddPopupFrame(this, "升级", engine::Point(188, 257));

    // The sample text only gives the label something to hold until setView finds a record and
    // replaces it; the requirement and cost labels below work the same way.
    m_levelLabel = CCLabelTTFAutoResize::create("当前等级: 11 目标等级: 12", kFont, 12);
    m_levelLabel->setColor(engine::colors::black());
    m_levelLabel->setPosition(engine::Point(240, 210));
    addChild(m_levelLabel, 1);
    addChild(separator(200));

    CCLabelTTFAutoResize* requirementsTitle = boxLabel(localized("建造前提"), engine::Size(140, 20));
    requirementsTitle->setPosition(engine::Point(190, 190));
    addChild(requirementsTitle);
    m_requirementLabel = boxLabel("市政厅 等级100", engine::Size(140, 20));
    m_requirementLabel->setPosition(engine::Point(280, 190));
    addChild(m_requirementLabel);

    CCLabelTTFAutoResize* costsTitle = boxLabel(localized("资源消耗"), engine::Size(140, 20));
    costsTitle->setPosition(engine::Point(190, 170));
    addChild(costsTitle);
    const char* pictures[3] = {"metal.png", "stone.png", "wood.png"};
    const char* placeholders[3] = {"1000", "2000", "3000"};
    // The columns stand 80 apart: pictures at x 130, 210 and 290, each with its amount 55 further
    // right at 185, 265 and 345. The order has to match city_build::kShownCosts, because setView
    // writes the cost of entry i into label i.
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(pictures[i]);
        picture->setPosition(130.0f + 80.0f * i, 152);
        addChild(picture);
        m_costLabels[i] = boxLabel(placeholders[i], engine::Size(80, 14));
        m_costLabels[i]->setPosition(engine::Point(185.0f + 80.0f * i, 152));
        addChild(m_costLabels[i]);
    }
    addChild(separator(140));

    m_baseTimeLabel = boxLabel(localized("原始时间:"), engine::Size(140, 20), true);
    m_baseTimeLabel->setPosition(engine::Point(165, 130));
    addChild(m_baseTimeLabel);
    m_realTimeLabel = boxLabel(localized("实际耗时:"), engine::Size(140, 20), true);
    m_realTimeLabel->setPosition(engine::Point(320, 130));
    addChild(m_realTimeLabel);

    m_okButton = button("确定", this, &UpgradeConfirmLayer::BtnOKAction, engine::Point(190, 90));
    m_cancelButton = button("取消", this, &UpgradeConfirmLayer::BtnCancelAction, engine::Point(290, 90));
    // The closing nullptr ends the variable argument list and must stay last when a button is
    // added.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_okButton, m_cancelButton, nullptr);
    // With the menu at the origin, the button positions given above are plain popup coordinates.
    menu->setPosition(0, 0);
    addChild(menu);
    setTouchEnabled(true);
    return true;
}

CCLabelTTFAutoResize* UpgradeConfirmLayer::getCostLabel(int index) const {
    return index >= 0 && index < 3 ? m_costLabels[index] : nullptr;
}

// A null record leaves the earlier key and texts as they were and plays no animation. The key has
// to be complete before setView runs, since setView finds its building through it. The city index
// is that of the city on show at this moment, so a later change of city does not redirect the
// popup.
void UpgradeConfirmLayer::setBuildStruct(BuildStruct* record, engine::Node* /*owner*/) {
    if (!record) {
        engine::log("UpgradeConfirmLayer: no building to upgrade");
        return;
    }
    m_hasBuilding = true;
    m_cityIndex = CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex();
    m_buildIndex = record->buildIndex;
    m_buildId = record->buildId;
    m_level = record->level;
    setView();
    showAlertView();
}

// All three parts must agree. With a key of site 4, building 1003, level 5, the result is null
// once site 4 is empty, holds building 1004, or holds 1003 at level 6. The pointer belongs to the
// city data and is meant for immediate use, not for keeping.
BuildStruct* UpgradeConfirmLayer::currentRecord() const {
    if (!m_hasBuilding) return nullptr;
    BuildStruct* record = city()->GetCityBuildInfo(m_cityIndex, m_buildIndex);
    return record && record->buildId == m_buildId && record->level == m_level ? record : nullptr;
}

void UpgradeConfirmLayer::setView() {
    const BuildStruct* record = currentRecord();
    if (!record) return;
    LocalDataManage* config = LocalDataManage::GetIntance();
    const int id = record->buildId;
    const int level = record->level;
    const std::string name = config->GetPropertyName(id);
    const int maxLevel = config->GetBuildLimitProperty(id, kMaxLevel);
    engine::log("maxLevel = %d", maxLevel);
    // With a maximum of 30, level 11 shows 11 and the target 12, while level 30 shows 30 under the
    // "highest level reached" text instead of a target of 31.
    const bool atLimit = level == maxLevel;
    m_levelLabel->setString(CheckedFormat("%s %s:%d   %s:%d", {name, localized("当前等级"), level,
                                                               localized(atLimit ? "已达到最高等级" : "目标等级"),
                                                               atLimit ? maxLevel : level + 1}));

    // Requirements, costs and time are all read from the row of the level being bought: a building
    // at level 11 is looked up as level 12.
    BuildKey key;
    key.id = id;
    key.level = level + 1;
    bool alreadyBuilt = false;
    std::vector<int> levelFailures, costFailures;
    city()->EnableBuild(&key, alreadyBuilt, levelFailures, costFailures);

    const std::vector<std::string> requirements = config->GetLimitProperty(&key, city_build::kRequirements);
    m_requirementLabel->setString(requirements.empty() ? std::string(localized("无"))
                                                       : city_build::RequirementText(requirements, " %s%d"));
    for (int i = 0; i < 3; ++i) {
        const int cost = config->GetSingleProperty(&key, city_build::kShownCosts[i]);
        m_costLabels[i]->setString(CheckedFormat("%d", {cost}));
        // Each amount is coloured by its own test, whereas the button follows costFailures, so the
        // colours are a hint and do not decide whether OK works.
        m_costLabels[i]->setColor(city_build::CannotPay(city_build::kShownCosts[i], cost) ? engine::colors::red()
                                                                                          : engine::colors::black());
    }
    const bool allowed = costFailures.empty() && !atLimit && levelFailures.empty();
    m_requirementLabel->setColor(levelFailures.empty() ? engine::colors::black() : engine::colors::red());

    const int base = config->GetSingleProperty(&key, city_build::kBuildTime);
    // Starts at 0 so that the VIP share adds nothing unless the call below fills it in.
    int vip = 0;
    GeneralDataManage::GetIntance()->GetVipBonusData(VIP_Bonus_BuildSpeed, vip);
    // The city's share is reduced to an integer before the two are added, so a VIP share of 10 and
    // a city share of 5 reach RealBuildTime as 15.0.
    const int bonus = IntegerPart(city()->GetPlayerProperty(city_build::kBuildSpeed));
    const int real = city_build::RealBuildTime(base, static_cast<double>(vip) + bonus);
    m_baseTimeLabel->setString(std::string(localized("原始时间:")) + ConvertSecondToTime(base));
    m_realTimeLabel->setString(std::string(localized("实际耗时:")) + ConvertSecondToTime(real));

    m_okButton->setIsEnabled(allowed);
    const engine::Color3B titles = allowed ? kTitleColour : engine::colors::gray();
    m_okButton->setLabelColor(titles, titles);
}

// The target is held as a plain pointer and must still be alive when OK is pressed. Either
// selector may be null; it is then skipped.
void UpgradeConfirmLayer::setDelegate(engine::Object* target, engine::SEL_CallFuncO first,
                                      engine::SEL_CallFuncO second) {
    m_target = target;
    m_first = first;
    m_second = second;
}

void UpgradeConfirmLayer::BtnOKAction(engine::Object*) {
    playWAV(kClickSound);
    BuildStruct* record = currentRecord();
    // No record means the stored key is out of date, so the popup closes at once, without the
    // shrink, and the delegate callbacks do not run.
    if (!record) {
        engine::log("UpgradeConfirmLayer: the building is no longer on site %d; nothing is sent", m_buildIndex);
        closeButtonCallBack();
        return;
    }
    CityBuildingNetModule::GetsharedInstance()->UpgradeBuilding(record);
    if (m_target && m_first) engine::invokeSelector(m_target, m_first, this);
    if (m_target && m_second) engine::invokeSelector(m_target, m_second, this);
    NoviceGuide::canStartStep(kGuideStep);
    dismissAlertView();
}

void UpgradeConfirmLayer::BtnCancelAction(engine::Object*) {
    playWAV(kClickSound);
    closeButtonCallBack();
}

void UpgradeConfirmLayer::showAlertView() {
    // Also drops a shrink still under way, which would otherwise finish by closing a popup that
    // has just been filled again.
    stopAllActions();
    setScale(0.1f);
    runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f), nullptr));
}

void UpgradeConfirmLayer::dismissAlertView() {
    // Cuts the opening short if it is still running; the shrink then goes on from the scale
    // reached so far. A close that was pending is dropped as well and replaced by the one at the
    // end of this sequence.
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 0.1f),
        engine::CallFunc::create(this, engine::callfuncSelector(&UpgradeConfirmLayer::closeButtonCallBack)), nullptr));
}

void UpgradeConfirmLayer::closeButtonCallBack() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void UpgradeConfirmLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claims the touch wherever it lands, even outside the frame, so the screens below do not react
// while the popup is open.
bool UpgradeConfirmLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
