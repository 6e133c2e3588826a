// The sky city climb screen: floor texts, the switch and its bubble, the cool-down on the manual clock, the troop
// rows, the challenge with and without an entry item, deploying, giving up, and the floor popup from the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/LabelBMFont.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SingleBattleDataView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityScrollView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

// Fixture for the climb screen inside an entered city. ChallengeDataModule has two instances: sky
// is the one from GetPetsharedInstance, which the sky city reads, while GetsharedInstance gives a
// separate one that the cool-down test watches for side effects. Tests change sky, call the
// screen's reset method, then read its labels and buttons back.
class SkyCityClimb : public testing_support::CityScreenSession {
protected:
    // The frames are 20 by 20 with no texture, registered by name before any climb screen is made.
    // Floor 6 with record 5 and 70 of arms 5102 at home are the numbers that come back in the
    // label checks, so changing them here breaks those texts.
    void SetUp() override {
        CityScreenSession::SetUp();
        for (const char* name : {"login_rmp.png", "login_rmp2.png", "Sky_button.png", "Sky_button2.png",
                                 "page_up_1.png", "page_down_1.png", "Battle_Win.png", "Battle_Lose.png"})
            engine::SpriteFrameCache::shared()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 20)), name);
        enter();
        sky = ChallengeDataModule::GetPetsharedInstance();
        sky->SetCurChallFloor(6);
        sky->SetCurMaxFloor(5);
        GeneralDataManage::GetIntance()->GetMilitaryDataPointer()->AddArmsPower(5102, 70, ArmsType_Home,
                                                                              OperateType_Set);
    }
    // GetsharedInstance makes the screen if there is none, so one test works on one screen however
    // often it asks. The pointer is good until the screen is given up, after which GetInstance
    // answers null.
    SkyCityActionView* openClimb() {
        SkyCityActionView* climb = SkyCityActionView::GetsharedInstance();
        addScreen(climb, kTagSkyCityActionView);
        settle();
        return climb;
    }
    static std::string text(CCLabelTTFAutoResize* label) { return label->getString(); }

    ChallengeDataModule* sky = nullptr;
};

TEST_F(SkyCityClimb, TheScreenShowsTheFloorsTroopsMapAndCountdown) {
    SkyCityActionView* climb = openClimb();
    EXPECT_EQ(climb->getContentSize(), engine::Size(480, 320));
    EXPECT_EQ(text(climb->getFloorLabel()), "当前关卡:6");
    EXPECT_EQ(text(climb->getRecordLabel()), "最高记录:5");
    EXPECT_EQ(climb->getFloorLabel()->getColor(), engine::Color3B(197, 197, 146));
    // None deployed out of the 70 that SetUp put at home; row 0 is the row of arms 5102.
    EXPECT_EQ(text(climb->getTroopLabel(0)), "0/70");
    EXPECT_EQ(climb->getCountdownLabel()->getString(), "00:00:00");
    EXPECT_EQ(climb->getCountdownLabel()->getColor(), engine::Color3B(0, 255, 0));
    ASSERT_NE(climb->getFloorMap(), nullptr);
    EXPECT_EQ(climb->getFloorMap()->getPosition(), engine::Point(45, 35));
    EXPECT_EQ(climb->getFloorMap()->getZOrder(), 2);
    EXPECT_FLOAT_EQ(climb->getFloorMap()->getLeftArrow()->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(climb->getAutoButton()->getScale(), 1.0f);
}

// The button's scale tells which path set it: 1.0 on opening, 1.45 when pressed on, 1.05 when
// pressed off and 1.4 when reset with the flag on. The checks therefore tell a press from a reset,
// not only on from off.
TEST_F(SkyCityClimb, TheSwitchTogglesShowsItsBubbleOnceAndSendsTheFlag) {
    SkyCityActionView* climb = openClimb();
    climb->isAutoChallengeButtonCallBack(climb->getAutoButton());
    EXPECT_FLOAT_EQ(climb->getAutoButton()->getScale(), 1.45f);
    PopupMessageView* bubble = climb->getSwitchBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getWrappedLabel()->getString(), "失败后会自动停止闯关.部队补充不足时也会自动停止.");
    climb->isAutoChallengeButtonCallBack(climb->getAutoButton());
    // The second press must hand back the same bubble; a new pointer would mean one bubble per
    // press.
    EXPECT_EQ(climb->getSwitchBubble(), bubble);
    EXPECT_FLOAT_EQ(climb->getAutoButton()->getScale(), 1.05f);
    // This is a copy of what was sent by the two presses, one request each: a single byte, 1 for
    // on and then 0 for off.
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name(), "4133/3");
    EXPECT_EQ(sent[0].body, std::vector<unsigned char>{1});
    EXPECT_EQ(sent[1].body, std::vector<unsigned char>{0});
    // Setting the flag in the data module leaves the button alone; resetAutoBtnState is what
    // brings the button in line with it.
    sky->SetAutoChallenge(true);
    climb->resetAutoBtnState();
    EXPECT_FLOAT_EQ(climb->getAutoButton()->getScale(), 1.4f);
}

