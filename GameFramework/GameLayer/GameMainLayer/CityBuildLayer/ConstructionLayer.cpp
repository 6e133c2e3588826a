/*
 * Lets the player choose one of six building kinds for the current site and sends the construction
 * request. init takes the flags and counts from the city, builds the view from them and then
 * presses the dwellings button itself, so the detail box and m_pending are filled before the first
 * touch. A press on a kind goes through constructionPressed to setDetailLabel, which rewrites
 * both; buildButtonPressed later sends what m_pending holds. The kind table and the arrays of
 * flags, buttons and marks share one index, which kindIndex finds from a building id.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/ConstructionLayer.h"

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/LabelBMFont.h"
#include "Engine/Log.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using main_view::localized;

namespace {

using city_build::kClickSound;
using city_build::kFont;
const engine::Color3B kTextColour(204, 205, 153);
// The colour of a cost the city can pay; one it cannot pay turns red.
const engine::Color3B kCostColour(230, 230, 180);
constexpr int kDwellings = 1003;
constexpr int kBarracks = 1004;
constexpr int kWarehouse = 1005;
constexpr int kMarket = 1006;
constexpr int kInstitute = 1007;
constexpr int kBlacksmith = 1009;
// Offered once a request is sent. Each is one above a step that constructionPressed offers for a
// chosen kind: 3, 22 and 32.
constexpr int kGuideBuildSteps[] = {4, 23, 33};

// One row of the screen's table. The id also becomes the button's tag; button and mark are points
// in the layer's coordinates, and mark is read only when hasMark is set.
struct Kind {
    int id;
    const char* picture;
    engine::Point button;
    bool hasMark;
    engine::Point mark;
};

// The six kinds in their places on the screen.
const Kind kKinds[ConstructionLayer::kKindCount] = {
    {kDwellings, "cons_residence.png", {175, 203}, false, {}},
    {kWarehouse, "cons_warehouse.png", {305, 203}, true, {335, 185}},
    {kBarracks, "cons_barracks.png", {65, 160}, false, {}},
    {kMarket, "cons_market.png", {415, 160}, true, {445, 140}},
    {kBlacksmith, "cons_blacksmith.png", {175, 128}, true, {205, 108}},
    {kInstitute, "cons_institute.png", {305, 128}, true, {335, 108}},
};
// The order in which the screen asks whether each kind can be built.
constexpr int kCheckOrder[ConstructionLayer::kKindCount] = {kMarket,   kDwellings, kWarehouse,
                                                            kBarracks, kInstitute, kBlacksmith};

// Fetched anew at each use, so the screen keeps no pointer to the city data between calls.
CCPlayerSceneData* city() {
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
}

// A new building starts at level 1, so this key selects the configuration row for its time, costs
// and requirements.
BuildKey firstLevel(int buildId) {
    BuildKey key;
    key.id = buildId;
    key.level = 1;
    return key;
}

// The label is returned without a parent; the caller adds it and picks the z-order.
CCLabelTTFAutoResize* detailLabel(const char* key, const engine::Size& box, engine::TextAlignment align,
                                  const engine::Point& anchor, const engine::Point& at, bool shrink = false) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(localized(key), box, align, kFont, 12, shrink);
    label->setColor(kTextColour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

// A count badge: "email_new_bg.png" with the number on it.
engine::Sprite* badge(int count, const engine::Point& at, CCLabelTTFAutoResize*& number) {
    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("email_new_bg.png");
    back->setPosition(at);
    number = CCLabelTTFAutoResize::create(CheckedFormat("%d", {count}), kFont, 13);
    number->setColor(kTextColour);
    // The number is a child of the badge picture, so its centre is measured in the picture's own
    // size, not in the layer's coordinates. The label is handed back through the reference for the
    // layer to keep.
    const engine::Size& size = back->getContentSize();
    number->setPosition(engine::Point(size.width / 2, size.height / 2));
    back->addChild(number);
    return back;
}

} // namespace

ConstructionLayer::~ConstructionLayer() = default;

// The -1 for an unknown id must be tested before it is used as an index, as the lookups below do.
// init and initData skip the test because they pass ids that stand in the table.
int ConstructionLayer::kindIndex(int buildId) {
    for (int i = 0; i < kKindCount; ++i)
        if (kKinds[i].id == buildId) return i;
    return -1;
}

bool ConstructionLayer::canBuild(int buildId) const {
    const int i = kindIndex(buildId);
    return i >= 0 && m_canBuild[i];
}

bool ConstructionLayer::isAlreadyBuilt(int buildId) const {
    const int i = kindIndex(buildId);
    return i >= 0 && m_alreadyBuilt[i];
}

CCMenuItemButton* ConstructionLayer::getKindButton(int buildId) const {
    const int i = kindIndex(buildId);
    return i >= 0 ? m_kindButtons[i] : nullptr;
}

engine::Sprite* ConstructionLayer::getAlreadyBuiltMark(int buildId) const {
    const int i = kindIndex(buildId);
    return i >= 0 ? m_marks[i] : nullptr;
}

engine::LabelBMFont* ConstructionLayer::getCostLabel(int index) const {
    return index >= 0 && index < 3 ? m_costLabels[index] : nullptr;
}

// The order matters: initView picks pictures, marks and badges from what initData stored, and the
// press needs the buttons, labels and highlight that initView creates. As it is a full press,
// opening the screen also plays the click sound and offers novice step 3.
bool ConstructionLayer::init() {
    if (!engine::Layer::init()) return false;
    initData();
    initView();
    constructionPressed(m_kindButtons[kindIndex(kDwellings)]);
    return true;
}

// The kinds are asked in kCheckOrder, but each answer is stored at the kind's table index, so the
// two orders may differ. Both failure lists are dropped here; setDetailLabel asks again for the
// chosen kind.
void ConstructionLayer::initData() {
    for (int id : kCheckOrder) {
        const int i = kindIndex(id);
        BuildKey key = firstLevel(id);
        bool alreadyBuilt = false;
        std::vector<int> levelFailures, costFailures;
        m_canBuild[i] = city()->EnableBuild(&key, alreadyBuilt, levelFailures, costFailures);
        m_alreadyBuilt[i] = alreadyBuilt;
    }
    // These read the flag arrays through canBuild and isAlreadyBuilt, so they have to follow the
    // loop.
    m_firstArrowOn = canBuild(kDwellings);
    m_secondArrowOn = canBuild(kWarehouse) || isAlreadyBuilt(kWarehouse);
    m_dwellings = city()->GetBuildMaxLevelOrCount(kDwellings, MaxType_Count);
    m_barracks = city()->GetBuildMaxLevelOrCount(kBarracks, MaxType_Count);
}

void ConstructionLayer::initView() {
    city_build::CentreInWindow(this);

    addChild(CBackImageLayer::create(), 0);
    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(localized("建造"), engine::Size(80, 20), engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(engine::Point(235, 266));
    addChild(title, 1);

    if (DecoratedBox* frame =
            DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/framenotice.png", 450, 210)) {
        // The box is anchored at its bottom edge, so the stretch grows upwards: 210 × 1.1 = 231,
        // from y = 10 to y = 241.
        frame->setScaleY(1.1f);
        frame->setAnchorPoint(engine::Point(0.5f, 0));
        frame->setPosition(240, 10);
        addChild(frame, 1);
    }
    engine::Scale9Sprite* detail = engine::Scale9Sprite::create("Image_General/stretchImage/shurukuang.png");
    detail->setPreferredSize(engine::Size(432, 70));
    // Anchored at its lower left corner, the box covers x 24 to 456 and y 19 to 89; the detail
    // labels and cost pictures below are placed inside that area at the same z and added later, so
    // they are drawn over it.
    detail->setAnchorPoint(engine::Point(0, 0));
    detail->setPosition(24, 19);
    addChild(detail, 2);

    // The labels start with their captions alone. setDetailLabel later replaces the whole string,
    // caption included.
    m_nameLabel = detailLabel("建筑名称:", engine::Size(200, 20), engine::TextAlignment::Left, engine::Point(0, 0),
                              engine::Point(35, 62));
    addChild(m_nameLabel, 2);
    m_realTimeLabel = detailLabel("实际时间:", engine::Size(150, 20), engine::TextAlignment::Right, engine::Point(1, 0),
                                  engine::Point(300, 62), true);
    addChild(m_realTimeLabel, 2);
    m_baseTimeLabel = detailLabel("原始时间:", engine::Size(150, 20), engine::TextAlignment::Right, engine::Point(1, 0),
                                  engine::Point(440, 62), true);
    addChild(m_baseTimeLabel, 2);
    m_requirementLabel = detailLabel("等级限制:", engine::Size(400, 20), engine::TextAlignment::Left,
                                     engine::Point(0, 0), engine::Point(35, 46));
    addChild(m_requirementLabel, 2);
    // This caption never changes, so no member keeps it.
    addChild(detailLabel("材料消耗:", engine::Size(80, 20), engine::TextAlignment::Left, engine::Point(0, 0),
                         engine::Point(35, 26)),
             2);
    // The order has to match city_build::kShownCosts (metal, stone, wood), since setDetailLabel
    // writes costs by the same index. Each pair is 50 further right: for i = 2 the picture is at x
    // = 200 and its number at x = 220.
    const char* pictures[3] = {"metal.png", "stone.png", "wood.png"};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(pictures[i]);
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->setPosition(100.0f + 50.0f * i, 26);
        addChild(picture, 2);
        m_costLabels[i] = engine::LabelBMFont::create("0", "Font/times_new_roman.fnt");
        m_costLabels[i]->setAnchorPoint(engine::Point(0, 0));
        m_costLabels[i]->setPosition(120.0f + 50.0f * i, 26);
        addChild(m_costLabels[i], 2);
    }

    m_closeButton = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                    engine::menuSelector(&ConstructionLayer::closeButtonCallBack));
    m_closeButton->setPosition(466, 264);
    m_buildButton =
        city_build::TitledButton("建造", this, engine::menuSelector(&ConstructionLayer::buildButtonPressed));
    m_buildButton->setPosition(400, 40);
    // The nullptr ends the variable list of items.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_closeButton, m_buildButton, nullptr);
    // With the menu at the origin, a button's position is also its position in the layer;
    // constructionPressed relies on this when it moves the highlight to the button.
    menu->setPosition(0, 0);
    LocalDataManage* config = LocalDataManage::GetIntance();
    for (int i = 0; i < kKindCount; ++i) {
        const Kind& kind = kKinds[i];
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrame(
            kind.picture, nullptr, nullptr, this, engine::menuSelector(&ConstructionLayer::constructionPressed));
        // The tag carries the building id to constructionPressed, the one callback all six buttons
        // share.
        button->setTag(kind.id);
        button->setPosition(kind.button);
        // Only the picture differs: the button is not disabled, so a kind shown grey can still be
        // pressed to read its requirements.
        if (m_canBuild[i] || m_alreadyBuilt[i])
            button->setNormalSpriteImage(kind.picture);
        else
            button->setGraySpriteImage(kind.picture);
        menu->addChild(button);
        m_kindButtons[i] = button;

        CCLabelTTFAutoResize* name = CCLabelTTFAutoResize::create(
            config->GetPropertyName(kind.id), engine::Size(100, 20), engine::TextAlignment::Center, kFont, 11);
        name->setColor(kTextColour);
        name->setAnchorPoint(engine::Point(0.5f, 1));
        // The label hangs by its top edge 32 above the button's centre: for the dwellings at (175,
        // 203) that is (175, 235).
        name->setPosition(kind.button + engine::Point(0, 32));
        addChild(name, 3);
        // Where no mark is made, the entry in m_marks stays null, and getAlreadyBuiltMark returns
        // that null.
        if (kind.hasMark && m_alreadyBuilt[i]) {
            m_marks[i] = engine::Sprite::createWithSpriteFrameName("alreadyBuild.png");
            m_marks[i]->setPosition(kind.mark);
            addChild(m_marks[i], 3);
        }
    }
    addChild(menu, 2);
    addChild(badge(m_dwellings, engine::Point(205, 175), m_dwellingsBadge), 3);
    addChild(badge(m_barracks, engine::Point(95, 130), m_barracksBadge), 3);

    // The arrow pictures are chosen once, from the flags of initData; nothing later in the screen
    // changes them.
    m_firstArrow = engine::Sprite::createWithSpriteFrameName(m_firstArrowOn ? "navR.png" : "navRGray.png");
    m_firstArrow->setPosition(240, 200);
    addChild(m_firstArrow, 2);
    m_secondArrow = engine::Sprite::createWithSpriteFrameName(m_secondArrowOn ? "navRD.png" : "navRDGray.png");
    m_secondArrow->setPosition(360, 180);
    addChild(m_secondArrow, 2);
    // It gets no position here; the press at the end of init places it on the dwellings.
    m_highlight = engine::Sprite::createWithSpriteFrameName("light.png");
    addChild(m_highlight, 2);
    setTouchEnabled(true);
}

// Serves both a player's press and the call from init. The sender has to be a node, because its
// position places the highlight and its tag names the kind; anything else, null included, is
// ignored before the sound is played.
void ConstructionLayer::constructionPressed(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    playWAV(kClickSound);
    m_highlight->setVisible(false);
    m_highlight->setVisible(true);
    m_highlight->setPosition(button->getPosition());
    const int id = button->getTag();
    setDetailLabel(id);
    // The novice steps are offered after the details are filled, so m_pending already names the
    // chosen kind. Warehouse, market and blacksmith offer none.
    switch (id) {
    case kDwellings:
        NoviceGuide::canStartStep(3);
        break;
    case kBarracks:
        NoviceGuide::canStartStep(32);
        break;
    case kInstitute:
        NoviceGuide::canStartStep(22);
        break;
    default:
        break;
    }
}

void ConstructionLayer::setDetailLabel(int buildId) {
    // The label and the build button are reused for every kind, so both go back to their normal
    // state first; otherwise the red or the disabled state of the kind chosen before would remain.
    m_requirementLabel->setColor(kTextColour);
    m_buildButton->setIsEnabled(true);
    BuildKey key = firstLevel(buildId);
    // The site is read again at each choice and kept with the kind in m_pending;
    // buildButtonPressed uses this stored site.
    m_pending.buildIndex = CityBuildViewConnect::GetsharedInstance()->GetCurBuildIndex();
    m_pending.buildId = buildId;
    // This uses the flag taken at the opening, while the colours further down come from questions
    // asked now.
    if (!canBuild(buildId)) m_buildButton->setIsEnabled(false);

    LocalDataManage* config = LocalDataManage::GetIntance();
    m_nameLabel->setString(std::string(localized("建筑名称:")) + config->GetPropertyName(buildId));
    const int base = config->GetSingleProperty(&key, city_build::kBuildTime);
    // The bonus loses its fraction before the division: 12.7 percent counts as 12.
    const int bonus = IntegerPart(city()->GetPlayerProperty(city_build::kBuildSpeed));
    const int real = city_build::RealBuildTime(base, bonus);
    m_baseTimeLabel->setString(std::string(localized("原始时间:")) + ConvertSecondToTime(base));
    m_realTimeLabel->setString(std::string(localized("实际时间:")) + ConvertSecondToTime(real));
    int costs[3] = {};
    for (int i = 0; i < 3; ++i) {
        costs[i] = config->GetSingleProperty(&key, city_build::kShownCosts[i]);
        m_costLabels[i]->setString(CheckedFormat("%d", {costs[i]}));
    }

    bool alreadyBuilt = false;
    std::vector<int> levelFailures, costFailures;
    // Only levelFailures is used from this answer, to colour the requirement line. The costs are
    // tested one by one with CannotPay instead, so each number gets its own colour.
    city()->EnableBuild(&key, alreadyBuilt, levelFailures, costFailures);
    // The leading space in " %s %d" parts the building's name from the level text. An empty list
    // shows the text of "无" in place of a requirement.
    const std::vector<std::string> requirements = config->GetLimitProperty(&key, city_build::kRequirements);
    const std::string limit = requirements.empty()
                                  ? std::string(localized("无"))
                                  : localized("需要") + city_build::RequirementText(requirements, " %s %d");
    m_requirementLabel->setString(localized("等级限制:") + limit);
    // One unmet level turns the whole line red, not just the entry that fails.
    if (!levelFailures.empty()) m_requirementLabel->setColor(engine::colors::red());
    for (int i = 0; i < 3; ++i)
        m_costLabels[i]->setColor(city_build::CannotPay(city_build::kShownCosts[i], costs[i]) ? engine::colors::red()
                                                                                              : kCostColour);
}

// Sends the kind and site that the last choice stored in m_pending. Both ways out close the
// screen, so it sends at most one request per press and has to be opened again for another
// building.
void ConstructionLayer::buildButtonPressed(engine::Object*) {
    playWAV(kClickSound);
    // An earlier construction's answer may have put a building on the site while the screen was open.
    const int cityIndex = CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex();
    // A non-null answer means the site is occupied. The id logged is that of the standing
    // building, which may differ from the chosen kind.
    if (const BuildStruct* standing = city()->GetCityBuildInfo(cityIndex, m_pending.buildIndex)) {
        engine::log("ConstructionLayer::buildButtonPressed: site %d holds building %d now, nothing sent",
                    m_pending.buildIndex, standing->buildId);
        GeneralLayerManager::getInstance()->closeLayer(this, true);
        return;
    }
    // The request is given a pointer to a member of this screen, so it is made before the screen
    // is closed.
    CityBuildingNetModule::GetsharedInstance()->BuildBuilding(&m_pending);
    // All three steps are offered whatever kind was built; the kind is not compared here.
    for (int step : kGuideBuildSteps)
        NoviceGuide::canStartStep(step);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

// Leaves without a request; the choice in m_pending goes with the screen.
void ConstructionLayer::closeButtonCallBack(engine::Object*) {
    playWAV(kClickSound);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void ConstructionLayer::registerWithTouchDispatcher() {
    // The last argument makes the handler swallow the touches it claims. ccTouchBegan claims every
    // one, and both are needed to keep touches from handlers asked later.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool ConstructionLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
