// The tower climb screen: the enemy mix and the floor bar from the tower instance, the cool-down on the manual
// clock, the auto switch and its hint, the challenge and give-up requests, paging through the reports and the
// reward slots with their descriptions, and the top floor won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using assetbuilder::PlistValue;

// Drives the tower screen with data set directly on the shared ChallengeDataModule and reads back
// its labels, pictures, buttons and the requests it sends. The screen does not follow the module
// by itself: after a change, resetSliderData() redraws the floor, mix and cool-down part, and
// resetBattleData() shows the report of a given index. The screen is a singleton that openClimb()
// puts into the current scene, so it outlives both a close and a scene change. Button callbacks
// are mostly called directly, which works even while a button is disabled.
CChallengeResultData report(short level, bool won, const std::vector<std::pair<int, int>>& rewards = {}) {
    CChallengeResultData r;
    r.SetLevel(level);
    r.SetResult(won);
    // Each figure depends on both the arm and the floor, so a label that shows the wrong arm or
    // report is noticed. For floor 3, arm 1 fought with 10 * 2 + 3 = 23 and arm 4 lost 4 + 3 = 7.
    for (int i = 0; i < 5; ++i) {
        r.AddFightArmy(Single(i, 10 * (i + 1) + level));
        r.AddLoseArmy(Single(i, i + level));
    }
    // The order given is kept, and it decides which slot a reward appears in.
    for (const auto& [id, amount] : rewards) r.AddRewardObj(Single(id, amount));
    return r;
}

class ChallengeClimb : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        // The pictures have no texture, only a size and a name. The tests compare names, so each
        // picture they ask for must be in the cache.
        for (const char* name : {"exp_img.png", "21011.png", "7001.png", "eq_color_7.png", "login_rmp.png",
                                 "login_rmp2.png", "Battle_Win.png", "Battle_Lose.png", "goods_bg.png"})
            engine::SpriteFrameCache::shared()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 20)), name);
        // One row per floor, the first for floor 1. A row holds five percentages that add up to
        // 100, in the order of the mix labels 1 to 5.
        PlistValue floors = PlistValue::array();
        floors.append("30,20,20,15,15");
        floors.append("10,10,10,10,60");
        assets->write("LocalPlist/ChallengeMonDes.plist", floors);
        // Only 25001 gets a description, so the other goods stand for the case without one.
        PlistValue describes = PlistValue::dictionary();
        describes.set("25001", PlistValue::dictionary().set("Describe", "A chest of the tower"));
        assets->write("LocalPlist/ProDescribe.plist", describes);
        // Loads the local dictionaries after both lists are written; called earlier, it could not
        // see them.
        LocalDataManage::GetIntance()->InitLocalDictionary();
        enter();
        tower = ChallengeDataModule::GetsharedInstance();
        troops = GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
        // The value is set, not added, so the owned label for the first arm reads exactly 70.
        troops->AddArmsPower(5102, 70, ArmsType_Home, OperateType_Set);
    }
    ChallengeActionLayer* openClimb() {
        ChallengeActionLayer* climb = ChallengeActionLayer::GetsharedInstance();
        addScreen(climb, kTagChallengeActionLayer);
        settle();
        return climb;
    }
    static std::string text(CCLabelTTFAutoResize* label) { return label->getString(); }
    // Gives the frame name a sprite was made from, the only thing that tells these textureless
    // pictures apart.
    static std::string frameOf(engine::Sprite* sprite) { return sprite->getResourceName(); }

    ChallengeDataModule* tower = nullptr;
    CCMilitaryAffairsManager* troops = nullptr;
};

