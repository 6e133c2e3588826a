/*
 * Turns four city properties into the population display of the dwellings' screen. Raw numbers
 * pass through derive, which bounds them and works out the idle people and the growth state;
 * setView then draws only those held values. init runs these steps once around building the
 * controls, setBuildStruct repeats them for a newly bound building, and Update repeats them when a
 * number differs from the held one. The header panel is refreshed separately from the figures.
 */
#include "GameFramework/GameLayer/GameMainLayer/DwellingsLayer/DwellingsLayer.h"

#include <algorithm>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr int kPopulation = 5007;
constexpr int kWorking = 5009;
constexpr int kCap = 5201;
constexpr int kGrowth = 5250;
constexpr float kBarSpan = 360;
constexpr float kBarPicture = 30;
constexpr float kBarsX = 55;

// Reads straight through the scene data, which must exist before the screen is created.
int cityNumber(int property) {
    return IntegerPart(GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer()->GetPlayerProperty(property));
}

// When the frame cache does not know the name, the sprite keeps the picture it already has.
void showFrame(engine::Sprite* sprite, const char* frameName) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(frameName))
        sprite->setDisplayFrame(frame);
}

} // namespace

// setView writes to labels and bars that initView creates, and reads numbers that initData fills,
// so it has to come last.
bool DwellingsLayer::init() {
    if (!BuildingScreenLayer::init()) return false;
    refreshUnderTag<DwellingsLayer>(kTagDwellingsLayer);
    initData();
    initView();
    setView();
    return true;
}

// Needs a finished init, since the header panel is created there. The screen itself keeps only a
// site key and finds the record again through it.
void DwellingsLayer::setBuildStruct(BuildStruct* record) {
    m_site = BuildSiteKey::ofShownCity(record);
    m_pUpgradeLayer->setBuildStruct(record);
    initData();
    setView();
}

void DwellingsLayer::initData() {
    // The cap must be stored before derive runs, because derive limits the population by it.
    m_nMaxPopulation = cityNumber(kCap);
    m_nGrowPerHour = cityNumber(kGrowth);
    derive(cityNumber(kPopulation), cityNumber(kWorking));
}

// Expects m_nMaxPopulation to be current. With a cap of 1000, a population of 1200 and 300
// working, it holds 1000 people, 300 working, 700 idle and growth state 0.
void DwellingsLayer::derive(int population, int working) {
    // The lower bound is applied last, so a negative cap also ends in a population of 0.
    m_nPopulation = std::max(std::min(population, m_nMaxPopulation), 0);
    // Limited by the population just bounded, not the raw one, so the working people cannot exceed
    // the number shown.
    m_nWorkingPopulation = std::min(working, m_nPopulation);
    // Working comes from the server unbounded below: the difference may pass the int range.
    m_nIdlePopulation = IntegerDifference(m_nPopulation, m_nWorkingPopulation);
    // Depends only on room below the cap; the hourly growth figure plays no part in it.
    m_nGrowState = m_nPopulation < m_nMaxPopulation ? 1 : 0;
}

// Creates the controls with empty texts and unscaled bars; setView supplies the changing content.
// The bars lie at z 3, above their background box at z 2.
void DwellingsLayer::initView() {
    initFrame();
    m_pUpgradeLayer = addHeaderPanel(kBuildId);
    addCloseButton(0);
    addTitle(kBuildId, 12);
    addNoticeFrame(450, 157, engine::Point(0.5f, 0), engine::Point(246, 20), 1.055f);

    const engine::Point topLeft(0, 1);
    m_pPopulationTitleLabel =
        addLabel("", engine::Size(100, 20), engine::TextAlignment::Left, 12, topLeft, engine::Point(50, 157), 2);
    m_pPopulationLabel = CCLabelTTFAutoResize::create("", kFont, 12, engine::TextAlignment::Right);
    m_pPopulationLabel->setColor(kTextColour);
    // Anchored at its right edge, so a longer number extends to the left and the end stays at 440.
    m_pPopulationLabel->setAnchorPoint(engine::Point(1, 1));
    m_pPopulationLabel->setPosition(engine::Point(440, 157));
    addChild(m_pPopulationLabel, 2);

    addBox("Image_General/stretchImage/dwe_back.png", 370, 36, engine::Point(0.5f, 0.5f), engine::Point(241, 126), 2);
    m_pWorkingBar = engine::Sprite::createWithSpriteFrameName("dwe_working.png");
    // With the anchor at the left edge, a change of x-scale moves only the right end of the bar.
    m_pWorkingBar->setAnchorPoint(engine::Point(0, 0));
    m_pWorkingBar->setPosition(engine::Point(kBarsX, 107));
    addChild(m_pWorkingBar, 3);
    m_pIdleBar = engine::Sprite::createWithSpriteFrameName("dwe_idle.png");
    // No position is set here, because the idle bar starts where the working bar ends and that is
    // known only in setView.
    m_pIdleBar->setAnchorPoint(engine::Point(0, 0));
    addChild(m_pIdleBar, 3);

    // Places a half-size copy of a bar's picture as the colour key beside its text.
    auto legend = [this](const char* frame, float y) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        sprite->setPosition(engine::Point(60, y));
        sprite->setScale(0.5f);
        addChild(sprite, 2);
    };
    legend("dwe_working.png", 90);
    m_pWorkingLabel =
        addLabel("", engine::Size(140, 20), engine::TextAlignment::Left, 11, topLeft, engine::Point(70, 97), 2);
    legend("dwe_idle.png", 75);
    m_pIdleLabel =
        addLabel("", engine::Size(140, 20), engine::TextAlignment::Left, 11, topLeft, engine::Point(70, 82), 2);

    m_pStateSprite = engine::Sprite::createWithSpriteFrameName("dwe_stable.png");
    m_pStateSprite->setPosition(engine::Point(230, 80));
    addChild(m_pStateSprite, 2);
    m_pStateLabel =
        addLabel("", engine::Size(100, 20), engine::TextAlignment::Left, 12, topLeft, engine::Point(265, 82), 2);
    m_pGrowLabel = addLabel("", engine::Size(180, 20), engine::TextAlignment::Left, 12, engine::Point(1, 1),
                            engine::Point(440, 97), 2, true);
    // Set once: the description does not depend on the numbers, and setView leaves it alone.
    m_pDescribeLabel = addLabel(LocalDataManage::GetIntance()->GetPropertyDescribe(kPopulation), engine::Size(400, 0),
                                engine::TextAlignment::Left, 10, topLeft, engine::Point(40, 60), 2);
}

