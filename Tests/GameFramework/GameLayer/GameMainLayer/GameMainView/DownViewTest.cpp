// The city's bottom bar: the civilization bars and their tooltip, castle level changes, the highest level, the
// castle button's three answers, the seven feature buttons and the map button, and the quest button's bounce.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Array.h"
#include "Engine/Menu.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/ProBuyList.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GameMainLayer/RankLayer/RankLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewFixture.h"
#include "Tests/Support/ShellRecorder.h"

using namespace main_view_test;
using engine::Point;
using testing_support::ShellRecorder;

namespace {

// Tests the bottom bar alone in a plain scene, feeding it city and lord values and reading back
// its widths, texts and popups. Creating the bar takes the current values as its baseline, and
// each later change shows only after Update, so most tests set values, create the bar, change
// something and update. Taps go through the driver's touch path; where an open window swallows
// touches, the press is handed straight to the button's callback. Sound and command counts add up
// within a test, so each expected number includes the earlier presses.
class BottomBar : public MainViewTest {
protected:
    ccGameMainDownView* addBar() {
        scene = plainScene();
        scene->addChild(bar = ccGameMainDownView::create());
        return bar;
    }
    // Property 5010 is the castle level, 5011 the civilization and 5013 its damaged part; the net
    // civilization the bar works with is 5011 less 5013.
    void castle(int level, double civilization, double damage) {
        city(5010, level);
        city(5011, civilization);
        city(5013, damage);
    }
    void tapButton(int tag) { tapNode(*driver, bar->getButton(tag)); }
    // The shared alert can exist without being on screen, so its parent is checked too; a closed
    // alert reads as an empty text and not as its last message.
    static std::string alertText() {
        CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
        return alert && alert->getParent() ? alert->getMessageLabel()->getString() : std::string();
    }
    // Counts over everything recorded so far, so a second departure from the city is expected to
    // give 2, not 1.
    static int hideChatCalls() {
        int n = 0;
        for (const std::string& line : ShellRecorder::lines())
            n += line == "hideWebView()";
        return n;
    }