// Traces a cool-down of 2: after one second 1 is left, after two the text reads zero but the
// buttons stay disabled, and the third second enables them. The other module instance holds 40
// throughout and must still hold 40 after these four seconds.
TEST_F(SkyCityClimb, TheCoolDownCountsDownAndTouchesOnlyTheSkyCity) {
    ChallengeDataModule::GetsharedInstance()->SetLastTime(40);
    SkyCityActionView* climb = openClimb();
    // Five troops in row 0 keep the challenge button from being disabled for lack of a deployment,
    // so that its state here depends on the cool-down alone.
    sky->SetDeployArmy({{0, 5}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    sky->SetLastTime(0);
    climb->ResetReminTime();
    EXPECT_EQ(climb->getCountdownLabel()->getString(), "00:00:00");
    EXPECT_TRUE(climb->getChallengeButton()->isEnabled());
    EXPECT_TRUE(climb->getDeployButton()->isEnabled());
    // A second passing at zero must not take the time below zero.
    passTime(1.0);
    EXPECT_EQ(sky->GetLastTime(), 0);

    sky->SetLastTime(2);
    climb->ResetReminTime();
    EXPECT_FALSE(climb->getChallengeButton()->isEnabled());
    passTime(1.0);
    EXPECT_EQ(sky->GetLastTime(), 1);
    EXPECT_EQ(climb->getCountdownLabel()->getString(), "00:00:01");
    passTime(1.0);
    EXPECT_EQ(climb->getCountdownLabel()->getString(), "00:00:00");
    EXPECT_EQ(sky->GetLastTime(), 0);
    // The tick that reaches zero does not enable the buttons yet; that is left to the next one.
    EXPECT_FALSE(climb->getDeployButton()->isEnabled());
    passTime(1.0);
    EXPECT_TRUE(climb->getDeployButton()->isEnabled());
    EXPECT_TRUE(climb->getChallengeButton()->isEnabled());
    EXPECT_EQ(ChallengeDataModule::GetsharedInstance()->GetLastTime(), 40);
}

// Covers three deployments: no rows at all disables the button, five rows of zero enable it but
// the press is answered with an alert, and five troops in row 0 let the challenge go out.
TEST_F(SkyCityClimb, ChallengeNeedsTroopsAndSpendsTheEntryItemOnce) {
    SkyCityActionView* climb = openClimb();
    EXPECT_FALSE(climb->getChallengeButton()->isEnabled());
    // Only row 0 has arms at home, hence 0/70 there and 0/0 in the four others.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(text(climb->getTroopLabel(i)), i == 0 ? "0/70" : "0/0");
    sky->SetDeployArmy({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // The screen does not follow the module by itself in this test: each new deployment is
    // followed by ResetTroopsData before labels and button are read.
    climb->ResetTroopsData();
    EXPECT_TRUE(climb->getChallengeButton()->isEnabled());
    climb->pressbtnChallange();
    EXPECT_EQ(alertText(), "请配置部队!");
    EXPECT_TRUE(testing_support::sentCommands().empty());
    closeAlert();

    sky->SetDeployArmy({{0, 5}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    climb->ResetTroopsData();
    EXPECT_EQ(text(climb->getTroopLabel(0)), "5/70");
    // Marks the climb as entered with an item. The first challenge then sends a second request
    // after 4133/7, and the mark is used up by it.
    climb->SetEnterProp(true);
    climb->pressbtnChallange();
    std::vector<std::string> names = testing_support::sentCommandNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "4133/7");
    // Only the part before the slash is compared, so the test does not depend on the rest of the
    // name.
    EXPECT_EQ(names[1].substr(0, 5), "4112/");
    // Emptying the recorder makes the next list that of the second press alone, which must hold no
    // further item request.
    testing_support::ShellRecorder::clear();
    climb->pressbtnChallange();
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4133/7"});
}

TEST_F(SkyCityClimb, DeployOpensTheSkyCityDeploymentOnce) {
    SkyCityActionView* climb = openClimb();
    climb->pressbtnSetArmyData();
    engine::Node* deploy = screen(kTagDeployArmyLayer);
    // The cast gives null both for a missing screen and for one of another type, so one check
    // covers both.
    ASSERT_NE(dynamic_cast<DeployArmyLayer*>(deploy), nullptr);
    climb->pressbtnSetArmyData();
    EXPECT_EQ(screen(kTagDeployArmyLayer), deploy);
}

// Follows a confirmed give-up to its end: one request, no busy indicator, the screen gone from the
// scene and from GetInstance, and the deployment emptied. A cool-down of 3 is started first so
// that the screen still has a running countdown when it is destroyed.
TEST_F(SkyCityClimb, GivingUpSendsClosesEmptiesAndDestroysTheScreen) {
    sky->SetDeployArmy({{0, 5}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    SkyCityActionView* climb = openClimb();
    sky->SetLastTime(3);
    climb->ResetReminTime();
    climb->pressbtnAbort();
    EXPECT_EQ(alertText(), "是否放弃本轮的挑战?");
    pressAlertOK();
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4133/5");
    EXPECT_FALSE(busy());
    EXPECT_EQ(screen(kTagSkyCityActionView), nullptr);
    EXPECT_EQ(SkyCityActionView::GetInstance(), nullptr);
    EXPECT_TRUE(sky->GetDeployArmy().empty());
    passTime(2.0); // the scheduler holds nothing of the deleted screen
    // GetsharedInstance builds a new screen here, which must start with nothing carried over from
    // the destroyed one.
    SkyCityActionView* fresh = SkyCityActionView::GetsharedInstance();
    EXPECT_TRUE(fresh->calls().empty());
}

// The give-up question of the sky city while the pushed result of its won top floor lands: the net module gives
// the climb up on its own, and the question's answer sends nothing more and keeps the screen. (On the tower the
// same push shows the congratulation, which replaces the question.)
TEST_F(SkyCityClimb, AGiveUpConfirmedAfterTheTopFloorWasWonSendsNothing) {
    using testing_support::QuestionRoad;
    // A road is a row of steps run in order: a name, the step that raises the question, the
    // question's text, what happens while it is shown, the button tapped and the final check. The
    // lambdas capture by reference, which holds because the roads are run before this test body
    // ends.
    const std::vector<QuestionRoad> roads = {
        {"the top floor won",
         [&] {
             // Floor 50 of 50 makes the pushed win the last one; there is no next floor to go on
             // to.
             sky->SetCurChallFloor(50);
             sky->SetMaxChallCount(50);
             sky->SetLastTime(30);
             tap(openClimb()->getGiveUpButton());
         },
         "是否放弃本轮的挑战?",
         [&] {
             // Floor 50 won, nothing fought, lost or rewarded.
             handTo(ChallengeNetModule::GetsharedInstance(), ChallengeNetModule::kSkyCityCommand, 10,
                    [](CommandMessage& m) {
                        // Fields are read back by position, so the order and width of these writes
                        // matter: one short written as an int would shift everything behind it.
                        m.WriteShort(50);
                        m.WriteShort(50);
                        m.WriteByte(0);
                        for (int i = 0; i < 5; ++i) m.WriteInt(0);
                        m.WriteShort(50);
                        m.WriteByte(1);
                        // Three lists with a count of zero, so no entries follow them.
                        for (int list = 0; list < 3; ++list) m.WriteShort(0);
                    });
             // The request is already out before the question is answered, and it is the same
             // 4133/5 that a confirmed give-up sends. That is why the answer must add none.
             EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4133/5"});
         },
         QuestionRoad::Tap::Ok,
         {},
         [&] {
             EXPECT_NE(SkyCityActionView::GetInstance(), nullptr) << "the screen is kept";
             EXPECT_TRUE(log->contains("SkyCityActionView::sureGiveupAction: the climb has ended, nothing sent"));
         }},
    };
    for (const QuestionRoad& road : roads) testing_support::runQuestionRoad(road, *driver);
}

// The popup has two ways in: a map press brings the floor as a string object, OpenChechPointView
// takes it as a number. Both are ignored while a popup is shown, so floor 4 stays through the
// calls for 2 and 3.
TEST_F(SkyCityClimb, AFloorPressRebuildsThePopupUnlessOneIsShown) {
    SkyCityActionView* climb = openClimb();
    climb->PointPressedCallBack(engine::String::create("4"));
    SingleBattleDataView* popup = SingleBattleDataView::GetInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(screen(kTagSingleBattleDataView), popup);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->getShownFloor(), 4);
    climb->PointPressedCallBack(engine::String::create("2"));
    climb->OpenChechPointView(3);
    EXPECT_EQ(popup->getShownFloor(), 4);
    popup->disappear();
    settle();
    climb->OpenChechPointView(3);
    // The popup that disappeared is used again with the new floor; it is the same object, not a
    // second one.
    EXPECT_EQ(SingleBattleDataView::GetInstance(), popup);
    EXPECT_EQ(popup->getShownFloor(), 3);
}

TEST_F(SkyCityClimb, UnderThePopupFloorTapsStopButTheArrowsStillTurnPages) {
    // With record 20 floors 2 and 3 are both open, so the second tap below is not held back by a
    // locked floor.
    sky->SetCurMaxFloor(20); // unlocked 21
    SkyCityActionView* climb = openClimb();
    SkyCityScrollView* map = climb->getFloorMap();
    // A floor's tag on its page is its number less one: tag 1 is floor 2, tag 2 is floor 3.
    auto* floorTwo = dynamic_cast<SCSinglePointView*>(map->getPage(0)->getChildByTag(1));
    ASSERT_NE(floorTwo, nullptr);
    // Real taps are used here instead of calling the callbacks, since the point is which touches
    // get past the popup.
    tap(floorTwo->getFloorButton());
    settle();
    SingleBattleDataView* popup = SingleBattleDataView::GetInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(screen(kTagSingleBattleDataView), popup);
    EXPECT_EQ(popup->getShownFloor(), 2);

    auto* floorThree = dynamic_cast<SCSinglePointView*>(map->getPage(0)->getChildByTag(2));
    tap(floorThree->getFloorButton());
    settle();
    EXPECT_EQ(SingleBattleDataView::GetInstance(), popup);
    EXPECT_EQ(popup->getShownFloor(), 2);
    // The right arrow must still be reached with the popup open, taking the map from page 0 to
    // page 1.
    tap(map->getRightArrow());
    passTime(1.0);
    EXPECT_EQ(map->getCurrentPage(), 1);
}

} // namespace
