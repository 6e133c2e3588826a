/*
 * Builds the report in two phases: init lays out the whole 480 by 320 screen with placeholder
 * texts, and initData then takes ownership of two battle records and overwrites the labels,
 * portraits, banner and rewards. The stars light through a chain of delayed actions on the view,
 * with m_nextStar and m_starCount carrying the progress between callbacks. Alliance names may
 * arrive later: showLordInfo asks for them, and aDataRetrieved routes the answer to the matching
 * label. initView has to run before any filling method, because those write through the label
 * pointers it stores. Closing goes from removeView through the exit animation to
 * closeButtonCallBack.
 */
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/MonsterBattleView.h"

#include <cstdio>
#include <string>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/ScrollView.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/ReportDisplay.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/MonsterDisplay.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

using namespace report_display;

// Indices into the per-side arrays. The left label is also the one the own alliance is written to,
// whichever record asked for it.
constexpr int kLeft = 0;
constexpr int kRight = 1;
const char kBox[] = "Image_General/stretchImage/shurukuang.png";
const char kBand[] = "Image_General/stretchImage/backtop.png";
const engine::Point kCentre(0.5f, 0.5f);
const engine::Point kTopLeft(0, 1);
// The reward layer is 120 high but is seen through a window 80 high, so 40 points of it are always
// scrolled out of sight.
constexpr float kRewardWidth = 211;
constexpr float kRewardHeight = 120;
constexpr float kRewardViewHeight = 80;

// A size-10 label centred in a box of the input frame.
CCLabelTTFAutoResize* boxedLabel(engine::Node* parent, const std::string& text, float width, const engine::Point& at) {
    // The label is a child of the box, so its position counts from the box's lower left corner: a
    // width of 60 puts it at (30, 8), the middle of the 16-high box.
    engine::Node* box = place(parent, frameBox(kBox, width, 16), kCentre, at);
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text, engine::Size(width, 16), engine::TextAlignment::Center, kFont, 10);
    label->setColor(kCaptionColour);
    return place(box, label, kCentre, engine::Point(width / 2, 8));
}

// The "+0" is only a starting text; ShowRewardsInfo sets the real amount right after creating each
// label.
engine::LabelTTF* rewardLabel(engine::Node* parent, const engine::Point& at, const engine::Point& anchor) {
    engine::LabelTTF* label = engine::LabelTTF::create("+0", kFont, 11);
    label->setColor(kCaptionColour);
    return place(parent, label, anchor, at);
}

} // namespace

// Both pointers start as null and deleting null does nothing, so a view that was never filled
// needs no special case.
MonsterBattleView::~MonsterBattleView() {
    delete m_own;
    delete m_target;
}

bool MonsterBattleView::init() {
    if (!engine::Layer::init()) return false;
    // Null tells ShowRewardsInfo that there is no earlier scroll view to take down.
    m_rewardScroll = nullptr;
    initView();
    return true;
}