    engine::Scene* scene = nullptr;
    ccGameMainDownView* bar = nullptr;
};

// Level 2 runs from 1000 to 2000 and a full bar is 280 wide. Civilization 1500 fills (1500 - 1000)
// / 1000 = 0.5 of it, 140; the net 1300 fills 0.3, 84. The reference bar ignores the damage, the
// current bar subtracts it.
TEST_F(BottomBar, TheBarsShowTheCivilizationAgainstTheLevelSpan) {
    castle(2, 1500, 200);
    addBar();
    EXPECT_EQ(bar->getReferenceBar()->getBoxWidth(), 140);
    EXPECT_EQ(bar->getCurrentBar()->getBoxWidth(), 84);
    EXPECT_EQ(bar->getCurrentBar()->getBoxHeight(), 6);
    EXPECT_EQ(bar->getCivilizationArea()->getMessage(), "文明度:1300/受损文明度:200\n升级需要文明度2000");
    EXPECT_EQ(bar->getCastleLabel()->getString(), "2级城堡");
    // Creation has already computed everything, so an update with unchanged values must leave
    // widths and text as they are.
    bar->Update();
    EXPECT_EQ(bar->getReferenceBar()->getBoxWidth(), 140);
    EXPECT_EQ(bar->getCivilizationArea()->getMessage(), "文明度:1300/受损文明度:200\n升级需要文明度2000");
}

TEST_F(BottomBar, RatiosAreClampedAndAZeroSpanGivesAFullOrEmptyBar) {
    struct Case {
        int level;
        double civilization, damage;
        float reference, current;
        const char* tip;
    };
    // In the first row the net 600 lies under the level's base of 1000, so the current bar is 0
    // while the reference stays at half. In the second, 800 - 1000 is negative and the text shows
    // 0. In the third, (2600 - 1000) / 1000 = 1.6 is cut to 1, the full 280. Level 5 starts at
    // 4000 and has no next level to divide by.
    const Case cases[] = {
        {2, 1500, 900, 140, 0, "文明度:600/受损文明度:900\n升级需要文明度2000"},
        {2, 800, 1000, 0, 0, "文明度:0/受损文明度:1000\n升级需要文明度2000"},
        {2, 2600, 0, 280, 280, "文明度:2600/受损文明度:0\n升级需要文明度2000"},
        // The highest level spans 0: full above its base, empty at or below it.
        {5, 4500, 100, 280, 280, "文明度:4400/受损文明度:100\n最高等级"},
        {5, 4500, 600, 280, 0, "文明度:3900/受损文明度:600\n最高等级"},
        {5, 4000, 0, 0, 0, "文明度:4000/受损文明度:0\n最高等级"},
    };
    // One bar serves all the cases, so every update must overwrite the widths and text left by the
    // case before.
    addBar();
    for (const Case& c : cases) {
        castle(c.level, c.civilization, c.damage);
        bar->Update();
        EXPECT_EQ(bar->getReferenceBar()->getBoxWidth(), c.reference) << c.civilization << " - " << c.damage;
        EXPECT_EQ(bar->getCurrentBar()->getBoxWidth(), c.current) << c.civilization << " - " << c.damage;
        EXPECT_EQ(bar->getCivilizationArea()->getMessage(), c.tip);
    }
}

// Civilization, its damaged part and the castle level come from the server as any int32: the net civilization
// stays within 0 and the int's limit, the bars within their span, and the next level is read without overflow.
TEST_F(BottomBar, CivilizationAtTheIntLimitsStaysWithinItsRange) {
    // The values are doubles, which hold every int32 exactly, so the limits reach the bar
    // unrounded.
    struct Case {
        int level;
        double civilization, damage;
        float reference, current;
        const char* tip;
        const char* alert; // how the castle button's alert begins
    };
    // Row one: 2147483647 + 2147483648 exceeds an int and is capped at 2147483647; civilization
    // suffices, so the alert turns to the lord level. Row two: the difference is far below zero
    // and is raised to 0. Row three: 100 - (-1) = 101, and a level at the int limit counts as the
    // highest, since adding 1 to it would overflow.
    const Case cases[] = {
        {2, 2147483647.0, -2147483648.0, 280, 280, "文明度:2147483647/受损文明度:-2147483648\n升级需要文明度2000",
         "你当前的君主等级为0,"},
        {2, -2147483648.0, 2147483647.0, 0, 0, "文明度:0/受损文明度:2147483647\n升级需要文明度2000",
         "你的当前的文明度为0\n"},
        {2147483647, 100, -1, 280, 280, "文明度:101/受损文明度:-1\n最高等级", "你的当前的文明度为101\n"},
    };
    addBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        castle(c.level, c.civilization, c.damage);
        bar->Update();
        EXPECT_EQ(bar->getReferenceBar()->getBoxWidth(), c.reference);
        EXPECT_EQ(bar->getCurrentBar()->getBoxWidth(), c.current);
        EXPECT_EQ(bar->getCivilizationArea()->getMessage(), c.tip);
        bar->cityLvCallBack(nullptr);
        // rfind with position 0 can match only at the very start, so this is a prefix test; the
        // rest of the message is left open.
        EXPECT_EQ(alertText().rfind(c.alert, 0), 0u) << alertText();
        // Closing the alert makes the next round read its own message and not this one.
        CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);
    }
}

