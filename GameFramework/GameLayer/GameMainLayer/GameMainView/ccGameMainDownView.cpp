/*
 * Builds the city's bottom bar and turns presses on it into opened screens, scene requests or a
 * castle upgrade request. init creates the nodes first and then fills them from the city data;
 * after that Update rereads level, civilization and damage, and StartTaskAlert drives the quest
 * button on its own. The span and base of the castle row are cached for the current level, and the
 * bars and the tooltip are worked out from that cache, so a level change must reload the row
 * before either is drawn. A press on the castle button repeats Update's threshold test on freshly
 * read values and adds the lord level to it.
 */
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"

#include <algorithm>

#include "Engine/ActionEase.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GameMainLayer/RankLayer/RankLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/JniCallJava.h"

using engine::Point;
using main_view::localized;

namespace {

constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr const char* kLevelUpSound = "Sound_Android/level_up.ogg";
constexpr const char* kButtonFont = "DroidSans-Bold";
const engine::Color3B kButtonTitleColour(255, 240, 0);
constexpr float kButtonX = 80;
// Button x is 80 + 57 × tag, so the first button stands at 80 and the seventh, tag 6, at 422.
constexpr float kButtonStep = 57;
constexpr float kButtonY = -8;
constexpr int kMapButtonTag = 0;

// City properties.
constexpr int kCastleLevel = 5010;
// Has the same number as kLevelBase below, but this one is read from the city through cityValue
// and the other from a castle row through rowValue; they are not interchangeable.
constexpr int kCivilization = 5011;
constexpr int kDamagedCivilization = 5013;
// Castle row values.
constexpr int kLevelBase = 5011;
// kLevelBase is the civilization at which a level starts and the span is what must be added to
// reach the next one: base 1000 and span 500 put the next level at 1500.
constexpr int kLevelSpan = 5016;
constexpr int kRequiredLordLevel = 5301;
constexpr int kFarmSize = 12009;
// Building limit and lord property.
constexpr int kMaxLevel = 5301;
// The number 5301 serves three lookups: the lord level a castle row requires, the building's level
// limit, and here the lord's own level. The source it is read from tells them apart.
constexpr int kLordLevel = 5301;

// Scenes of RequestGameInfoStatu.
constexpr int kFarmScene = 1;
constexpr int kWorldScene = 3;
// Novice-guide steps offered here.
constexpr int kCastleStep = 40;
constexpr int kQuestStep = 5;

// The title is a text key that goes through localized when the button is built; the other two are
// picture names for the normal and the pressed state.
struct FeatureButton {
    const char* title;
    const char* normal;
    const char* selected;
};
// The position in this table becomes the button's tag, and both the switch in buttonCallBack and
// kQuestButton (2) count on it. Reordering the rows means changing those as well.
const FeatureButton kFeatureButtons[ccGameMainDownView::kButtonCount] = {
    {"出征", "main_campaign_new.png", "main_campaign_new2.png"},
    {"联盟", "main_alliance_new.png", "main_alliance_new2.png"},
    {"任务", "main_quest_new.png", "main_quest_new2.png"},
    {"商场", "main_shop_new.png", "main_shop_new2.png"},
    {"背包", "main_bag_new.png", "main_bag_new2.png"},
    {"排行", "main_topList_new.png", "main_topList_new2.png"},
    {"农场", "main_farm_new.png", "main_farm_new2.png"},
};

// Without city data each property reads as 0, so callers need no null check but cannot tell a
// missing city from a real 0.
int cityValue(int property) {
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    return city ? IntegerPart(city->GetPlayerProperty(property)) : 0;
}

// Rows are found by building and level together, so the same property gives another value for each
// level.
int rowValue(int building, int level, int property) {
    BuildKey key;
    key.id = building;
    key.level = level;
    return LocalDataManage::GetIntance()->GetSingleProperty(&key, property);
}

int maxCastleLevel() {
    return LocalDataManage::GetIntance()->GetBuildLimitProperty(ccGameMainDownView::kCastleId, kMaxLevel);
}

// Civilization less the damaged part: both come from the server, so the difference is taken in 64 bits.
long long netOf(int civilization, int damaged) {
    // The cast must come before the subtraction. With 2,000,000,000 and a damage of -2,000,000,000
    // the result is 4,000,000,000, which an int subtraction could not hold.
    return static_cast<long long>(civilization) - damaged;
}

std::string castleLabel(int level) {
    return CheckedFormat(localized("%d级城堡"), {level});
}

// The share of the span the numerator fills, clamped to 0 to 1; a span of 0 is full for any numerator above 0.
// Numerators are differences of server values, taken in 64 bits.
float barRatio(long long numerator, int span) {
    // Catches the zero span before the division below.
    if (span == 0) return numerator > 0 ? 1.0f : 0.0f;
    // Divided in double, so large numerators keep their precision until the ratio is narrowed: 150
    // of a span of 600 gives 0.25.
    const float ratio = static_cast<float>(static_cast<double>(numerator) / span);
    // Civilization below the level base gives a negative ratio and an empty bar; more than the
    // span, such as 700 of 600, stays at a full bar.
    return std::min(1.0f, std::max(0.0f, ratio));
}

DecoratedBox* addBar(engine::Node* parent, const char* file) {
    DecoratedBox* bar =
        DecoratedBox::decoratedBoxWithFile(file, ccGameMainDownView::kBarWidth, ccGameMainDownView::kBarHeight);
    // The null travels on into the bar's field; the two setters of the bar widths test for it.
    if (!bar) return nullptr;
    // Anchored at the lower left corner, so the left end stays at x 102 and a change of width
    // moves only the right end.
    bar->setAnchorPoint(Point(0, 0));
    bar->setPosition(102, 50);
    bar->setScaleY(1.2f);
    parent->addChild(bar);
    return bar;
}

} // namespace