TEST_F(ChallengeClimb, TheScreenShowsTheEnemyMixAndTheFloorBar) {
    tower->SetCurChallFloor(1);
    tower->SetCurMaxFloor(12);
    ChallengeActionLayer* climb = openClimb();
    EXPECT_EQ(climb->getContentSize().width, 480);
    // Label 0 is the heading; labels 1 to 5 take the percentages, so 30 is in label 1 and the last
    // 15 in label 5.
    EXPECT_EQ(text(climb->getMixLabel(0)), "敌方兵力配比");
    EXPECT_EQ(text(climb->getMixLabel(1)), "步兵:30%");
    EXPECT_EQ(text(climb->getMixLabel(2)), "弓兵:20%");
    EXPECT_EQ(text(climb->getMixLabel(5)), "器械:15%");
    // The drawn width is the scale times the content width. Floor 1 has its own width of 7.68,
    // while the other floors tested use 7.7 each: 15.4 for floor 2 and 92.4 for the record of 12.
    EXPECT_FLOAT_EQ(climb->getCurrentBar()->getScaleX() * climb->getCurrentBar()->getContentSize().width, 7.68f);
    EXPECT_FLOAT_EQ(climb->getRecordBar()->getScaleX() * climb->getRecordBar()->getContentSize().width, 12 * 7.7f);
    // The box moves 7.8 per floor from a base of 30, so it stands at 37.8 on floor 1 and at 45.6
    // on floor 2.
    EXPECT_FLOAT_EQ(climb->getCurrentBox()->getPosition().x, 7.8f + 30);
    EXPECT_FLOAT_EQ(climb->getRecordBox()->getPosition().y, 210);
    EXPECT_EQ(text(climb->getOwnedLabel(0)), "70");

    tower->SetCurChallFloor(2);
    // Without this call the screen would still show the mix and the bar of floor 1.
    climb->resetSliderData();
    EXPECT_EQ(text(climb->getMixLabel(5)), "器械:60%");
    EXPECT_FLOAT_EQ(climb->getCurrentBar()->getScaleX() * climb->getCurrentBar()->getContentSize().width, 2 * 7.7f);
    EXPECT_FLOAT_EQ(climb->getCurrentBox()->getPosition().x, 2 * 7.8f + 30);
    EXPECT_FLOAT_EQ(climb->getCurrentBox()->getPosition().y, 162);
}

TEST_F(ChallengeClimb, TheCoolDownCountsDownOnceASecondThenEnablesTheButtons) {
    ChallengeActionLayer* climb = openClimb();
    tower->SetLastTime(3);
    climb->resetSliderData();
    EXPECT_FALSE(climb->getChallengeButton()->isEnabled());
    EXPECT_FALSE(climb->getDeployButton()->isEnabled());
    // Starting from 3, the label reaches zero after three seconds, but the buttons stay off at
    // 00:00:00 and come back only with the fourth.
    const char* const shown[] = {"冷却时间:00:00:02", "冷却时间:00:00:01", "冷却时间:00:00:00"};
    for (const char* expected : shown) {
        passTime(1.0);
        EXPECT_EQ(text(climb->getCoolDownLabel()), expected);
        EXPECT_FALSE(climb->getChallengeButton()->isEnabled());
    }
    passTime(1.0);
    EXPECT_TRUE(climb->getChallengeButton()->isEnabled());
    EXPECT_TRUE(climb->getDeployButton()->isEnabled());
    EXPECT_EQ(tower->GetLastTime(), 0);

    // With nothing left to wait for, the refresh enables the buttons at once, without a tick.
    tower->SetLastTime(0);
    climb->resetSliderData();
    EXPECT_EQ(text(climb->getCoolDownLabel()), "冷却时间:00:00:00");
    EXPECT_TRUE(climb->getChallengeButton()->isEnabled());
}

// A scene change (leaving the game and coming back) clears the timers of the screen, which lives on as the
// singleton: the next refresh of a running battle counts down again.
TEST_F(ChallengeClimb, TheCoolDownRunsAgainAfterTheScreenLeavesAndReentersAScene) {
    ChallengeActionLayer* climb = openClimb();
    tower->SetLastTime(5);
    climb->resetSliderData();
    passTime(1.0);
    ASSERT_EQ(text(climb->getCoolDownLabel()), "冷却时间:00:00:04");

    enter();
    // A frame of zero length lets the scene switch happen without moving the clock, so no
    // countdown second is used up.
    driver->frame(0); // the new scene takes over
    ASSERT_EQ(climb->getParent(), nullptr) << "left with the old scene";
    tower->SetLastTime(3);
    addScreen(climb, kTagChallengeActionLayer);
    climb->resetSliderData();
    settle();
    passTime(1.0);
    EXPECT_EQ(text(climb->getCoolDownLabel()), "冷却时间:00:00:02");
    EXPECT_EQ(tower->GetLastTime(), 2);
    // Two seconds are left: they run to 1 and 0, and the third second enables the buttons.
    passTime(3.0);
    EXPECT_TRUE(climb->getChallengeButton()->isEnabled());
}