TEST_F(BottomBar, ACastleLevelLossIsRegrettedSilentlyAndAGainCelebratedWithTheSound) {
    castle(2, 1500, 0);
    // The bar remembers level 2 from here; the drop to 1 and the later rise to 3 are measured
    // against the level last seen.
    addBar();
    city(5010, 1);
    bar->Update();
    auto* popup = dynamic_cast<LevelUpView*>(screen(kTagLevelUpView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->getMessage(), "你的城堡降为1级,农场规模缩小为5格!");
    EXPECT_EQ(popup->getTitle(), "很遗憾!");
    EXPECT_EQ(popup->getType(), 0);
    // A loss shows the popup with type 0 but plays no level-up sound; a gain uses type 2 and plays
    // it.
    EXPECT_EQ(effectCount(kLevelUpSound), 0);
    EXPECT_EQ(bar->getCastleLabel()->getString(), "1级城堡");

    city(5010, 3);
    bar->Update();
    // The popup from the loss is still open and is rewritten in place, so the pointer stays the
    // same. The jump from 1 to 3 gives a single announcement for the level reached.
    EXPECT_EQ(screen(kTagLevelUpView), popup);
    EXPECT_EQ(popup->getMessage(), "你的城堡升到了3级,农场扩张为7格!");
    EXPECT_EQ(popup->getTitle(), "城堡升级!");
    EXPECT_EQ(popup->getType(), 2);
    EXPECT_EQ(effectCount(kLevelUpSound), 1);
    // With the level unchanged, another update must not announce the gain again.
    bar->Update();
    EXPECT_EQ(effectCount(kLevelUpSound), 1);
}

TEST_F(BottomBar, AtTheHighestLevelTheLabelSaysSoAndTheButtonIsDisabled) {
    castle(5, 4200, 0);
    addBar();
    EXPECT_TRUE(bar->getCastleButton()->isEnabled()) << "until the first update";
    bar->Update();
    EXPECT_EQ(bar->getCastleLabel()->getString(), "最高等级");
    EXPECT_FALSE(bar->getCastleButton()->isEnabled());
    EXPECT_FALSE(bar->isUpgradable());
    // Falling from 5 to 4 has to undo the highest-level state: both the enabled flag and the label
    // are set again by the update.
    city(5010, 4);
    bar->Update();
    EXPECT_TRUE(bar->getCastleButton()->isEnabled());
    EXPECT_EQ(bar->getCastleLabel()->getString(), "4级城堡");
}

// The next level needs 2000. A net of 2100 reaches it; with 200 damaged the net is 1900 and the
// flag must go back to false.
TEST_F(BottomBar, UpgradableWhenTheNetCivilizationReachesTheNextLevel) {
    castle(2, 2100, 0);
    addBar();
    bar->Update();
    EXPECT_TRUE(bar->isUpgradable());
    city(5013, 200);
    bar->Update();
    EXPECT_FALSE(bar->isUpgradable());
}

// The button checks civilization first, then the lord level, and sends the command only when both
// suffice. On the first tap both are short (1300 of 2000, lord 5 of 6), yet only the civilization
// is mentioned.
TEST_F(BottomBar, TheCastleButtonExplainsWhatIsMissingOrAsksForTheUpgrade) {
    castle(2, 1500, 200);
    lord(5301, 5);
    addBar();
    tapNode(*driver, bar->getCastleButton());
    EXPECT_EQ(alertText(),
              "你的当前的文明度为1300\n受损文明度为200\n升级总共需要文明度2000\n建造建筑可以提高主城文明度.");
    EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirm);
    EXPECT_EQ(effectCount(kClickSound), 1);
    CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);

    city(5013, 0);
    // Net civilization is now 2500, above the 2000 needed, which leaves the lord level as the only
    // obstacle.
    city(5011, 2500);
    bar->Update();
    tapNode(*driver, bar->getCastleButton());
    EXPECT_EQ(alertText(), "你当前的君主等级为5,升级城堡需要君主等级6");
    // Neither refusal may send anything; the upgrade command belongs to the third tap alone.
    EXPECT_TRUE(testing_support::sentCommands().empty());
    CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);

    lord(5301, 6);
    ShellRecorder::clear();
    tapNode(*driver, bar->getCastleButton());
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4104/28"});
    // The player id appears twice, as the command's target and as the single int in its body.
    EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) { m.WriteInt(kPlayer); }));
    EXPECT_TRUE(log->hasLine("++++++++++++ 主城升级 ++++++++++++"));
    EXPECT_EQ(alertText(), "");
}