// The view must come first: initData writes to the label, the tooltip area and the bars that
// initView creates.
bool ccGameMainDownView::init() {
    if (!Layer::init()) return false;
    initView();
    initData();
    return true;
}

void ccGameMainDownView::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(win.width / 2, win.height / 2);

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("main_back_bottom_new.png");
    background->setAnchorPoint(Point(0, 0));
    background->setPosition(0, 0);
    addChild(background);

    // Both bars get the same position and z-order, so the one added later is drawn on top. The
    // current bar has to be second; the part of the reference bar that shows beyond it is then the
    // damage.
    m_referenceBar = addBar(this, "Image_General/stretchImage/main_long2.png");
    m_currentBar = addBar(this, "Image_General/stretchImage/g_progress_blue.png");

    // Covers x 80 to 400 and y 48 to 60, a little more than the bars, which at full width reach
    // from 102 to 382 and from 50 to about 57.
    m_civilizationArea = PopupActiveAreaView::areaWithFrame(engine::Rect(80, 48, 320, 12));
    addChild(m_civilizationArea, 1);

    m_mapButton = CCMenuItemButton::itemFromFrame("main_exit_city.png", "main_exit_city2.png", nullptr, this,
                                                  engine::menuSelector(&ccGameMainDownView::mapCallBack));
    m_mapButton->setAnchorPoint(Point(0, 0));
    m_mapButton->setPosition(0, -10);
    m_mapButton->setTag(kMapButtonTag);
    // With the menu placed at the panel's origin, the position of its item counts in panel
    // coordinates.
    engine::Menu* mapMenu = engine::Menu::create(m_mapButton, nullptr);
    mapMenu->setPosition(0, 0);
    addChild(mapMenu);

    for (int tag = 0; tag < kButtonCount; ++tag) {
        const FeatureButton& spec = kFeatureButtons[tag];
        CCFarmBtn* button = CCFarmBtn::buttonWith(spec.normal, spec.selected, localized(spec.title), 12, this,
                                                  engine::menuSelector(&ccGameMainDownView::buttonCallBack));
        button->setAnchorPoint(Point(0, 0));
        button->setPosition(kButtonX + kButtonStep * static_cast<float>(tag), kButtonY);
        button->setButtonTag(tag);
        button->setTitleFontName(kButtonFont);
        button->setTitleAttr(Point(24, 10), kButtonTitleColour);
        if (tag == 1) button->setTitleFontSize(11);
        if (tag == 5) button->setTitleFontSize(10);
        addChild(button);
        // A plain pointer for later access; the child list of the panel is what keeps the button
        // alive.
        m_buttons[tag] = button;
    }

    m_castleButton = CCMenuItemButton::itemFromFrame("main_city_lv.png", "main_city_lv.png", nullptr, this,
                                                     engine::menuSelector(&ccGameMainDownView::cityLvCallBack));
    m_castleButton->setPosition(420, 55);
    engine::Menu* castleMenu = engine::Menu::create(m_castleButton, nullptr);
    castleMenu->setPosition(0, 0);
    addChild(castleMenu);
    // Level 1 only stands in until initData writes the real level, later in the same init.
    m_castleLabel = CCLabelTTFAutoResize::create(castleLabel(1), engine::Size(55, 15), engine::TextAlignment::Center,
                                                 "Times New Roman", 12, true);
    m_castleLabel->setPosition(Point(45, 13));
    // As a child of the castle button the label is placed relative to the button and moves with
    // it.
    m_castleButton->addChild(m_castleLabel);

    CCFarmBtn* quest = m_buttons[kQuestButton];
    // Taken after the loop above has placed the button: tag 2 rests at (194, -8). The raised point
    // is a fifth of the button's height above that, so a button 50 high would rise by 10 to y 2.
    m_questRest = quest->getPosition();
    m_questRaised = Point(m_questRest.x, m_questRest.y + quest->getContentSize().height / 5);
    setOriLineProg(1);
    setCurrentLineProg(1);
}

