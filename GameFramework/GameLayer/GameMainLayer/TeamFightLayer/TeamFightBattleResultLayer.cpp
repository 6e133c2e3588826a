/*
 * Shows the report of a finished team fight: the overall result, the rewards, a list of the single
 * battles and the troop numbers of one chosen battle. initView copies the report into the layer,
 * builds the fixed parts and ends with showBattleDetails for battle 0. The two arrows then step
 * through the battles by calling showBattleDetails again, which reuses the labels made at the
 * start. The report is indexed by side and the screen by column, with sideOf translating between
 * them. Closing runs the exit animation first and removes the layer afterwards.
 */
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightBattleResultLayer.h"

#include <algorithm>

#include "Engine/Director.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"

namespace {

const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const char* const kBox = "Image_General/stretchImage/shurukuang.png";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);
constexpr int kClasses = 5;
constexpr int kRows = 3;
// Distance between the two halves of the screen. The call that draws the right half's pictures and
// captions passes 237 as a literal, so both must change together.
constexpr float kColumnWidth = 237;
constexpr float kClassStep = 34;
constexpr float kRowStep = 20;
constexpr int kEquipmentKind = 4;
constexpr int kSilver = 5005;
constexpr int kMedals = 5323;

std::string localized(const char* key, const char* comment) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment);
}

CCLabelTTFAutoResize* label(const std::string& text, float width, float height, float size) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create(text, engine::Size(width, height), engine::TextAlignment::Center, kFont, size);
    made->setColor(kTextColour);
    return made;
}

// The point is the box's lower left corner. A box that cannot be made is left out, and the rest of
// the layout does not depend on it.
void addBox(engine::Node* parent, float width, float height, const engine::Point& at, int z) {
    if (DecoratedBox* box = DecoratedBox::newDecoratedBoxWithFile(kBox, width, height)) {
        box->setPosition(at);
        parent->addChild(box, z);
    }
}

// Where number n (class × 3 + row) of a display column stands.
engine::Point numberAt(int column, int n) {
    // Number 7 is class 2, row 1: in column 0 it stands at x 70 + 34 × 2 = 138 and y 164 - 20 =
    // 144, in column 1 at x 375. The three rows line up with the captions for level, count and
    // loss.
    const float x = kColumnWidth * static_cast<float>(column) + 70 + kClassStep * static_cast<float>(n / kRows);
    return engine::Point(x, 164 - kRowStep * static_cast<float>(n % kRows));
}

} // namespace

bool TeamFightBattleResultLayer::init() {
    return engine::Layer::init();
}

// Puts the player's own side into the left column: a defender sees side 1 on the left and side 0
// on the right, otherwise the order stays as it is in the report.
int TeamFightBattleResultLayer::sideOf(int column) const {
    return m_side == TeamCate_Defence ? 1 - column : column;
}

// Like the three lookups after it, gives a neutral value when the report is shorter than expected,
// so sides with unequal lists can be drawn. A negative side becomes a huge number in the cast and
// fails the size test.
std::string TeamFightBattleResultLayer::nameOf(int side, int battle) const {
    if (static_cast<std::size_t>(side) >= m_names.size() || battle < 0) return std::string();
    const std::vector<std::string>& names = m_names[static_cast<std::size_t>(side)];
    return static_cast<std::size_t>(battle) < names.size() ? names[static_cast<std::size_t>(battle)] : std::string();
}

int TeamFightBattleResultLayer::powerOf(int side, int battle) const {
    if (static_cast<std::size_t>(side) >= m_powers.size() || battle < 0) return 0;
    const std::vector<int>& powers = m_powers[static_cast<std::size_t>(side)];
    return static_cast<std::size_t>(battle) < powers.size() ? powers[static_cast<std::size_t>(battle)] : 0;
}

