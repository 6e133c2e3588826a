// The monster battle report: the rating stars lit one after another, the banner, the two lords (a player without
// a cached profile keeps the placeholders), the army rows in thousands, the rewards in their small scroll view,
// closing over the mailbox, the touches it swallows and the records it frees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/MonsterBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/ReportSession.h"

namespace {

// Builds battle records by hand, shows them in a real MonsterBattleView and checks what the player
// would see and touch. A test describes the player's side with own(), and open() pairs it with a
// record for monster 14001, fills the view and only then adds it to the current scene. From there
// the tests move time forward, because the stars and the closing need it. Records are created with
// plain new and belong to the view after initData. The session's TearDown expects no live record,
// so a leaked one fails any of these tests.
class MonsterReport : public testing_support::ReportSession {
protected:
    // The own record: rating, flag, experience, money, prizes and the army entries (level, count, loss).
    static CBattleResult* own(int rating, int flag = 0, int exp = 30, int money = 40, int prizes = 0) {
        auto* r = new CBattleResult(kOwnId, InitiativeAttack);
        r->SetRating(rating);
        // Flag 0 leads to the win banner and flag 1 to the lose banner, whatever the rating says
        // about stars.
        r->SetResultFlag(flag);
        r->SetResAward(exp, 0, money);
        // Prize j gets good 20101 + j and count j + 1, so three prizes are 20101 x1, 20102 x2 and
        // 20103 x3; no two are alike.
        for (int j = 0; j < prizes; ++j)
            r->SetWinGoodID(1, 20101 + j, j + 1);
        // Five triples of level, count and loss, picked around the shortening to thousands: 100000
        // is the smallest count shown with a K, 999999 must not round up, and the loss 99999 stays
        // written out.
        const int army[15] = {1, 123456, 99999, 2, 100000, 0, 3, 5, 1, 4, 0, 0, 5, 999999, 1000};
        r->SetBattleArmyList(army);
        return r;
    }
    // The returned pointer is borrowed: the scene keeps the view alive, so don't use it once the
    // layer has been closed and time has passed.
    MonsterBattleView* open(CBattleResult* mine) {
        MonsterBattleView* view = MonsterBattleView::create();
        view->initData(mine, new CBattleResult(kMonster, InitiativeDefend));
        GeneralLayerManager::getInstance()->AddLayerToCurScene(view, 8, kTagMonsterBattleView);
        return view;
    }
    // Counts lit stars, not existing ones: getStarCount() already gives the full number while all
    // of them are still hidden.
    static int visibleStars(MonsterBattleView* view) {
        int n = 0;
        for (int i = 0; i < view->getStarCount(); ++i)
            n += view->getStar(i)->isVisible();
        return n;
    }
};

TEST_F(MonsterReport, StarsLightUpOneAfterAnother) {
    MonsterBattleView* view = open(own(3));
    ASSERT_EQ(view->getStarCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frameOf(view->getStar(i)), "full_star60.png");
        EXPECT_EQ(view->getStar(i)->getPosition(), engine::Point(160 + 50 * i, 147));
    }
    const struct {
        double until;
        // The samples lie 0.2 s apart, one star per interval: none at 0.45 s, the first by 0.65 s,
        // the third by 1.05 s. The row at 2.0 s proves that the stars stay lit.
        int lit;
    } steps[] = {{0.45, 0}, {0.65, 1}, {0.85, 2}, {1.05, 3}, {2.0, 3}};
    double passed = 0;
    for (const auto& s : steps) {
        // runFor takes a duration, not a moment, hence the difference: from 0.45 to 0.65 it runs
        // 0.2 s in steps of 0.01 s.
        driver->runFor(s.until - passed, 0.01);
        passed = s.until;
        EXPECT_EQ(visibleStars(view), s.lit) << "after " << s.until << " s";
    }
}

TEST_F(MonsterReport, ARatingOutsideOneToFiveShowsNoStars) {
    MonsterBattleView* lit = open(own(3));
    // A valid rating gives the baseline. Comparing with it, instead of a fixed number, keeps the
    // test independent of the other actions the view runs; a bad rating must have exactly one
    // fewer.
    const unsigned withChain = lit->numberOfRunningActions();
    GeneralLayerManager::getInstance()->closeLayer(lit, true);
    for (int rating : {0, 6, -1}) {
        MonsterBattleView* view = open(own(rating));
        EXPECT_EQ(view->getStarCount(), 0) << rating;
        EXPECT_EQ(view->numberOfRunningActions(), withChain - 1) << "no star chain: " << rating;
        GeneralLayerManager::getInstance()->closeLayer(view, true);
    }
}

TEST_F(MonsterReport, UnreadableBoxPicturesStillGiveAFilledReport) {
    // Has to come before open(): the helper also empties the texture cache, as pictures already
    // loaded would hide the damaged files.
    damageBoxPictures();
    profile(kOwnId, "Me", 12, 3);
    MonsterBattleView* view = open(own(2));
    EXPECT_EQ(view->getNameLabel(0)->getString(), "Me");
    EXPECT_EQ(view->getNameLabel(1)->getString(), "Wolf");
}