// Must run after each change of m_castleLevel and before applyRatios or setCivilizationTip, which
// would otherwise measure the new civilization against the old level.
void ccGameMainDownView::readCastleRow() {
    m_levelSpan = rowValue(kCastleId, m_castleLevel, kLevelSpan);
    m_levelBase = rowValue(kCastleId, m_castleLevel, kLevelBase);
}

// The order matters: the level selects the castle row, and the row and both civilization values
// feed the ratios and the tooltip. Since the level is stored here without a popup, Update
// announces only changes that come after this point.
void ccGameMainDownView::initData() {
    m_castleLevel = cityValue(kCastleLevel);
    m_damagedCivilization = cityValue(kDamagedCivilization);
    m_civilization = cityValue(kCivilization);
    readCastleRow();
    applyRatios();
    m_castleLabel->setString(castleLabel(m_castleLevel));
    setCivilizationTip(false);
}

// With base 1000, span 500 and civilization 1300 the ratio is 300 / 500 = 0.6, a bar 168 wide.
float ccGameMainDownView::oriLineLength() const {
    return barRatio(static_cast<long long>(m_civilization) - m_levelBase, m_levelSpan);
}

// The same measure after damage: 100 damaged out of the 1300 above leaves 200 / 500 = 0.4, a bar
// 112 wide. The base is subtracted from a 64-bit value, so this step cannot overflow either.
float ccGameMainDownView::currentLineLength() const {
    return barRatio(netOf(m_civilization, m_damagedCivilization) - m_levelBase, m_levelSpan);
}

void ccGameMainDownView::setOriLineProg(float ratio) {
    if (m_referenceBar) m_referenceBar->resizeToWidth(kBarWidth * ratio, kBarHeight);
}

void ccGameMainDownView::setCurrentLineProg(float ratio) {
    if (m_currentBar) m_currentBar->resizeToWidth(kBarWidth * ratio, kBarHeight);
}

void ccGameMainDownView::applyRatios() {
    setOriLineProg(oriLineLength());
    setCurrentLineProg(currentLineLength());
}

// Used for the numbers shown in texts. The upgrade tests use netOf instead, which is not clamped
// and may be negative.
int ccGameMainDownView::netCivilization() const {
    return std::max(0, IntegerDifference(m_civilization, m_damagedCivilization));
}

void ccGameMainDownView::setCivilizationTip(bool highestLevel) {
    // The first number already has the damage taken off; the second is the damage itself, so the
    // two add up to the full civilization unless the first was held at a limit.
    std::string text = std::string(localized("文明度")) + ":" + std::to_string(netCivilization()) + "/" +
                       localized("受损文明度") + ":" + std::to_string(m_damagedCivilization) + "\n";
    if (highestLevel)
        text += localized("最高等级");
    else
        text += std::string(localized("升级需要文明度")) + std::to_string(IntegerSum(m_levelSpan, m_levelBase));
    m_civilizationArea->setMessage(CutUtf8(text, kCheckedFormatLimit), this);
}