void MonsterBattleView::initView() {
    // With the anchor respected and set to the centre, the position below is that of the middle of
    // the screen area, so the 480 by 320 layout stays centred in a window of another size.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(kCentre);
    setContentSize(engine::Size(480, 320));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);

    addChild(CBackImageLayer::create(), 0);
    place(this, caption("战斗统计", 80, 20, 12), kCentre, engine::Point(235, 266), 1);
    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&MonsterBattleView::removeView));
    m_close->setPosition(engine::Point(466, 264));
    // One step ahead of the layer's own priority (-129 against -128); behind it, the layer would
    // swallow the touch before the button saw it.
    menuAt(this, kTouchPriority - 1, 2)->addChild(m_close);

    place(this, frameBox(kBand, 454, 64), kCentre, engine::Point(240, 210));
    CCMenuManage* heads = menuAt(this, kTouchPriority - 1, 1);
    // Each portrait frame sits 2 points right of and 2 below its head button, and is drawn above
    // it at z 1.
    const float headX[kSides] = {43, 436};
    const float frameX[kSides] = {45, 438};
    for (int side = 0; side < kSides; ++side) {
        m_head[side] = CCMenuItemButton::itemFromFrame("EP0.jpg", "EP0.jpg", nullptr, this,
                                                       engine::menuSelector(&MonsterBattleView::btnHeadPress));
        m_head[side]->setContentSize(engine::Size(50, 50));
        m_head[side]->setScale(0.85f);
        m_head[side]->setPosition(engine::Point(headX[side], 210));
        heads->addChild(m_head[side]);
        place(this, sprite("main_head_new.png"), kCentre, engine::Point(frameX[side], 208), 1);

        // The right side repeats the left one 230 points further on: captions at x 95 and 325,
        // values at 150 and 380.
        const float x0 = 95.0f + 230 * side;
        const float x1 = 150.0f + 230 * side;
        const char* captions[3] = {"君主", "等级", "联盟"};
        const char* placeholders[3] = {"XXXXXXXXXX", "136", "136"};
        // Pointers to the member slots let one loop create and store all three value labels of a
        // side; the rows fall at y 230, 210 and 190.
        CCLabelTTFAutoResize** values[3] = {&m_name[side], &m_level[side], &m_alliance[side]};
        for (int row = 0; row < 3; ++row) {
            const float y = 230.0f - 20 * row;
            boxedLabel(this, localized(captions[row]), 45, engine::Point(x0, y));
            *values[row] = boxedLabel(this, placeholders[row], 60, engine::Point(x1, y));
        }
    }
    // Starts on the win frame; initData switches the same sprite once the result is known.
    m_banner = place(this, sprite("Battle_Win.png"), kCentre, engine::Point(240, 210), 1);

    engine::Sprite* bottom = place(this, sprite("backbottom.png"), kCentre, engine::Point(241, 91));
    bottom->setScaleX(1.02f);
    bottom->setScaleY(1.1f);
    engine::Node* strip =
        place(this, frameBox(kBand, 444, 50), kCentre, engine::Point(240, 145));
    place(strip, caption("通关评价:", 100, 20, 15), engine::Point(0, 0.5f), engine::Point(10, 25));
    // The five empty stars stand at x 160, 210, 260, 310 and 360. initData uses the same formula
    // at z 2, so a lit star covers its empty one.
    for (int i = 0; i < kMaxStars; ++i)
        place(this, sprite("empty_star60.png"), kCentre, engine::Point(160.0f + 50 * i, 147), 1);

    place(this, frameBox(kBox, 220, 105), kCentre, engine::Point(129, 63));
    place(this, frameBox(kBox, 220, 105), kCentre, engine::Point(352, 63));
    place(this, caption("获得:", 80, 20, 15), kTopLeft, engine::Point(25, 112), 1);

    const char* rows[5] = {"军队", "等级", "数量", "损失", "恢复"};
    for (int r = 0; r < 5; ++r) {
        place(this, caption(rows[r], 30, 20, 12, false, engine::TextAlignment::Right), kTopLeft,
              engine::Point(244, 110.0f - 20 * r), 1);
        // Four lines separate five rows, so the last row gets none. They lie at y 93, 73, 53 and
        // 33.
        if (r < 4) {
            engine::Sprite* line = place(this, sprite("exp_line.png"), kCentre, engine::Point(352, 93.0f - 20 * r), 1);
            fitTo(line, 250, 2);
        }
    }
    // Top edges of the value rows. They start at the second caption, since the first caption's row
    // holds the class icons.
    const float rowY[4] = {89, 69, 49, 29};
    for (int i = 0; i < kClasses; ++i) {
        char icon[32];
        std::snprintf(icon, sizeof icon, "Battle_army_%d.png", i);
        place(this, sprite(icon), kCentre, engine::Point(295.0f + 37 * i, 104), 1)->setScale(0.4f);
        for (int r = 0; r < 4; ++r) {
            // Rows 0 to 2 show "--" until ShowArmyInfo writes them; row 3 starts at "0" and is not
            // touched there.
            CCLabelTTFAutoResize* cell = CCLabelTTFAutoResize::create(r == 3 ? "0" : "--", engine::Size(34, 15),
                                                                      engine::TextAlignment::Center, kFont, 10);
            cell->setColor(kCaptionColour);
            m_army[r][i] = place(this, cell, kTopLeft, engine::Point(277.0f + 37 * i, rowY[r]), 1);
        }
    }

    // The layer gets no parent here. m_rewardsHold keeps it alive until ShowRewardsInfo puts it
    // into a scroll view.
    m_rewards = engine::Layer::create();
    m_rewards->setContentSize(engine::Size(kRewardWidth, kRewardHeight));
    m_rewards->setPosition(engine::Point(0, 0));
    m_rewards->setTouchEnabled(true);
    m_rewardsHold = m_rewards;
}

