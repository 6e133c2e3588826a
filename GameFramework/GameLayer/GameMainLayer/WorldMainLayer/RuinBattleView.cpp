/*
 * Shows the result of a ruin battle as a popup: both opponents at the top, the army table in the
 * middle and the goods won and lost at the bottom. The result record is stored first, and the view
 * is then built from it once. Names, levels and heads come from cached player profiles; for a
 * missing one the view sends a request and registers as delegate, and the answer runs refreshdata
 * again to fill the existing labels. Alliance names arrive separately through aDataRetrieved.
 * Leaving the scene withdraws the view from these delegate slots. Index 0 means the own side and 1
 * the enemy in the side arrays.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinBattleView.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/LayerColor.h"
#include "Engine/ScrollView.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/ReportDisplay.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"

using namespace report_display;

namespace {

// The enemyType of a battle against a ruin's guardians; enemyID then holds a ruin id instead of a
// player id.
constexpr int kGuardians = 2;
// Subtracted from a ruin id to get its picture tag, so ruin 1001 has tag 0 and ruin 1004 has tag
// 3.
constexpr int kFirstRuin = 1001;
// A headIcon of this value leaves the default picture in place.
constexpr int kNoHeadPicture = 127;
// Goods ids from 29000 to 29999 count as relics; 30000 no longer does.
constexpr int kFirstRelic = 29000;
constexpr int kRelicSpan = 1000;
constexpr float kCell = 50;
const engine::Point kCentre(0.5f, 0.5f);
const engine::Color3B kBlack(0, 0, 0);
const char kBackTop[] = "Image_General/stretchImage/backtop.png";
const char kValueBox[] = "Image_General/stretchImage/shurukuang2.png";

engine::LabelTTF* textLabel(const std::string& text, float size, const engine::Color3B& colour) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, size);
    label->setColor(colour);
    return label;
}

// By goods id, ascending; the first entry of an id stays.
void orderById(std::vector<std::pair<int, int>>& goods) {
    // The sort has to be stable: equal ids keep their incoming order, which decides whose amount
    // survives. Sorting is needed at all because unique compares neighbours only. For example
    // (29003, 2), (29001, 1), (29003, 5) becomes (29001, 1), (29003, 2).
    std::stable_sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    goods.erase(
        std::unique(goods.begin(), goods.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        goods.end());
}

} // namespace

// The record must be stored before initView, which reads it for the win or lose picture, the army
// table and the goods. Returns null if the layer could not be created.
RuinBattleView* RuinBattleView::createWithRuinBattleResult(RuinBattleResult result) {
    RuinBattleView* report = create();
    if (!report) return nullptr;
    report->initData(result);
    report->initView();
    return report;
}

bool RuinBattleView::init() {
    return engine::Layer::init();
}

void RuinBattleView::initData(RuinBattleResult result) {
    m_result = result;
}

void RuinBattleView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

// The managers hold plain pointers to this view, so they must be cleared before it goes away, or a
// late answer would call a destroyed object. A slot is cleared only if it still points here,
// because another screen may have taken it over in the meantime.
void RuinBattleView::onExit() {
    if (PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate))
        if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    if (CFriendInfoDataManage* friends = GeneralDataManage::GetIntance()->GetPlayFriendDataPointer())
        if (friends->delegate == this) friends->delegate = nullptr;
    // The flag tells the helper whether this view is still waiting for the own alliance.
    withdrawFromAllianceCache(this, m_awaitingOwnAlliance);
    engine::Layer::onExit();
}

void RuinBattleView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Rows 0 to 3 are level, number, loss and recovery, so (1, 2, 0) is the enemy's loss in the first
// arms class. An index out of range gives null.
engine::LabelTTF* RuinBattleView::getArmyCell(int side, int row, int armsClass) const {
    if (side < 0 || side >= kSides || row < 0 || row >= kRows || armsClass < 0 || armsClass >= kClasses) return nullptr;
    return m_armyCells[side][row][armsClass];
}

void RuinBattleView::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(kCentre);
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    addChild(CBackImageLayer::create(), 0);
    place(this, textLabel(localized("战斗统计"), 14, kCaptionColour), engine::Point(0.5f, 1), engine::Point(235, 272),
          1);
    // One below the view's own touch priority, which sets the close button apart from the view
    // that registers for the same touches.
    CCMenuManage* menu = menuAt(this, kTouchPriority - 1, 2);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrameAndTitle(
        "close.png", "close2.png", nullptr, nullptr, 0, this,
        engine::menuSelector(&RuinBattleView::closeButtonCallBack), kBlack, kFont);
    close->setPosition(engine::Point(466, 264));
    menu->addChild(close);
    inittopview();
    initbottomarmyview();
    initmiddlegoodview();
    // Has to come last: it writes into the labels and head sprites that inittopview creates.
    refreshdata();
}

// Builds both halves of the top panel in one loop, with the x positions taken from per-side
// arrays. The name, level and alliance labels start empty and the heads with a default picture, to
// be filled by refreshdata.
void RuinBattleView::inittopview() {
    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(100, 100, 200, 100), 445, 75);
    panel->ignoreAnchorPointForPosition(false);
    place(this, panel, engine::Point(0.5f, 1), engine::Point(240, 245), 1);
    if (DecoratedBox* frame = DecoratedBox::newDecoratedBoxWithFile(kBackTop, 445, 75))
        place(panel, frame, kCentre, engine::Point(222.5f, 37.5f), 0);
    // Pointers to the members, so that the loop can store what it creates in the field of the
    // right side.
    engine::Sprite** heads[kSides] = {&m_ownHeadSprite, &m_enemyHeadSprite};
    const float headX[kSides] = {40, 406};
    const float captionX[kSides] = {74, 258};
    const float valueX[kSides] = {124, 308};
    const float labelX[kSides] = {156, 340};
    CCLabelTTFAutoResize** names[kSides] = {&m_ownNameLabel, &m_enemyNameLabel};
    engine::LabelTTF** levels[kSides] = {&m_ownLevelLabel, &m_enemyLevelLabel};
    CCLabelTTFAutoResize** alliances[kSides] = {&m_ownAllianceLabel, &m_enemyAllianceLabel};
    const char* const captions[3] = {"君主", "等级", "联盟"};
    for (int side = 0; side < kSides; ++side) {
        *heads[side] = place(panel, sprite("EP0.jpg"), kCentre, engine::Point(headX[side], 37.5f), 1);
        (*heads[side])->setScale(1.1f);
        place(panel, sprite("main_head_new.png"), kCentre, engine::Point(headX[side], 37.5f), 2)->setScale(1.2f);
        // The three lines are 23 apart: boxes have their top at 73, 50 and 27, captions at 66, 43
        // and 20. The value labels below repeat 66, 43 and 20 as fixed numbers, so a change of the
        // spacing must be made in both places.
        for (int r = 0; r < 3; ++r) {
            if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(kValueBox, 50, 24))
                place(panel, box, engine::Point(0, 1), engine::Point(captionX[side], 73.0f - 23 * r), 1);
            place(panel, textLabel(localized(captions[r]), 11, kCaptionColour), engine::Point(0.5f, 1),
                  engine::Point(captionX[side] + 21, 66.0f - 23 * r), 2);
            if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(kValueBox, 70, 24))
                place(panel, box, engine::Point(0, 1), engine::Point(valueX[side], 73.0f - 23 * r), 1);
        }
        *names[side] =
            place(panel, caption("", 68, 20, 11, true), engine::Point(0.5f, 1), engine::Point(labelX[side], 66), 2);
        *levels[side] =
            place(panel, textLabel("", 11, kCaptionColour), engine::Point(0.5f, 1), engine::Point(labelX[side], 43), 2);
        *alliances[side] =
            place(panel, caption("", 68, 20, 11, true), engine::Point(0.5f, 1), engine::Point(labelX[side], 20), 2);
    }
    // A result of 0 is a victory; any other value shows the defeat picture.
    m_resultSprite = place(panel, sprite(m_result.result == 0 ? "Battle_Win.png" : "Battle_Lose.png"), kCentre,
                           engine::Point(222.5f, 37.5f), 3);
    m_resultSprite->setScale(0.7f);
}

void RuinBattleView::initbottomarmyview() {
    if (DecoratedBox* frame = DecoratedBox::newDecoratedBoxWithFile(kBackTop, 445, 155))
        place(this, frame, kCentre, engine::Point(240, 90), 1);
    if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(kValueBox, 220, 101))
        place(this, box, engine::Point(0, 0), engine::Point(24, 70), 1);
    if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(kValueBox, 220, 101))
        place(this, box, engine::Point(1, 0), engine::Point(462, 70), 1);
    // Both tables are made by the same function; the own one is anchored at its left edge and the
    // enemy's at its right edge, which puts them side by side in the two boxes.
    engine::Layer* own = addarmyinfo(m_result, 0);
    own->ignoreAnchorPointForPosition(false);
    place(this, own, engine::Point(0, 0), engine::Point(23, 67), 2);
    engine::Layer* enemy = addarmyinfo(m_result, 1);
    enemy->ignoreAnchorPointForPosition(false);
    place(this, enemy, engine::Point(1, 0), engine::Point(460, 67), 2);
}

// Creates the table of one side, copies its figures into m_armsValues and keeps the number labels
// in m_armyCells for getArmyCell. The caller places the returned layer.
engine::Layer* RuinBattleView::addarmyinfo(RuinBattleResult& result, int side) {
    engine::Layer* table = engine::Layer::create();
    table->setContentSize(engine::Size(216, 98));
    for (int c = 0; c < kClasses; ++c)
        place(table, sprite(CheckedFormat("Battle_army_%d.png", {c})), engine::Point(0, 1),
              engine::Point(45.0f + 34 * c, 94), 1)
            ->setScale(0.3f);
    const char* const captions[5] = {"军队", "等级", "数量", "损失", "恢复"};
    // Caption 0 labels the row of arms pictures, so value row k belongs to caption k + 1: the
    // levels at 74 stand beside the second caption at 73.5.
    for (int k = 0; k < 5; ++k)
        place(table, textLabel(localized(captions[k]), 10, kCaptionColour), engine::Point(0, 1),
              engine::Point(2, 93 - 19.5f * k), 1);
    for (int k = 1; k <= 4; ++k)
        place(table, sprite("exp_line.png"), engine::Point(0.5f, 0), engine::Point(108, 97.0f - 20 * k), 1)
            ->setScaleX(9.5f);
    // The shown count is held to the five classes whatever the record says.
    m_armsShown = std::min(std::max(result.armsShown, 0), kClasses);
    // Copies the figures of the shown classes only, while the pictures and number labels are made
    // for all kClasses columns.
    for (int c = 0; c < m_armsShown; ++c) {
        m_armsValues[0][side][c] = result.armsLevel[side][c];
        m_armsValues[1][side][c] = result.armsCount[side][c];
        m_armsValues[2][side][c] = result.armsLoss[side][c];
        m_armsValues[3][side][c] = result.armsRecover[side][c];
    }
    // The columns are 34 apart like the pictures above them; large numbers are shortened by
    // ConvertIntToK to fit.
    for (int k = 0; k < kRows; ++k)
        for (int c = 0; c < kClasses; ++c)
            m_armyCells[side][k][c] =
                place(table, textLabel(ConvertIntToK(m_armsValues[k][side][c]), 11, kCaptionColour),
                      engine::Point(0.5f, 1), engine::Point(52.0f + 34 * c, 74 - 19.5f * k), 2);
    return table;
}

void RuinBattleView::initmiddlegoodview() {
    if (DecoratedBox* frame = DecoratedBox::newDecoratedBoxWithFile(kBackTop, 445, 55))
        place(this, frame, engine::Point(0.5f, 0), engine::Point(240, 10), 1);
    // The strip is 52 high with its top at 63, so it lies between 11 and 63, inside the frame that
    // reaches from 10 to 65.
    m_goodsStrip = addgoodlayer();
    m_goodsStrip->ignoreAnchorPointForPosition(false);
    place(this, m_goodsStrip, engine::Point(0.5f, 1), engine::Point(240, 63), 2);
}

// Splits the relics of the record by the sign of their count, sorts both lists by id and lays them
// out. Won goods go into a horizontal scroll view, lost goods directly on the strip, so these do
// not scroll. A count of 0 is listed as won.
engine::Layer* RuinBattleView::addgoodlayer() {
    std::vector<std::pair<int, int>> won, lost;
    // Keeps the loop inside the record's fixed arrays, whatever number the record gives; a
    // negative number shows no goods.
    const int relics = std::min(std::max(m_result.relicNum, 0), RuinBattleResult::kMaxRelics);
    for (int i = 0; i < relics; ++i) {
        const int count = m_result.relicCount[i];
        // A loss is stored as its positive amount. INT_MIN has no positive counterpart in an int,
        // so it is held to INT_MAX.
        if (count < 0)
            lost.emplace_back(m_result.relicID[i], count == INT_MIN ? INT_MAX : -count);
        else
            won.emplace_back(m_result.relicID[i], count);
    }
    // Duplicates are removed within one list only, so an id with both a gain and a loss appears in
    // both.
    orderById(won);
    orderById(lost);

    engine::Layer* strip = engine::Layer::create();
    strip->setContentSize(engine::Size(445, 52));
    place(strip, textLabel(localized("获得:"), 12, kBlack), kCentre, engine::Point(25, 25), 1);
    place(strip, textLabel(localized("损失:"), 12, kBlack), kCentre, engine::Point(250, 25), 1);
    engine::Layer* content = engine::Layer::create();
    // Room for the goods of both lists and two more cells: three won and one lost give 6 × 50 =
    // 300. The window of 180 shows a little over three and a half cells at a time.
    content->setContentSize(engine::Size(kCell * static_cast<float>(won.size() + lost.size() + 2), kCell));
    m_goodsScroll = engine::ScrollView::create(engine::Size(180, 50), content);
    m_goodsScroll->setDirection(engine::ScrollDirection::Horizontal);
    m_goodsScroll->setClippingToBounds(true);
    m_goodsScroll->setBounceable(true);
    m_goodsScroll->setTouchPriority(-129);
    m_goodsScroll->setPosition(engine::Point(50, 0));
    strip->addChild(m_goodsScroll, 1);
    for (std::size_t k = 0; k < won.size(); ++k)
        place(content, getonegoodlayer(won[k].first, won[k].second), engine::Point(0, 0),
              engine::Point(kCell * static_cast<float>(k), 0), 1);
    for (std::size_t k = 0; k < lost.size(); ++k)
        place(strip, getonegoodlayer(lost[k].first, lost[k].second), engine::Point(0, 0),
              engine::Point(275 + kCell * static_cast<float>(k), 0), 1);
    return strip;
}

// Makes one 50 × 50 cell with picture, amount and an item popup button. The amount is positive for
// lost goods too, since addgoodlayer has already turned the sign.
engine::Layer* RuinBattleView::getonegoodlayer(int goodsId, int amount) {
    engine::Layer* cell = engine::Layer::create();
    cell->setContentSize(engine::Size(kCell, kCell));
    engine::Sprite* background = place(cell, sprite("goods_bg.png"), kCentre, engine::Point(25, 29), 0);
    background->setScale(0.8f);
    const engine::Size size = background->getContentSize();
    // The icon is a child of the background and takes on its scale of 0.8, so a relic ends up at
    // 1.2 × 0.8 = 0.96 and other goods at 0.7 × 0.8 = 0.56.
    engine::Sprite* icon =
        place(background, sprite(GetGoodsImg(goodsId)), kCentre, engine::Point(size.width / 2, size.height / 2), 1);
    const bool relic = goodsId >= kFirstRelic && goodsId < kFirstRelic + kRelicSpan;
    icon->setScale(relic ? 1.2f : 0.7f);
    if (relic) place(background, sprite(CheckedFormat("rel_%d.png", {1})), kCentre, engine::Point(20, 25), 2);
    PopupItemButton* info = PopupItemButton::buttonWithFrame(engine::Rect(5, 11, 35, 35));
    info->setAnchorPoint(engine::Point(0, 1));
    info->setItemID(goodsId, this);
    info->setCGPoint(engine::Point(85, 89));
    cell->addChild(info, 3);
    place(cell, textLabel(formatted("+%d", {amount}), 10, kBlack), engine::Point(0.5f, 0), engine::Point(25, -2), 2);
    return cell;
}

// Fills the name, level and head of one side from the cached profile and changes nothing if there
// is none. The alliance line is handled by SetAllianceName.
void RuinBattleView::showPlayer(int playerId, int side) {
    PlayerInfo* profile = profileOf(playerId);
    if (!profile) return;
    FilterEmoji(profile->mName);
    getNameLabel(side)->setString(profile->mName);
    getLevelLabel(side)->setString(CheckedFormat("%d", {profile->level}));
    if (profile->headIcon != kNoHeadPicture) showFrame(getHeadSprite(side), GetIconImvByTag(profile->headIcon));
}

// Runs when the view is built and again after each profile answer, so it must stay repeatable: it
// sets existing labels and creates none. A side whose profile is missing keeps its present
// contents while InitPlayerInfo asks for it.
void RuinBattleView::refreshdata() {
    const int own = GeneralDataManage::GetIntance()->GetPlayID();
    SetAllianceName(static_cast<unsigned int>(own));
    if (InitPlayerInfo(own)) showPlayer(own, 0);
    // Guardians have no player profile, so their lines come from the ruin data and the function
    // returns before a player request could be made with a ruin id.
    if (m_result.enemyType == kGuardians) {
        const int ruin = m_result.enemyID;
        const std::string head = GetRuinImvByTag(ruin - kFirstRuin);
        if (!head.empty()) showFrame(m_enemyHeadSprite, head);
        m_enemyNameLabel->setString(formatted("%s守卫者", {RuinMapDataManage::GetSharedInstance()->getRuinName(ruin)}));
        LocalDataManage* local = LocalDataManage::GetIntance();
        // The level falls back to 0 when there is no local data manager.
        m_enemyLevelLabel->setString(CheckedFormat("%d", {local ? local->GetLevelbyRuinid(ruin) : 0}));
        m_enemyAllianceLabel->setString("--");
        return;
    }
    SetAllianceName(static_cast<unsigned int>(m_result.enemyID));
    if (InitPlayerInfo(m_result.enemyID)) showPlayer(m_result.enemyID, 1);
}

// Returns true if the profile is already cached. Otherwise it requests it, makes this view the
// delegate and returns false; the caller then leaves the side alone until
// PlayerInfoQueueInitComplete brings the next refresh.
bool RuinBattleView::InitPlayerInfo(int playerId) {
    if (profileOf(playerId)) return true;
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    queue->Request({playerId});
    if (CFriendInfoDataManage* friends = GeneralDataManage::GetIntance()->GetPlayFriendDataPointer())
        friends->delegate = this;
    queue->setDelegate(this);
    return false;
}

// Picks between a request and the cache. When ownAllianceLine does not hold for the player, the
// other alliance is looked up for the enemy's label; otherwise the cached own alliance is used,
// which can also serve an enemy.
void RuinBattleView::SetAllianceName(unsigned int playerId) {
    if (!ownAllianceLine(playerId)) {
        showOtherAlliance(this, playerId, m_enemyAllianceLabel);
        return;
    }
    // The own alliance goes into the line of its side when cached. The report does not wait for it: the one
    // delegate slot may be taken by the other side's request, and an indicator started for an answer that then
    // reaches no one would run into its time-out and close the connection.
    const bool own = static_cast<int>(playerId) == GeneralDataManage::GetIntance()->GetPlayID();
    showCachedOwnAlliance(own ? m_ownAllianceLabel : m_enemyAllianceLabel);
}

void RuinBattleView::GetAInfo() {
    showOwnAlliance(this, m_ownAllianceLabel, m_awaitingOwnAlliance);
}

// Shares m_awaitingOwnAlliance with GetAInfo and onExit, so that the request, its answer and the
// withdrawal work on the same state.
void RuinBattleView::STC_GetAInfo(AllianceMessageMap) {
    ownAllianceArrived(this, m_ownAllianceLabel, m_awaitingOwnAlliance);
}

// The helper also gets the enemy's id, the player whose alliance line this answer is meant for.
void RuinBattleView::STC_GetABasicInfoOfTDPlayer(AllianceMessageMap&) {
    otherAllianceArrived(this, static_cast<unsigned int>(m_result.enemyID), m_enemyAllianceLabel, m_awaitingOwnAlliance);
}

// The ids that arrived are not looked at; refreshing both sides picks up whatever the cache now
// holds.
void RuinBattleView::PlayerInfoQueueInitComplete(std::vector<int>) {
    refreshdata();
}

// Sorts alliance answers by kind: 1 is the own alliance, 7 the basic information of another
// player's alliance. Other kinds are ignored.
void RuinBattleView::aDataRetrieved(AllianceMessageMap& map) {
    const int kind = allianceDataKind(map);
    if (kind == 1)
        STC_GetAInfo(map);
    else if (kind == 7)
        STC_GetABasicInfoOfTDPlayer(map);
}

// Does not remove the view itself but hands removeview to the exit animation as its callback.
void RuinBattleView::closeButtonCallBack(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    LayerExitAnimation(this, engine::callfuncSelector(&RuinBattleView::removeview));
}

// Taking the view out of the running scene leads to onExit, where the delegate slots are given up.
void RuinBattleView::removeview() {
    removeFromParentAndCleanup(true);
}