// Expects m_castleLevel to hold the new level already, as the farm size is looked up for it. The
// caller has made sure that the levels differ, so the else branch is a true rise; a jump from 4 to
// 6 gives a single message that names 6.
void ccGameMainDownView::announceLevelChange(int oldLevel) {
    const int farmSize = rowValue(kFarmSizeRow, m_castleLevel, kFarmSize);
    std::string message;
    std::string title;
    int kind = 0;
    if (m_castleLevel < oldLevel) {
        message = CheckedFormat(localized("你的城堡降为%d级,农场规模缩小为%d格!"), {m_castleLevel, farmSize});
        title = localized("很遗憾!");
    } else {
        message = CheckedFormat(localized("你的城堡升到了%d级,农场扩张为%d格!"), {m_castleLevel, farmSize});
        title = localized("城堡升级!");
        kind = 2;
        playWAV(kLevelUpSound);
    }
    // Without a popup the message is dropped; the level has been taken over by then, so it is not
    // announced again.
    if (LevelUpView* popup = LevelUpView::announcement())
        popup->SetLvUpText(message, CutUtf8(title, kCheckedFormatLimit), kind);
}

// Works on locals read at the start, so one pass judges a single set of values; the civilization
// fields are overwritten only further down, just before the bars and the tooltip use them.
void ccGameMainDownView::Update() {
    const int damaged = cityValue(kDamagedCivilization);
    const int civilization = cityValue(kCivilization);
    const int level = cityValue(kCastleLevel);
    const int highest = maxCastleLevel();

    if (level != m_castleLevel) {
        const int oldLevel = m_castleLevel;
        m_castleLevel = level;
        m_castleLabel->setString(castleLabel(m_castleLevel));
        // Reloads span and base for the new level before the ratios are applied below.
        readCastleRow();
        announceLevelChange(oldLevel);
    }

    // IntegerSum holds the next level within the int range where a plain + 1 could overflow.
    const int threshold = rowValue(kCastleId, IntegerSum(m_castleLevel, 1), kLevelBase);
    // At the limit the second test decides alone, so whatever threshold was read for a level
    // beyond the highest does not matter. The lord level plays no part here; it is checked only
    // when the button is pressed.
    if (netOf(civilization, damaged) < threshold || m_castleLevel >= highest) {
        m_upgradable = false;
        stopButtonZoomOutAndIn();
    } else if (!m_upgradable) {
        m_upgradable = true;
        ButtonZoomOutAndIn();
    }
    // Enabled on each pass and disabled again below at the highest level, so a castle that falls
    // from the highest level gets its button back.
    m_castleButton->setIsEnabled(true);

    m_civilization = civilization;
    m_damagedCivilization = damaged;
    const bool highestLevel = m_castleLevel >= highest;
    if (highestLevel) {
        // Replaces the level text. When the level later drops, the change branch above writes the
        // number again.
        m_castleLabel->setString(localized("最高等级"));
        m_castleButton->setIsEnabled(false);
    }
    applyRatios();
    setCivilizationTip(highestLevel);
}

void ccGameMainDownView::stopButtonZoomOutAndIn() {
    // Runs on each refresh while the castle cannot be upgraded and stops all actions of the
    // button, so any other animation put on it would end within one refresh.
    m_castleButton->stopAllActions();
}

void ccGameMainDownView::StartTaskAlert(bool on) {
    // The guard keeps repeated calls with true from adding a second endless bounce to the same
    // button.
    if (on && !m_questAlert) ButtonJump();
    m_questAlert = on;
    if (!on) {
        CCFarmBtn* quest = m_buttons[kQuestButton];
        // The bounce must be stopped before the move back, or both actions would set the button's
        // position at once. If nothing was bouncing, the move goes from the rest point to itself
        // and shows nothing.
        quest->stopAllActions();
        quest->runAction(engine::MoveTo::create(kQuestMoveTime, m_questRest));
    }
}

// One cycle takes a second, half up and half down, each eased with a bounce at its end. The check
// for a bounce already running is in StartTaskAlert, not here.
void ccGameMainDownView::ButtonJump() {
    engine::FiniteTimeAction* up = engine::EaseBounceOut::create(engine::MoveTo::create(kQuestMoveTime, m_questRaised));
    engine::FiniteTimeAction* down = engine::EaseBounceOut::create(engine::MoveTo::create(kQuestMoveTime, m_questRest));
    m_buttons[kQuestButton]->runAction(
        engine::Repeat::create(engine::Sequence::createWithTwoActions(up, down), kQuestBounces));
}