// A missing result counts as lost; showBattleDetails therefore also checks that the battle exists
// before it shows either picture.
_WinCate TeamFightBattleResultLayer::resultOf(int side, int battle) const {
    if (static_cast<std::size_t>(side) >= m_results.size() || battle < 0) return WinCate_Lose;
    const std::vector<_WinCate>& results = m_results[static_cast<std::size_t>(side)];
    return static_cast<std::size_t>(battle) < results.size() ? results[static_cast<std::size_t>(battle)] : WinCate_Lose;
}

// The numbers of a side lie in one flat list, battle after battle, so the caller adds battle ×
// kNumbersPerBattle to the number's place.
int TeamFightBattleResultLayer::numberOf(int side, int index) const {
    if (static_cast<std::size_t>(side) >= m_numbers.size() || index < 0) return 0;
    const std::vector<int>& numbers = m_numbers[static_cast<std::size_t>(side)];
    return static_cast<std::size_t>(index) < numbers.size() ? numbers[static_cast<std::size_t>(index)] : 0;
}

// Null for a column or number out of range.
CCLabelTTFAutoResize* TeamFightBattleResultLayer::getNumberLabel(int column, int number) const {
    if (column < 0 || column > 1 || number < 0 || number >= kNumbersPerBattle) return nullptr;
    return m_numberLabels[column][number];
}

CCLabelTTFAutoResize* TeamFightBattleResultLayer::getNameLabel(int column, int battle) const {
    return column >= 0 && column < 2 && battle >= 0 && battle < kMaxBattles ? m_nameLabels[column][battle] : nullptr;
}

CCLabelTTFAutoResize* TeamFightBattleResultLayer::getPowerCaption(int column, int battle) const {
    return column >= 0 && column < 2 && battle >= 0 && battle < kMaxBattles ? m_powerCaptions[column][battle] : nullptr;
}

CCLabelTTFAutoResize* TeamFightBattleResultLayer::getPowerLabel(int column, int battle) const {
    return column >= 0 && column < 2 && battle >= 0 && battle < kMaxBattles ? m_powerLabels[column][battle] : nullptr;
}