// The windows are opened one after another in the same scene. Each is closed before the next tap
// because it would swallow that touch.
TEST_F(BottomBar, FeatureButtonsOpenTheirScreensOnceWithTheirClickSounds) {
    addBar();
    tapButton(0);
    engine::Node* expedition = screen(kTagExpeditionLayer);
    // The expedition window swallows every touch: the second press reaches the bar as its menu would hand it.
    bar->buttonCallBack(bar->getButton(0));
    ASSERT_NE(dynamic_cast<ExpeditionLayer*>(expedition), nullptr);
    EXPECT_EQ(screen(kTagExpeditionLayer), expedition) << "no second window";
    EXPECT_EQ(screen(kTagExpeditionLayer)->getZOrder(), 2);
    EXPECT_EQ(effectCount(kClickSound), 2);
    // Its march-list request holds the busy indicator until the answer, which the server would send.
    GeneralLayerManager::getInstance()->closeLayer(expedition, true);
    // A running busy indicator holds touches back, so the next tap would be lost if it kept
    // running.
    CustomIndicator::sharedInstance()->StopRunning();

    tapButton(4);
    auto* backpack = dynamic_cast<BackPackLayer*>(screen(kTagBackPackLayer));
    ASSERT_NE(backpack, nullptr);
    EXPECT_EQ(backpack->getZOrder(), 2);
    EXPECT_EQ(effectCount(kClickSound), 3) << "the bar plays none; the backpack's first tab plays one";
    bar->buttonCallBack(bar->getButton(4));
    EXPECT_EQ(screen(kTagBackPackLayer), backpack) << "no second window";
    // The backpack swallows every touch too.
    GeneralLayerManager::getInstance()->closeLayer(backpack, true);

    tapButton(5);
    // The rankings screen swallows the touches under it (and its page request holds the busy indicator): the
    // second press comes through the button's callback.
    bar->buttonCallBack(bar->getButton(5));
    int ranks = 0;
    std::vector<engine::Node*> rankScreens;
    // A lookup by tag yields one node and could not show a second screen with the same tag, so the
    // scene's children are walked and counted.
    for (engine::Object* child : *scene->getChildren())
        if (dynamic_cast<RankLayer*>(child) && static_cast<engine::Node*>(child)->getTag() == kTagRankLayer) {
            ++ranks;
            rankScreens.push_back(static_cast<engine::Node*>(child));
        }
    EXPECT_EQ(ranks, 2) << "a new rankings screen on every tap";
    EXPECT_EQ(effectCount(kClickSound), 5);
    // The screens are closed from a separate list, since closing them during the walk would change
    // the child array being iterated.
    for (engine::Node* rankScreen : rankScreens)
        GeneralLayerManager::getInstance()->closeLayer(rankScreen, true);
    CustomIndicator::sharedInstance()->StopRunning();

    tapButton(2);
    auto* quests = dynamic_cast<DoQuestView*>(screen(kTagDoQuestView));
    ASSERT_NE(quests, nullptr);
    // The quest button, tag 2, opens the quest screen on tab 2.
    EXPECT_EQ(quests->getShownTab(), 2);
    // The quest screen swallows the touches under it: the second press comes through the button's callback.
    bar->buttonCallBack(bar->getButton(2));
    EXPECT_EQ(screen(kTagDoQuestView), quests);
    EXPECT_EQ(effectCount(kClickSound), 7);
}