void MonsterBattleView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void MonsterBattleView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void MonsterBattleView::onExit() {
    // Withdraws before the base class exit, so the alliance cache no longer holds this screen as
    // its delegate once it has left. The flag is passed by reference and cleared if it was set.
    withdrawFromAllianceCache(this, m_awaitingOwnAlliance);
    engine::Layer::onExit();
}

CCLabelTTFAutoResize* MonsterBattleView::getArmyCell(int row, int armsClass) const {
    if (row < 0 || row >= 4 || armsClass < 0 || armsClass >= kClasses) return nullptr;
    return m_army[row][armsClass];
}

// Takes ownership of both records. The comparisons keep a record that is handed in again in the
// same place from being deleted just before it is stored and read.
void MonsterBattleView::initData(CBattleResult* own, CBattleResult* target) {
    if (own != m_own) delete m_own;
    if (target != m_target) delete m_target;
    m_own = own;
    m_target = target;
    // With either record missing the placeholders stay, but the one that was given is already
    // stored and is deleted with the view.
    if (!own || !target) return;
    const int rating = own->GetRating();
    // A rating outside 1 to 5 creates no stars and starts no chain, which also keeps the index
    // inside m_stars. A rating of 3 prepares hidden stars at x 160, 210 and 260.
    if (rating >= 1 && rating <= kMaxStars) {
        for (int i = 0; i < rating; ++i) {
            m_stars[i] = place(this, sprite("full_star60.png"), kCentre, engine::Point(160.0f + 50 * i, 147), 2);
            m_stars[i]->setVisible(false);
        }
        m_starCount = rating;
        m_nextStar = 0;
        runAction(engine::Sequence::createWithTwoActions(
            engine::DelayTime::create(0.5f),
            engine::CallFunc::create(this, engine::callfuncSelector(&MonsterBattleView::showStarAnimations))));
    }
    // Any result flag other than 0 counts as a loss.
    showFrame(m_banner, own->GetResultFlag() != 0 ? "Battle_Lose.png" : "Battle_Win.png");
    showLordInfo(own, kLeft);
    showLordInfo(target, kRight);
    ShowArmyInfo(own);
    ShowRewardsInfo(own);
}

// Ends the chain: once m_nextStar reaches m_starCount no further action is scheduled.
void MonsterBattleView::showStarAnimations() {
    if (m_nextStar < m_starCount) showStar();
}

void MonsterBattleView::showStar() {
    if (m_nextStar < 0 || m_nextStar >= m_starCount) return;
    // The index moves on before the delayed callbacks run, so the next round picks the following
    // star.
    engine::Sprite* star = m_stars[m_nextStar++];
    star->setVisible(true);
    star->runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(0.1f),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&MonsterBattleView::setStarScale))));
}

// Second half of a star's step; it schedules the next round on the view, not on the star. With a
// rating of 2, star 0 appears at 0.5 s, star 1 at 0.7 s, and the check at 0.9 s finds nothing
// left.
void MonsterBattleView::setStarScale(engine::Node* star) {
    if (star) star->setScale(1);
    runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create(this, engine::callfuncSelector(&MonsterBattleView::showStarAnimations))));
}