// Meant to run once per layer, since it adds all children anew. The report is stored first because
// the show methods called further down read it from the members.
void TeamFightBattleResultLayer::initView(_TeamCate side, _WinCate result, const std::vector<TSingleData<int>>& rewards,
                                          const std::vector<std::vector<std::string>>& names,
                                          const std::vector<std::vector<int>>& powers,
                                          const std::vector<std::vector<_WinCate>>& results,
                                          const std::vector<std::vector<int>>& numbers) {
    m_side = side;
    m_result = result;
    m_rewards = rewards;
    m_names = names;
    m_powers = powers;
    m_results = results;
    m_numbers = numbers;
    m_shownBattle = 0;
    // Side 0's names decide how many battles there are. The cap at kMaxBattles keeps the row index
    // inside the label arrays.
    const std::size_t held = m_names.empty() ? 0 : m_names[0].size();
    m_battleCount = static_cast<int>(std::min(held, static_cast<std::size_t>(kMaxBattles)));

    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Makes the position refer to the anchor, so the middle of the 480 × 320 panel lands on the
    // middle of the window.
    ignoreAnchorPointForPosition(false);
    const engine::Size window = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);
    addChild(CBackImageLayer::create(), 0);
    if (DecoratedBox* frame =
            DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/framenotice.png", 450, 230)) {
        frame->setPosition(engine::Point(15, 45));
        addChild(frame, 0);
    }
    CCLabelTTFAutoResize* title = label(localized("团战战报", "TeamFightBattleResultView ----- 团战战报"), 80, 20, 14);
    title->setPosition(engine::Point(240, 296));
    addChild(title, 1);
    CCMenuItemButton* close =
        CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                        engine::menuSelector(&TeamFightBattleResultLayer::closeButtonCallBack));
    close->setPosition(engine::Point(462, 296));

    showMemberBasicInfo();
    showRewardView();

    addBox(this, 440, 90, engine::Point(20, 104), 1);
    m_pageUp = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                               engine::menuSelector(&TeamFightBattleResultLayer::pressBtnUp));
    // A quarter turn, because these arrows step up and down through a list, while the same frames
    // stand left and right of the medal shop's pages.
    m_pageUp->setRotation(90);
    m_pageUp->setPosition(engine::Point(240, 166));
    m_pageDown = CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, this,
                                                 engine::menuSelector(&TeamFightBattleResultLayer::pressBtnDown));
    m_pageDown->setRotation(90);
    m_pageDown->setPosition(engine::Point(240, 132));
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, m_pageUp, m_pageDown, nullptr);
    menu->setPosition(engine::Point(0, 0));
    menu->setMenuTouchPri(kMenuTouchPriority, true);
    addChild(menu, 4);

    for (int column = 0; column < 2; ++column) {
        // The labels are made once with "0" and keep their place; changing the battle merely
        // changes their text.
        for (int n = 0; n < kNumbersPerBattle; ++n) {
            m_numberLabels[column][n] = label("0", 25, 16, 11);
            m_numberLabels[column][n]->setPosition(numberAt(column, n));
            addChild(m_numberLabels[column][n], 2);
        }
        for (int k = 0; k < kClasses - 1; ++k) {
            m_separators[column][k] = engine::Sprite::createWithSpriteFrameName("exp_line.png");
            // The first number of class k, moved half a class step to the right and one row down,
            // gives the middle of the gap to the next class: for k = 0 in column 0 that is (87,
            // 144). Five classes need four such lines.
            const engine::Point at = numberAt(column, k * kRows);
            m_separators[column][k]->setRotation(90);
            m_separators[column][k]->setPosition(engine::Point(at.x + kClassStep / 2, at.y - kRowStep));
            addChild(m_separators[column][k], 2);
        }
    }
    m_battleWin = engine::Sprite::createWithSpriteFrameName("Battle_Win.png");
    m_battleLose = engine::Sprite::createWithSpriteFrameName("Battle_Lose.png");
    // Both pictures share one spot and start hidden; showBattleDetails then shows at most one of
    // them.
    for (engine::Sprite* sprite : {m_battleWin, m_battleLose}) {
        sprite->setPosition(engine::Point(240, 149));
        sprite->setScale(0.45f);
        sprite->setVisible(false);
        addChild(sprite, 3);
    }
    showArmyImageViewWithX(0, 84);
    showArmyImageViewWithX(237, 84);
    // Must stay last: it sets the arrows, result pictures, row colours and numbers, all of which
    // have to exist by now.
    showBattleDetails(0);
}

// Draws the fixed part of one half: the five troop pictures in the top row and the captions down
// the left. With y 84 the captions stand at 184, 164, 144 and 124, the lower three beside the rows
// of numbers.
void TeamFightBattleResultLayer::showArmyImageViewWithX(int x, int y) {
    const float left = static_cast<float>(x), base = static_cast<float>(y);
    for (int k = 0; k < kClasses; ++k) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {k}));
        picture->setScale(0.4f);
        picture->setPosition(engine::Point(left + 70 + 35 * static_cast<float>(k), base + 100));
        addChild(picture, 2);
    }
    const char* const captions[] = {"军队", "等级", "数量", "损失"};
    for (int i = 0; i < 4; ++i) {
        CCLabelTTFAutoResize* caption =
            label(localized(captions[i], "TeamFightBattleResultView ----- 军队标签"), 30, 14, 11);
        caption->setPosition(engine::Point(left + 40, base + 100 - kRowStep * static_cast<float>(i)));
        addChild(caption, 2);
    }
}