TEST_F(ChallengeClimb, TheAutoSwitchTogglesShowsItsHintAndSendsTheWish) {
    ChallengeActionLayer* climb = openClimb();
    // The scale shows the state of the switch: 1.05 is off and 1.45 is on.
    EXPECT_FLOAT_EQ(climb->getAutoButton()->getScale(), 1.05f);
    climb->isAutoChallengeButtonCallBack(climb->getAutoButton());
    EXPECT_TRUE(tower->GetAutoChallenge());
    EXPECT_FLOAT_EQ(climb->getAutoButton()->getScale(), 1.45f);
    PopupMessageView* hint = climb->getAutoHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getParent(), climb);
    EXPECT_EQ(hint->getZOrder(), 5);
    EXPECT_TRUE(hint->isShowing());
    EXPECT_EQ(hint->getWrappedLabel()->getString(), "注:失败时会自动停止,若部队补充不足配置的部队时会自动停止.");
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4122/3");
    // The body is a single byte holding the new state, here 1 for on.
    EXPECT_EQ(sent[0].body, std::vector<unsigned char>{1});
    climb->isAutoChallengeButtonCallBack(climb->getAutoButton());
    EXPECT_FLOAT_EQ(climb->getAutoButton()->getScale(), 1.05f);
}

TEST_F(ChallengeClimb, ChallengeNeedsTroopsAndSpendsTheEntryItemOnce) {
    ChallengeActionLayer* climb = openClimb();
    // With no deployment set, the press ends in the message and sends nothing.
    climb->challengeButtonCallBack(climb->getChallengeButton());
    EXPECT_EQ(alertText(), "请配置部队!");
    EXPECT_TRUE(testing_support::sentCommands().empty());
    closeAlert();

    GeneralDataManage::GetIntance()->GetPlayStorageDataPointer()->AddGood(26012, 2);
    // One arm with troops is enough; the other four may be zero.
    tower->SetDeployArmy({{0, 5}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // Asks for the entry item to be used with the next challenge. The first press uses this wish
    // up.
    climb->SetEnterProp(true);
    climb->challengeButtonCallBack(climb->getChallengeButton());
    EXPECT_FALSE(climb->getChallengeButton()->isEnabled());
    std::vector<std::string> names = testing_support::sentCommandNames();
    // Stops the test before names[1] is read from a list that is too short.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "4122/7");
    EXPECT_EQ(names[1].substr(0, 5), "4112/");
    testing_support::ShellRecorder::clear();
    // Although two items were put into storage, the second press sends only 4122/7: the item
    // request of command 4112 is not repeated unless the wish is set again.
    climb->challengeButtonCallBack(climb->getChallengeButton());
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4122/7"});
}

TEST_F(ChallengeClimb, GivingUpAsksFirstThenSendsClosesAndEmptiesTheDeployment) {
    tower->SetCurChallFloor(9);
    tower->SetDeployArmy({{0, 5}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    ChallengeActionLayer* climb = openClimb();
    climb->giveUpButtonCallBack(climb->getGiveUpButton());
    EXPECT_EQ(alertText(), "是否放弃本轮的挑战?");
    // Cancelling must leave all as it was, with no request sent and the screen still open.
    pressAlertCancel();
    EXPECT_TRUE(testing_support::sentCommands().empty());
    EXPECT_EQ(screen(kTagChallengeActionLayer), climb);

    climb->giveUpButtonCallBack(climb->getGiveUpButton());
    pressAlertOK();
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4122/5");
    // The floor travels as two bytes with the low one first, so 9 becomes {9, 0}.
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{9, 0}));
    EXPECT_EQ(screen(kTagChallengeActionLayer), nullptr);
    EXPECT_TRUE(tower->GetDeployArmy().empty());
    EXPECT_EQ(ChallengeActionLayer::GetInstance(), climb) << "the singleton survives the close";
}

TEST_F(ChallengeClimb, PagingWrapsAroundTheReports) {
    // The index follows the order of adding and not the floor: index 0 is floor 3, index 1 floor 2
    // and index 2 floor 1.
    tower->AddChallResultData(report(3, true));
    tower->AddChallResultData(report(2, false));
    tower->AddChallResultData(report(1, true));
    ChallengeActionLayer* climb = openClimb();
    climb->resetBattleData(2);
    EXPECT_EQ(text(climb->getFloorLabel()), "第1层");
    // Page up raises the index, so from the last report, 2, it wraps to 0. Page down lowers it and
    // wraps from 0 back to 2.
    climb->battleReportButtonCallBack(climb->getPageUpButton());
    EXPECT_EQ(climb->getReportIndex(), 0);
    EXPECT_EQ(text(climb->getFloorLabel()), "第3层");
    EXPECT_EQ(text(climb->getFightLabel(1)), "23");
    EXPECT_EQ(text(climb->getLostLabel(4)), "7");
    climb->battleReportButtonCallBack(climb->getPageDownButton());
    EXPECT_EQ(climb->getReportIndex(), 2);
    climb->battleReportButtonCallBack(climb->getPageDownButton());
    EXPECT_EQ(climb->getReportIndex(), 1);
    // Index 1 is the only report that was lost, so the picture proves that the result changes
    // along with the page.
    EXPECT_EQ(frameOf(climb->getResultPicture()), "Battle_Lose.png");
}

TEST_F(ChallengeClimb, RewardSlotsShowTheirPicturesAndDescribeThemselves) {
    // Six rewards fill slots 0 to 5 in this order. The slot after them stays hidden with id 0.
    tower->AddChallResultData(report(4, true, {{7001, 1}, {5303, 50}, {21011, 2}, {25001, 1}, {26999, 1}, {5005, 9}}));
    ChallengeActionLayer* climb = openClimb();
    climb->resetBattleData(0);
    EXPECT_EQ(climb->getSlotId(0), 7001);
    EXPECT_TRUE(climb->getSlotQuality(0)->isVisible());
    EXPECT_EQ(frameOf(climb->getSlotQuality(0)), "eq_color_7.png");
    EXPECT_EQ(frameOf(climb->getSlotIcon(1)), "exp_img.png");
    EXPECT_EQ(frameOf(climb->getSlotIcon(2)), "21011.png");
    EXPECT_FLOAT_EQ(climb->getSlotIcon(2)->getScale(), 0.4f);
    EXPECT_FALSE(climb->getSlotButton(6)->isVisible());
    EXPECT_EQ(climb->getSlotId(6), 0);

    climb->showAlertViewCallBack(climb->getSlotButton(3));
    EXPECT_EQ(climb->getMessageBubble()->getWrappedLabel()->getString(), "A chest of the tower");
    // 26999 has no description. The text of the slot pressed before must not remain in the bubble.
    climb->showAlertViewCallBack(climb->getSlotButton(4));
    EXPECT_EQ(climb->getMessageBubble()->getWrappedLabel()->getString(), "")
        << "a goods without a description shows an empty text";
    EXPECT_TRUE(climb->getMessageBubble()->isShowing());
}

TEST_F(ChallengeClimb, TheTopFloorWonDisablesChallengeAndDeploy) {
    tower->SetCurChallFloor(50);
    // The current floor equals the highest one and its report is a win, so there is nothing left
    // to challenge or deploy for.
    tower->SetMaxChallCount(50);
    tower->AddChallResultData(report(50, true));
    ChallengeActionLayer* climb = openClimb();
    climb->resetSliderData();
    // The buttons are judged after both refreshes, since the floor and the won report reach the
    // screen through separate calls.
    climb->resetBattleData(0);
    EXPECT_FALSE(climb->getChallengeButton()->isEnabled());
    EXPECT_FALSE(climb->getDeployButton()->isEnabled());
}

TEST_F(ChallengeClimb, DeployOpensTheDeploymentScreenOnce) {
    ChallengeActionLayer* climb = openClimb();
    climb->deployArmyButtonCallBack(climb->getDeployButton());
    engine::Node* deploy = screen(kTagDeployArmyLayer);
    ASSERT_NE(dynamic_cast<DeployArmyLayer*>(deploy), nullptr);
    // A second press must neither replace the open screen nor stack another on it, so the same
    // node is expected under the tag.
    climb->deployArmyButtonCallBack(climb->getDeployButton());
    EXPECT_EQ(screen(kTagDeployArmyLayer), deploy);
}

} // namespace