TEST_F(BottomBar, TheAllianceButtonWaitsForTheAllianceId) {
    addBar();
    // As long as the alliance id is unknown, the tap only asks for it with 4108/1: no window opens
    // and no click is heard.
    tapButton(1);
    EXPECT_EQ(screen(kTagAllianceLayer), nullptr);
    EXPECT_EQ(screen(kTagDiplomacyLayer), nullptr);
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4108/1"});
    EXPECT_EQ(effectCount(kClickSound), 0);

    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    alliances->mAID = 0;
    // With request state 2 the id counts as known. An id of 0 then leads to the diplomacy screen,
    // and a non-zero one such as 12 to the alliance window.
    alliances->mAIDReqState = 2;
    tapButton(1);
    EXPECT_NE(dynamic_cast<DiplomacyLayer*>(screen(kTagDiplomacyLayer)), nullptr);
    EXPECT_EQ(screen(kTagAllianceLayer), nullptr);

    alliances->mAID = 12;
    // The diplomacy screen swallows the touches under it: the press comes through the button's callback.
    bar->buttonCallBack(bar->getButton(1));
    EXPECT_NE(dynamic_cast<AllianceLayer*>(screen(kTagAllianceLayer)), nullptr);
    const std::vector<std::string> sent = testing_support::sentCommandNames();
    // Counts this one command and ignores the others, because the opened windows send requests of
    // their own.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "4108/1"), 1)
        << "the id is not asked again; the window loads the rest";
}

TEST_F(BottomBar, TheShopButtonAsksForTheBuyListUntilItIsLoaded) {
    addBar();
    tapButton(3);
    EXPECT_EQ(screen(kTagShopLayer), nullptr);
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4112/36"});
    EXPECT_TRUE(testing_support::sentCommands()[0].body.empty());

    EXPECT_TRUE(CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator()) << "until the answer";
    CustomIndicator::sharedInstance()->StopRunning(); // as the list's answer does
    // A single entry is enough for the list to count as loaded, so the next tap opens the shop
    // instead of asking again.
    LocalDataManage::GetIntance()->AddProBuyList(20101, ProBuyList{20101, 0, 1});
    tapButton(3);
    EXPECT_NE(dynamic_cast<ShopLayer*>(screen(kTagShopLayer)), nullptr);
    EXPECT_EQ(effectCount(kClickSound), 1) << "the bar plays none; the shop's first tab plays one";
}

TEST_F(BottomBar, MapAndFarmLeaveTheCityWithTheChatViewHidden) {
    addBar();
    // Both guide layers are put into the scene by hand, so that their absence after the farm
    // button shows that leaving the city removed them.
    GeneralLayerManager::getInstance()->AddLayerToCurScene(NoviceSide::SharedInstance(), 99, -1);
    GeneralLayerManager::getInstance()->AddLayerToCurScene(NoviceGuide::GetInstance(), 106, -1);
    tapButton(6);
    EXPECT_EQ(CGamePlayer::GetInstance()->GetCurSceneType(), 1);
    EXPECT_FALSE(CGamePlayer::GetInstance()->IsVisiting());
    EXPECT_EQ(hideChatCalls(), 1);
    EXPECT_EQ(NoviceGuide::instance, nullptr);
    for (engine::Object* child : *scene->getChildren()) {
        EXPECT_EQ(dynamic_cast<NoviceSide*>(child), nullptr);
        EXPECT_EQ(dynamic_cast<NoviceGuide*>(child), nullptr);
    }
    EXPECT_EQ(effectCount(kClickSound), 1);
    ASSERT_NE(screen(CustomIndicator::kTag), nullptr) << "the farm's data is on its way";
    tapNode(*driver, bar->getMapButton());
    // The scene type stays 1, the farm's; the map button would have made it 3. The sound total at
    // the end also shows that this lost tap played nothing.
    EXPECT_EQ(CGamePlayer::GetInstance()->GetCurSceneType(), 1) << "the busy indicator holds every touch back";

    CustomIndicator::sharedInstance()->StopRunning();
    tapNode(*driver, bar->getMapButton());
    EXPECT_EQ(CGamePlayer::GetInstance()->GetCurSceneType(), 3);
    EXPECT_EQ(hideChatCalls(), 2);
    EXPECT_EQ(effectCount(kClickSound), 2);
}