// Makes one row for each battle, 20 apart from y 250 downwards, so battle 2 stands at 210. Label
// slots beyond the battle count are not filled, which is why colourBattle tests for null.
void TeamFightBattleResultLayer::showMemberBasicInfo() {
    const int battles = m_battleCount;
    for (int p = 0; p < battles; ++p) {
        const float y = 250 - kRowStep * static_cast<float>(p);
        for (int column = 0; column < 2; ++column) {
            const int side = sideOf(column);
            const float x = 22 + kColumnWidth * static_cast<float>(column);
            // Each label is centred on its box: the boxes start at x, x + 74 and x + 112 with
            // widths 70, 34 and 64, so their middles are x + 35, x + 91 and x + 144.
            addBox(this, 70, 18, engine::Point(x, y - 9), 1);
            addBox(this, 34, 18, engine::Point(x + 74, y - 9), 1);
            addBox(this, 64, 18, engine::Point(x + 112, y - 9), 1);
            std::string name = nameOf(side, p);
            // Filters the local copy, so the name kept in the report is unchanged.
            if (!name.empty()) FilterEmoji(name);
            m_nameLabels[column][p] = label(name, 65, 18, 12);
            m_nameLabels[column][p]->setPosition(engine::Point(x + 35, y));
            addChild(m_nameLabels[column][p], 2);
            m_powerCaptions[column][p] = label(localized("战力", "TeamFightBattleResultView ----- 配兵"), 30, 18, 12);
            m_powerCaptions[column][p]->setPosition(engine::Point(x + 91, y));
            addChild(m_powerCaptions[column][p], 2);
            m_powerLabels[column][p] = label(SeperateIntWithChar(powerOf(side, p)), 60, 18, 12);
            m_powerLabels[column][p]->setPosition(engine::Point(x + 144, y));
            addChild(m_powerLabels[column][p], 2);
        }
    }
    // Any overall result other than a win shows the lost picture.
    m_overall =
        engine::Sprite::createWithSpriteFrameName(m_result == WinCate_Win ? "Battle_Win.png" : "Battle_Lose.png");
    m_overall->setPosition(engine::Point(240, 270));
    addChild(m_overall, 2);
}

void TeamFightBattleResultLayer::showRewardView() {
    addBox(this, 440, 70, engine::Point(20, 30), 1);
    CCLabelTTFAutoResize* caption = label(localized("获得:", "获得"), 40, 14, 12);
    caption->setPosition(engine::Point(45, 90));
    addChild(caption, 2);

    engine::Layer* container = engine::Layer::create();
    // The width grows by 55 for each reward: six take 330 and fit the view of 360, seven take 385
    // and have to be scrolled.
    container->setContentSize(engine::Size(55 * static_cast<float>(m_rewards.size()), 60));
    m_rewardsView = engine::ScrollView::create(engine::Size(360, 60), container);
    m_rewardsView->setDirection(engine::ScrollDirection::Horizontal);
    m_rewardsView->setBounceable(true);
    // The same priority as the menu, as are the touch areas of the rewards below.
    m_rewardsView->setTouchPriority(kMenuTouchPriority);
    m_rewardsView->setPosition(engine::Point(75, 32));
    addChild(m_rewardsView, 1);

    m_rewardLabels.clear();
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        const int goods = m_rewards[i].key;
        const int count = m_rewards[i].value;
        const float x = 55 * static_cast<float>(i % kRewardsPerRow) + 30;
        const float y = 35 + 60 * static_cast<float>(i / kRewardsPerRow);
        engine::Sprite* frame =
            engine::Sprite::createWithSpriteFrameName(GetGoodsBGImg(goods == kSilver ? kMedals : goods));
        frame->setScale(0.8f);
        frame->setPosition(engine::Point(x, y));
        container->addChild(frame, 0);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(GetGoodsImg(goods));
        icon->setScale(0.8f);
        icon->setPosition(engine::Point(x, y));
        container->addChild(icon, 1);
        // An extra touch area over the icon that carries the goods id; its second point lies 40
        // above the icon's centre. If it cannot be made, the reward is still shown.
        PopupItemButton* area = PopupItemButton::buttonWithFrame(engine::Point(x, y), engine::Size(35, 35));
        if (area) {
            area->setItemID(goods, this);
            area->setCGPoint(engine::Point(x, y + 40));
            area->setTouchPriority(kMenuTouchPriority);
            container->addChild(area, 2);
        }
        int kind = 0;
        // The kind is looked at only when the id could be split, so other ids get the "+" form.
        const bool equipment = SplitGoodID(goods, kind) && kind == kEquipmentKind;
        CCLabelTTFAutoResize* amount = label(
            CheckedFormat(localized(equipment ? "x%d" : "+%d", "TeamFightBattleResultView ----- 奖励数量"), {count}),
            42, 18, 10);
        amount->setColor(engine::Color3B(0, 0, 0));
        amount->setPosition(engine::Point(x, y - 22));
        container->addChild(amount, 3);
        m_rewardLabels.push_back(amount);
    }
}