// Checks in turn the civilization and level limit, then the lord level, and sends the upgrade
// request only when both pass; the player sees the first obstacle alone. The level, civilization
// and damage for the decision are read anew because the fields are only as recent as the last
// Update.
void ccGameMainDownView::cityLvCallBack(engine::Object*) {
    playWAV(kClickSound);
    const int level = cityValue(kCastleLevel);
    const int civilization = cityValue(kCivilization);
    const int damaged = cityValue(kDamagedCivilization);
    CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    // With no lord data the level counts as 0, so any required level above 0 refuses the upgrade.
    const int lordLevel = lord ? IntegerPart(lord->GetPlayerProperty(kLordLevel)) : 0;
    // The level comes from the server: the next one is held within the int range.
    const int next = IntegerSum(level, 1);
    const int threshold = rowValue(kCastleId, next, kLevelBase);
    const int requiredLordLevel = rowValue(kCastleId, next, kRequiredLordLevel);

    if (netOf(civilization, damaged) < threshold || level >= maxCastleLevel()) {
        const std::string text = std::string(localized("你的当前的文明度为")) + std::to_string(netCivilization()) +
                                 "\n" + localized("受损文明度为") + std::to_string(m_damagedCivilization) + "\n" +
                                 localized("升级总共需要文明度") + std::to_string(threshold) + "\n" +
                                 localized("建造建筑可以提高主城文明度.");
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(CutUtf8(text, kCheckedFormatLimit).c_str(), 1);
    } else if (lordLevel < requiredLordLevel) {
        const std::string text = std::string(localized("你当前的君主等级为")) + std::to_string(lordLevel) + "," +
                                 localized("升级城堡需要君主等级") + std::to_string(requiredLordLevel);
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(CutUtf8(text, kCheckedFormatLimit).c_str(), 1);
    } else {
        // Only asks for the upgrade: nothing in this panel changes until Update finds another
        // level in the city data.
        CityBuildingNetModule::GetsharedInstance()->MainCityUpgrade();
        engine::log("++++++++++++ 主城升级 ++++++++++++");
    }
    // Reached after each of the three outcomes, so the guide step is tried even when the upgrade
    // was refused.
    NoviceGuide::canStartStep(kCastleStep);
}

void ccGameMainDownView::mapCallBack(engine::Object*) {
    playWAV(kClickSound);
    HideChatView();
    CGamePlayer::GetInstance()->RequestGameInfoStatu(kWorldScene, false, 0);
}

void ccGameMainDownView::buttonCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A null sender, or one that is not a node, ends the call before any sound or screen.
    if (!button) return;
    const int tag = button->getTag();
    if (tag == 0 || tag == 2 || tag == 5 || tag == 6) playWAV(kClickSound);
    switch (tag) {
    case 0:
        main_view::openScreen<ExpeditionLayer>(this, kTagExpeditionLayer, 2);
        break;
    case 1: {
        unsigned int alliance = 0;
        if (CAllianceInfoDataManage::GetIntance()->GetAID(alliance) != 0) break; // the answer is still to come
        // An alliance id of 0 means the player belongs to none and gets the diplomacy screen
        // instead.
        if (alliance != 0)
            main_view::openScreen<AllianceLayer>(this, kTagAllianceLayer, 2);
        else
            main_view::openScreen<DiplomacyLayer>(this, kTagDiplomacyLayer, 2);
        break;
    }
    case 2:
        // Takes the quest screen even if it is already open, which openScreen would not return,
        // because the tab has to be switched in both cases. The result is null when another kind
        // of screen holds the tag.
        if (DoQuestView* quests = main_view::takeOrOpenScreen<DoQuestView>(this, kTagDoQuestView, 2))
            quests->showTab2();
        NoviceGuide::canStartStep(kQuestStep);
        break;
    case 3:
        // Without the product map this press opens no shop; it only requests the list.
        if (LocalDataManage::GetIntance()->GetProMapIsNotNull())
            main_view::openScreen<ShopLayer>(this, kTagShopLayer, 2);
        else
            StorageNetModule::GetsharedInstance()->CTS_RequestCanBuyList();
        break;
    case 4:
        main_view::openScreen<BackPackLayer>(this, kTagBackPackLayer, 2);
        break;
    case 5:
        if (RankLayer* ranks = RankLayer::create())
            GeneralLayerManager::getInstance()->AddLayerAbove(this, ranks, 2, kTagRankLayer);
        break;
    case 6:
        HideChatView();
        CGamePlayer::GetInstance()->RequestGameInfoStatu(kFarmScene, false, 0);
        // Going to the farm also ends both guide singletons, unlike the way to the world map;
        // ShowNoveceGuide of the left panel creates them anew.
        NoviceSide::DestroyInstance();
        NoviceGuide::DestroyInstance();
        break;
    default:
        break;
    }
}