TEST_F(BottomBar, TheQuestButtonBouncesOnceAndComesBackToRest) {
    addBar();
    CCFarmBtn* quest = bar->getButton(ccGameMainDownView::kQuestButton);
    EXPECT_EQ(bar->getQuestRestPoint(), Point(194, -8));
    EXPECT_EQ(bar->getQuestRaisedPoint().x, 194);
    // The rest height is -8 and a fifth of 48 is 9.6, so the raised point is at 1.6.
    EXPECT_NEAR(bar->getQuestRaisedPoint().y, 1.6f, 1e-4) << "a fifth of the 48-point button higher";
    bar->StartTaskAlert(true);
    // Repeating the alert while it runs must not add a second bounce, which would fight the first
    // over the same position.
    bar->StartTaskAlert(true);
    EXPECT_EQ(quest->numberOfRunningActions(), 1u);
    EXPECT_TRUE(bar->isQuestAlert());
    // Half a second brings the button to the top of its bounce; the next quarter leaves it
    // somewhere else, so the alert is ended away from rest.
    driver->runFor(0.5, 0.05);
    EXPECT_NEAR(quest->getPositionY(), 1.6f, 0.01);
    driver->runFor(0.25, 0.05);

    // Ending the alert replaces the bounce with one move to the rest point. The button is
    // therefore not at rest at once, but only after that action has run out.
    bar->StartTaskAlert(false);
    EXPECT_FALSE(bar->isQuestAlert());
    EXPECT_EQ(quest->numberOfRunningActions(), 1u) << "the move back";
    driver->runFor(0.5, 0.05);
    EXPECT_EQ(quest->getPosition(), Point(194, -8));
    EXPECT_EQ(quest->numberOfRunningActions(), 0u);
}

TEST_F(BottomBar, TheLayoutOfTheButtons) {
    addBar();
    for (int tag = 0; tag < ccGameMainDownView::kButtonCount; ++tag) {
        CCFarmBtn* button = bar->getButton(tag);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), tag);
        // Buttons stand 57 points apart from x = 80: tag 2 is at 194 and tag 6 at 422.
        EXPECT_EQ(button->getPosition(), Point(80 + 57.0f * tag, -8));
        EXPECT_EQ(button->getTitleLabel()->getFontName(), "DroidSans-Bold");
        EXPECT_EQ(button->getTitleLabel()->getColor(), engine::Color3B(255, 240, 0));
        EXPECT_EQ(button->getTitleLabel()->getPosition(), Point(24, 18));
        // Tag 1 uses size 11 and tag 5 size 10; the other buttons use 12.
        EXPECT_EQ(button->getTitleLabel()->getBaseFontSize(), tag == 1 ? 11 : tag == 5 ? 10 : 12);
    }
    EXPECT_EQ(bar->getButton(0)->getTitleLabel()->getString(), "出征");
    EXPECT_EQ(bar->getButton(6)->getTitleLabel()->getString(), "农场");
    // The map button carries tag 0 like the first feature button, so a tag alone does not tell the
    // two apart; it has its own getter and is not among those counted above.
    EXPECT_EQ(bar->getMapButton()->getTag(), 0);
    EXPECT_EQ(bar->getCastleButton()->getPosition(), Point(420, 55));
    EXPECT_EQ(bar->getCastleLabel()->getPosition(), Point(45, 13));
    EXPECT_EQ(bar->getCivilizationArea()->getPosition(), Point(80, 48));
    EXPECT_EQ(bar->getCivilizationArea()->getContentSize(), engine::Size(320, 12));
    EXPECT_EQ(bar->getReferenceBar()->getPosition(), Point(102, 50));
    EXPECT_FLOAT_EQ(bar->getCurrentBar()->getScaleY(), 1.2f);
}

} // namespace