void MonsterBattleView::showLordInfo(CBattleResult* record, int side) {
    if (!record || side < 0 || side >= kSides) return;
    const int id = record->GetPlayerID();
    m_sideId[side] = id;
    // An id found among the configured armies is shown as a monster and returns early, so no
    // alliance is requested for it. Any other id is treated as a player.
    if (CArmyDataClass* army = armyOf(id)) {
        // Army id 12 gives "EP12.jpg". Both button states get the same picture, so the portrait
        // does not change while pressed.
        const std::string head = "EP" + std::to_string(army->GetArmyID()) + ".jpg";
        m_head[side]->setNormalSpriteImage(head.c_str());
        m_head[side]->setSelectedSpriteImage(head.c_str());
        std::string name;
        if (monsterText(id, "Name", name)) m_name[side]->setString(name);
        m_level[side]->setString(std::to_string(army->GetArmyLevel()));
        m_alliance[side]->setString(localized("无"));
        return;
    }
    PlayerInfo* profile = profileOf(id);
    // Without a cached profile the portrait falls back to the icon for tag 0.
    const std::string icon = GetIconImvByTag(profile ? profile->headIcon : 0);
    m_head[side]->setNormalSpriteImage(icon.c_str());
    m_head[side]->setSelectedSpriteImage(icon.c_str());
    if (profile) {
        // Filters a copy, so the name in the cached profile keeps its emoji.
        std::string name = profile->mName;
        FilterEmoji(name);
        m_name[side]->setString(name);
        m_level[side]->setString(std::to_string(profile->level));
    }
    // The side is not passed on: the label is chosen by whether the player belongs to the own
    // alliance, not by the column being filled.
    SetAllianceName(static_cast<unsigned int>(id));
}

void MonsterBattleView::ShowArmyInfo(CBattleResult* record) {
    if (!record) return;
    // The list is read without a length check, so it must hold at least kClasses entries, in the
    // column order of the icons.
    const BattleArmyEntry* entries = record->GetArmyList();
    for (int i = 0; i < kClasses; ++i) {
        m_army[0][i]->setString(ConvertIntToK(entries[i].level));
        m_army[1][i]->setString(ConvertIntToK(entries[i].before));
        m_army[2][i]->setString(ConvertIntToK(entries[i].lost));
    }
}

void MonsterBattleView::ShowRewardsInfo(CBattleResult* record) {
    if (!record) return;
    if (m_rewardScroll) {
        // The reward layer is detached first and without cleanup, then the old scroll view is
        // destroyed. m_rewardsHold keeps the layer alive in between, ready for the new scroll
        // view.
        m_rewards->removeFromParentAndCleanup(false);
        m_rewardScroll->removeFromParentAndCleanup(true);
        m_rewardScroll = nullptr;
    }
    m_rewardScroll = engine::ScrollView::create(engine::Size(kRewardWidth, kRewardViewHeight), m_rewards);
    // 80 - 120 gives -40, which shifts the content down so that its top 80 points show first.
    m_rewardScroll->setContentOffset(engine::Point(0, kRewardViewHeight - kRewardHeight));
    m_rewardScroll->setDirection(engine::ScrollDirection::Vertical);
    m_rewardScroll->setPosition(engine::Point(22, 13));
    m_rewardScroll->setTouchPriority(kRewardTouchPriority);
    addChild(m_rewardScroll, 3);

    // Drops the items of an earlier fill, including the old experience and money labels; both
    // pointers are set anew below.
    m_rewards->removeAllChildrenWithCleanup(true);
    engine::Sprite* expFrame = place(m_rewards, sprite("goods_bg.png"), kTopLeft, engine::Point(10, 115));
    expFrame->setScale(0.8f);
    place(expFrame, sprite("exp_img.png"), engine::Point(0, 0.5f), engine::Point(5, 20))->setScale(0.8f);
    m_expLabel = rewardLabel(m_rewards, engine::Point(25, 70), kCentre);
    m_expLabel->setString(formatted("+%d", {record->GetAwardExp()}));
    place(m_rewards, sprite("recharge_Ag_4.png"), kTopLeft, engine::Point(60, 115))->setScale(0.6f);
    m_moneyLabel = rewardLabel(m_rewards, engine::Point(75, 70), kCentre);
    m_moneyLabel->setString(formatted("+%d", {record->GetWinMoney()}));

    for (int j = 0; j < record->GetPrizeGoodCount(); ++j) {
        const PrizeGoodStruct* prize = record->GetPrizeGood(j);
        // Experience and money fill the first two places of the top row, so prizes 0 and 1 follow
        // at x 110 and 160. From prize 2 on they go in the lower row, starting at x 10.
        const engine::Point at = j < 2 ? engine::Point(110.0f + 50 * j, 115) : engine::Point(50.0f * j - 90, 55);
        engine::Sprite* frame = place(m_rewards, sprite(GetGoodsBGImg(prize->goodsId)), kTopLeft, at);
        frame->setScale(0.8f);
        frame->setTag(j);
        // The unscaled size is the right one here, because the icon is a child and shrinks
        // together with its frame.
        const engine::Size size = frame->getContentSize();
        engine::Sprite* icon =
            place(frame, sprite(GetGoodsImg(prize->goodsId)), kCentre, engine::Point(size.width / 2, size.height / 2));
        icon->setScale(0.85f);
        // The popup button covers the icon's area. Its priority of -138 comes ahead of the scroll
        // view's -130, which would otherwise take the touch first.
        PopupItemButton* tip = PopupItemButton::buttonWithFrame(engine::Point(0, 0), icon->getContentSize());
        tip->setTouchPriority(-138);
        tip->setVisible(false);
        icon->addChild(tip, 4);
        tip->setCGPoint(engine::Point(at.x + 120, at.y - 10));
        tip->setItemID(prize->goodsId, this);
        // The count stands 10 points right of and 45 below the frame's top left corner: (110, 115)
        // gives (120, 70), and (10, 55) gives (20, 10).
        const engine::Point countAt = j < 2 ? engine::Point(120.0f + 50 * j, 70) : engine::Point(50.0f * j - 80, 10);
        rewardLabel(m_rewards, countAt, engine::Point(0, 0.5f))->setString(formatted("+%d", {prize->count}));
    }
}