// Colours name, caption and power of one battle in both columns. A battle out of range is ignored.
void TeamFightBattleResultLayer::colourBattle(int battle, const engine::Color3B& colour) {
    if (battle < 0 || battle >= kMaxBattles) return;
    for (int column = 0; column < 2; ++column)
        for (CCLabelTTFAutoResize* shown :
             {m_nameLabels[column][battle], m_powerCaptions[column][battle], m_powerLabels[column][battle]})
            if (shown) shown->setColor(colour);
}

// Shows the numbers of one battle and marks its row. It reads m_shownBattle as the battle shown
// until now but does not change it, so callers must update that field after the call; done before,
// the old row would stay red.
void TeamFightBattleResultLayer::showBattleDetails(int battle) {
    if (m_pageUp) m_pageUp->setVisible(battle > 0 && m_battleCount > 0);
    // On the last battle the lower arrow is hidden, on the first the upper one. Without battles
    // the count is 0, so both are hidden.
    if (m_pageDown) m_pageDown->setVisible(battle < m_battleCount - 1);
    const bool held = battle >= 0 && battle < m_battleCount;
    const int own = sideOf(0);
    if (m_battleWin && m_battleLose) {
        const bool won = resultOf(own, battle) == WinCate_Win;
        m_battleWin->setVisible(held && won);
        m_battleLose->setVisible(held && !won);
    }
    // The old row is reset before the new one is marked. In the first call both are battle 0, and
    // the other order would wipe the red out again.
    colourBattle(m_shownBattle, kTextColour);
    if (held) colourBattle(battle, kRed);
    for (int column = 0; column < 2; ++column) {
        const int side = sideOf(column);
        for (int n = 0; n < kNumbersPerBattle; ++n) {
            CCLabelTTFAutoResize* number = m_numberLabels[column][n];
            if (!number) continue;
            number->setString("0");
            // Battle 1 starts at index kNumbersPerBattle of the side's list. Without a held battle
            // the "0" written above remains.
            if (held) number->setString(SeperateIntWithChar(numberOf(side, battle * kNumbersPerBattle + n)));
        }
    }
}

void TeamFightBattleResultLayer::pressBtnUp(engine::Object*) {
    playWAV(kClick);
    // Stops at the first battle; the arrow is hidden there as well, but this check keeps the index
    // from going below 0 on a direct call.
    if (m_shownBattle <= 0) return;
    showBattleDetails(m_shownBattle - 1);
    m_shownBattle -= 1;
}

void TeamFightBattleResultLayer::pressBtnDown(engine::Object*) {
    playWAV(kClick);
    // Also returns when the report holds no battle, as 1 >= 0.
    if (m_shownBattle + 1 >= m_battleCount) return;
    showBattleDetails(m_shownBattle + 1);
    m_shownBattle += 1;
}

void TeamFightBattleResultLayer::closeButtonCallBack(engine::Object*) {
    playWAV(kClick);
    // The layer stays in place during the animation; removeview is handed over as the step that
    // follows it.
    LayerExitAnimation(this, engine::callfuncSelector(&TeamFightBattleResultLayer::removeview));
}

void TeamFightBattleResultLayer::removeview() {
    // The extra reference, given back by the autorelease pool later, keeps the object alive until
    // this method has returned, even if closeLayer drops the last other one.
    retain();
    autorelease();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void TeamFightBattleResultLayer::registerWithTouchDispatcher() {
    // Registered with swallowing on, so a touch this layer claims is not passed on to delegates
    // that come after it.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void TeamFightBattleResultLayer::onEnter() {
    // The base class goes first, so the layer has entered the scene before its opening animation
    // starts.
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}