TEST_F(MonsterReport, LordsBannerAndArmyRows) {
    profile(kOwnId, "Me", 12, 3);
    MonsterBattleView* view = open(own(2));
    EXPECT_EQ(frameOf(view->getBanner()), "Battle_Win.png");
    EXPECT_EQ(view->getNameLabel(0)->getString(), "Me");
    EXPECT_EQ(view->getLevelLabel(0)->getString(), "12");
    // The session sets an empty AllianceInfo, so the player shows the same "none" text as the
    // monster.
    EXPECT_EQ(view->getAllianceLabel(0)->getString(), "无");
    EXPECT_EQ(view->getNameLabel(1)->getString(), "Wolf");
    EXPECT_EQ(view->getLevelLabel(1)->getString(), "7");
    EXPECT_EQ(view->getAllianceLabel(1)->getString(), "无");
    EXPECT_EQ(frameOf(view->getHeadButton(1)->getNormalImage()), "EP14001.jpg");
    EXPECT_EQ(view->getSideId(1), kMonster);
    const char* levels[5] = {"1", "2", "3", "4", "5"};
    // Thousands are cut, not rounded: 123456 gives 123K and 999999 gives 999K.
    const char* counts[5] = {"123K", "100K", "5", "0", "999K"};
    const char* losses[5] = {"99999", "0", "1", "0", "1000"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(view->getArmyCell(0, i)->getString(), levels[i]) << i;
        EXPECT_EQ(view->getArmyCell(1, i)->getString(), counts[i]) << i;
        EXPECT_EQ(view->getArmyCell(2, i)->getString(), losses[i]) << i;
        EXPECT_EQ(view->getArmyCell(3, i)->getString(), "0") << "recovery stays 0";
    }
    clearSounds();
    view->btnHeadPress(view->getHeadButton(0));
    EXPECT_TRUE(sounds().empty()) << "a head does nothing";
}

TEST_F(MonsterReport, AMissingProfileKeepsThePlaceholders) {
    // No profile() call precedes this, so id 501 is unknown to the cache and the view's initial
    // texts remain.
    MonsterBattleView* view = open(own(1));
    EXPECT_EQ(view->getNameLabel(0)->getString(), "XXXXXXXXXX");
    EXPECT_EQ(view->getLevelLabel(0)->getString(), "136");
}

TEST_F(MonsterReport, ALostBattleFromAMailShowsTheLoseBannerAndNothingGained) {
    EmailLayer* mail = EmailLayer::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(mail, 2, kTagEmailLayer);
    // The mailbox waits for its totals under the busy indicator; their answer would end it.
    CustomIndicator::sharedInstance()->StopRunning();
    // Puts the mailbox in the state it has beneath an open report; the tap on the close button
    // must undo this.
    mail->setCurrentLayerTouchEnable(false);
    MonsterBattleView* view = open(own(0, 1, 0, 0));
    EXPECT_EQ(frameOf(view->getBanner()), "Battle_Lose.png");
    EXPECT_EQ(view->getExpLabel()->getString(), "+0");
    EXPECT_EQ(view->getMoneyLabel()->getString(), "+0");
    passTime(1);
    // Drops whatever sounded during opening, so the list compared below holds the tap's click
    // alone.
    clearSounds();
    tap(view->getCloseButton());
    EXPECT_TRUE(mail->isCurrentLayerTouchEnabled());
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    passTime(1);
    EXPECT_EQ(screen(kTagMonsterBattleView), nullptr);
}

TEST_F(MonsterReport, RewardsFillTwoRowsAndASeventhIsCutOff) {
    MonsterBattleView* view = open(own(1, 0, 30, 40, 7));
    engine::ScrollView* scroll = view->getRewardScrollView();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize(), engine::Size(211, 80));
    EXPECT_EQ(scroll->getPosition(), engine::Point(22, 13));
    // The content is 120 high in a window of 80, so an offset of -40 brings its upper edge into
    // view.
    EXPECT_EQ(scroll->getContentOffset(), engine::Point(0, 80 - 120)) << "the top of the rewards";
    int priority = 0;
    bool swallows = false;
    ASSERT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(scroll, &priority, &swallows));
    // The list needs a number below the report's -128 to be asked first; otherwise the report,
    // which swallows touches, would take the drags.
    EXPECT_EQ(priority, -130);
    ASSERT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(view, &priority, &swallows));
    EXPECT_EQ(priority, -128);
    EXPECT_TRUE(swallows);
    EXPECT_EQ(view->getExpLabel()->getString(), "+30");
    EXPECT_EQ(view->getMoneyLabel()->getString(), "+40");
    // Places are 50 apart. The first row starts at x 110, leaving 10 and 60 free, and holds two
    // prizes; the second starts at 10, 60 lower. The seventh gets no third row but x 210 in a
    // window 211 wide.
    const engine::Point expected[7] = {{110, 115}, {160, 115}, {10, 55}, {60, 55}, {110, 55}, {160, 55}, {210, 55}};
    for (int j = 0; j < 7; ++j) {
        // Each frame's tag is its prize index, which the view must keep for this lookup.
        engine::Node* frame = view->getRewardLayer()->getChildByTag(j);
        ASSERT_NE(frame, nullptr) << j;
        EXPECT_EQ(frame->getPosition(), expected[j]) << j;
    }
    EXPECT_GE(view->getRewardLayer()->getChildByTag(6)->getPosition().x, 210) << "beyond the viewport's right edge";
}

TEST_F(MonsterReport, TheViewFreesItsRecordsWhenDestroyed) {
    const int before = CBattleResult::liveCount();
    {
        // The view never enters a scene here, so this reference is what holds it until the block
        // ends.
        engine::RefPtr<MonsterBattleView> view(MonsterBattleView::create());
        // No rating: a star chain would hold the view until it has run in the scene.
        view->initData(own(0), new CBattleResult(kMonster, InitiativeDefend));
        // Both records must still be alive after initData: the view keeps them until its own
        // destruction.
        EXPECT_EQ(CBattleResult::liveCount(), before + 2);
    }
    settle();
    EXPECT_EQ(CBattleResult::liveCount(), before);
}

} // namespace