void MonsterBattleView::SetAllianceName(unsigned int playerId) {
    showAllianceOf(this, playerId, m_alliance[kLeft], m_alliance[kRight], m_awaitingOwnAlliance);
}

void MonsterBattleView::GetAInfo() {
    showOwnAlliance(this, m_alliance[kLeft], m_awaitingOwnAlliance);
}

void MonsterBattleView::STC_GetAInfo(AllianceMessageMap& /*map*/) {
    ownAllianceArrived(this, m_alliance[kLeft], m_awaitingOwnAlliance);
}

void MonsterBattleView::STC_GetABasicInfoOfTDPlayer(AllianceMessageMap& /*map*/) {
    // The message is not asked whose alliance it carries; the id stored by showLordInfo for the
    // right side is used, so that side must be filled first.
    otherAllianceArrived(this, static_cast<unsigned int>(m_sideId[kRight]), m_alliance[kRight], m_awaitingOwnAlliance);
}

void MonsterBattleView::aDataRetrieved(AllianceMessageMap& map) {
    // Kind 1 is the own alliance and kind 7 another player's. Other kinds, and a message without a
    // kind (0), are ignored.
    const int kind = allianceDataKind(map);
    if (kind == 1)
        STC_GetAInfo(map);
    else if (kind == 7)
        STC_GetABasicInfoOfTDPlayer(map);
}

void MonsterBattleView::btnHeadPress(engine::Object* /*sender*/) {}

void MonsterBattleView::removeView(engine::Object* /*sender*/) {
    // The cast gives null when no mail layer is open, so the report can also be closed when it was
    // not opened over the mail screen.
    if (auto* mail = dynamic_cast<EmailLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagEmailLayer)))
        mail->setCurrentLayerTouchEnable(true);
    playWAV("Sound_Android/click.ogg");
    // Only starts the exit; the layer itself is closed in the callback handed over here.
    LayerExitAnimation(this, engine::callfuncSelector(&MonsterBattleView::closeButtonCallBack));
}

void MonsterBattleView::closeButtonCallBack() {
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    // Stays the last statement, since closing may release the view and no member should be used
    // after it.
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