float DwellingsLayer::lengthOfPopulation(int part, int cap) const {
    // Avoids dividing by zero; both bars then get a scale of 0.
    if (cap == 0) return 0;
    // The product is formed in double because part × 360 would overflow an int above about 5.9
    // million people. For 250 of 1000 the result is 90.
    return static_cast<float>(static_cast<double>(part) * kBarSpan / cap);
}

// Can be called repeatedly, since it replaces texts, scales and frames without adding nodes. It
// must follow a derive for the numbers to agree with each other.
void DwellingsLayer::setView() {
    m_populationText = localized("人口");
    m_growText = localized("每小时增加人口");
    m_workingText = localized("工作人口");
    m_idleText = localized("空闲人口");
    m_stableText = localized("稳定");
    m_growingText = localized("增长");

    const float working = lengthOfPopulation(m_nWorkingPopulation, m_nMaxPopulation);
    const float idle = lengthOfPopulation(m_nIdlePopulation, m_nMaxPopulation);
    m_pWorkingBar->setScaleX(working / kBarPicture);
    // The extra 1 leaves a gap between the bars. With 250 working and 500 idle under a cap of
    // 1000, the lengths are 90 and 180, the scales 3 and 6, and the idle bar starts at 55 + 1 + 90
    // = 146.
    m_pIdleBar->setPosition(engine::Point(kBarsX + 1 + working, 107));
    m_pIdleBar->setScaleX(idle / kBarPicture);

    m_pPopulationTitleLabel->setString(m_populationText);
    // Working + idle is the population held: summing the two again could pass the int range.
    m_pPopulationLabel->setString(std::to_string(m_nPopulation) + " / " + std::to_string(m_nMaxPopulation));
    m_pGrowLabel->setString(m_growText + ":" + std::to_string(m_nGrowPerHour));
    m_pWorkingLabel->setString(m_workingText + " : " + std::to_string(m_nWorkingPopulation));
    m_pIdleLabel->setString(m_idleText + " : " + std::to_string(m_nIdlePopulation));
    const bool growing = m_nGrowState == 1;
    showFrame(m_pStateSprite, growing ? "dwe_increase.png" : "dwe_stable.png");
    m_pStateLabel->setString(growing ? m_growingText : m_stableText);
}

void DwellingsLayer::Update() {
    // Checked before anything else, so the header panel is not refreshed for a building that no
    // longer stands.
    if (buildingGone(m_site, "DwellingsLayer::Update")) return closeButtonCallBack();
    // Runs on each tick, ahead of the comparison below, so the panel stays current even when the
    // population figures have not moved.
    m_pUpgradeLayer->Update();
    const int population = cityNumber(kPopulation);
    const int working = cityNumber(kWorking);
    const int cap = cityNumber(kCap);
    const int growth = cityNumber(kGrowth);
    // Rebuilding the texts and bars is skipped when all four numbers match the held ones.
    if (population == m_nPopulation && working == m_nWorkingPopulation && cap == m_nMaxPopulation &&
        growth == m_nGrowPerHour)
        return;
    // As in initData, the new cap goes in before derive uses it as a limit.
    m_nMaxPopulation = cap;
    m_nGrowPerHour = growth;
    derive(population, working);
    setView();
}
