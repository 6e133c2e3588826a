// The market window: its layout and button states, the summary and its countdown, the members' profiles and the
// table, the start and settings buttons, the start's answer spending an action point only when accepted, and
// closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayerTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketSelectCityLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketScreensFixture.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using market_testing::textOf;
using market_testing::titleOf;

// Opens the market window over a prepared alliance, set of profiles and trade run, then presses
// buttons, hands in server answers or steps the game clock and compares the texts. The order
// matters: without a call to alliance() the window opens still waiting for the record, while
// alliance(0, 0, ...) means a known answer of no alliance. A run that should already show on
// opening has to be started before openMarket().
class MarketLayerTest : public market_testing::MarketScreensTest {
protected:
    // The window registers as delegate of this Immediate queue, so the closing tests look here to
    // see that it has let go.
    static PlayerInfoQueueDataManage* queue() {
        return PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    }
    // Gives null when there is no such cell or it has another type, so assert before reading it.
    // The index starts at 0 while the row's own number starts at 1: row(market, 1) shows "2".
    static MarketLayerTableCell* row(MarketLayer* market, unsigned int idx) {
        return dynamic_cast<MarketLayerTableCell*>(market->getTableView()->cellAtIndex(idx));
    }
    // The window of a level-1 alliance with Ann's city chosen for a run of 180 s worth 1000.
    MarketLayer* openWithAnnChosen() {
        alliance(9, 1, 600, {}, {601});
        profile(601, "Ann", 101, 101);
        MarketLayer* market = openMarket();
        // The arguments are the city ids, the income and the run time in seconds. setView() then
        // brings the buttons and labels in line with the choice.
        market->setChosenCities({601}, 1000, 180);
        market->setView();
        return market;
    }
};

TEST_F(MarketLayerTest, TheWindowShowsItsFrameAndSwallowsTouches) {
    // A known record with alliance id 0, so the window has nothing to wait for.
    alliance(0, 0, 0, {}, {});
    MarketLayer* market = openMarket();
    EXPECT_EQ(market->getZOrder(), 2);
    EXPECT_EQ(swallowingPriority(market), "-128");
    const std::string tree = driver->dump();
    for (const std::string& text : {LocalDataManage::GetIntance()->GetPropertyName(1006), std::string("序号"),
                                    std::string("城市"), std::string("坐标"), std::string("路程")})
        EXPECT_NE(tree.find("\"" + text + "\""), std::string::npos) << text;
    EXPECT_EQ(titleOf(market->getSettingButton()), "设置");
    EXPECT_EQ(titleOf(market->getRunButton()), "开始跑商");
    EXPECT_EQ(market->getHeaderPanel()->getParent(), market);
    EXPECT_EQ(textOf(market->getCostLabel()), "消耗行动力:1");
    EXPECT_EQ(textOf(market->getTradeTimeLabel()), "贸易时间:00:00:00");
    EXPECT_EQ(textOf(market->getIncomeLabel()), "收入:0");
}

TEST_F(MarketLayerTest, TheButtonsFollowTheChoiceAndTheRun) {
    const struct {
        const char* name;
        bool chosen;
        bool running;
        const char* runTitle;
        bool runEnabled;
        // Settings are locked during a run, while the run button stays enabled without a choice
        // made by the test, because it now cancels.
        bool settingEnabled;
    } cases[] = {{"nothing chosen", false, false, "开始跑商", false, true},
                 {"cities chosen", true, false, "开始跑商", true, true},
                 {"running", false, true, "取消", true, false}};
    alliance(9, 1, 600, {}, {601});
    for (const auto& c : cases) {
        // Removes the run or choice an earlier case may have left in the trade module; the cases
        // share one fixture.
        trade->ClearData();
        // Comes before openMarket(), since this test lets no game second pass in which the window
        // could notice a later run.
        if (c.running) runUnderWay({601}, 600);
        MarketLayer* market = openMarket();
        if (c.chosen) {
            market->setChosenCities({601}, 1000, 180);
            market->setView();
        }
        EXPECT_EQ(titleOf(market->getRunButton()), c.runTitle) << c.name;
        EXPECT_EQ(market->getRunButton()->isEnabled(), c.runEnabled) << c.name;
        EXPECT_EQ(market->getSettingButton()->isEnabled(), c.settingEnabled) << c.name;
        // Closing the window lets the next case build its own from the new state.
        GeneralLayerManager::getInstance()->closeLayer(market, true);
    }
}

TEST_F(MarketLayerTest, TheCountIsCappedByTheAllianceLevelWhileTheTableListsEveryCity) {
    alliance(9, 1, 600, {}, {});
    MarketLayer* market = openMarket();
    // Alliance level 1 allows three cities.
    EXPECT_EQ(market->getMaxCities(), 3);
    // Five ids against a limit of three: the label counts min(5, 3) and shows 3/3, but the table
    // keeps five rows. The ids belong to no member and have no profile, which does not stop them
    // from being listed.
    market->setChosenCities({1, 2, 3, 4, 5}, 5000, 900);
    market->setView();
    market->reloadTableView();
    EXPECT_EQ(textOf(market->getCityCountLabel()), "城市个数:3/3");
    EXPECT_EQ(textOf(market->getIncomeLabel()), "收入:5,000");
    // 900 seconds are 15 minutes, hence 00:15:00.
    EXPECT_EQ(textOf(market->getTradeTimeLabel()), "贸易时间:00:15:00");
    EXPECT_EQ(market->getTableView()->getCellCount(), 5u);
}

TEST_F(MarketLayerTest, ARunCountsDownAndItsEndBringsTheStartStateBack) {
    alliance(9, 1, 600, {}, {601});
    // Both members get a profile beforehand, so the window has none to fetch and the table exists
    // right after opening.
    profile(600, "Hal", 110, 100);
    profile(601, "Ann", 101, 101);
    runUnderWay({601}, 7200);
    MarketLayer* market = openMarket();
    EXPECT_EQ(titleOf(market->getRunButton()), "取消");
    nextGameSecond();
    // The run's own countdown and the window's refresh run in the same game second.
    EXPECT_EQ(textOf(market->getTradeTimeLabel()), "贸易时间:01:59:59");
    ASSERT_NE(market->getTableView(), nullptr);
    EXPECT_EQ(market->getTableView()->getCellCount(), 1u);

    // The cancellation is requested first and then answered with 4111/4, whose byte 1 accepts it.
    // The button is read after another game second, when the window has refreshed.
    BusinessNetModule::GetsharedInstance()->CTS_CancelBusiness();
    handTo(BusinessNetModule::GetsharedInstance(), 4111, 4, [](CommandMessage& m) { m.WriteUByte(1); });
    nextGameSecond();
    EXPECT_EQ(titleOf(market->getRunButton()), "开始跑商");
    EXPECT_TRUE(market->getRunButton()->isEnabled());
    EXPECT_TRUE(market->getSettingButton()->isEnabled());
    // The test never chose a city itself, so 601 was taken over from the run. That is also why the
    // start button is enabled at once.
    EXPECT_EQ(market->getChosenCities(), std::vector<int>{601}) << "the run's cities stay chosen";
}

TEST_F(MarketLayerTest, TheTimeOfARunShowsWhenTheWindowOpens) {
    alliance(0, 0, 0, {}, {});
    runUnderWay({601}, 7200);
    MarketLayer* market = openMarket();
    // Called directly, with no game second gone by, so the full 7200 seconds show as 02:00:00.
    market->updateRemainTime();
    EXPECT_EQ(textOf(market->getTradeTimeLabel()), "贸易时间:02:00:00");
}

TEST_F(MarketLayerTest, AMarketLevelChangeShowsTheNewIncomeWithoutAColon) {
    alliance(9, 1, 600, {}, {601});
    runUnderWay({601}, 7200);
    MarketLayer* market = openMarket();
    EXPECT_EQ(textOf(market->getIncomeLabel()), "收入:1,000");
    // The level is written straight into the building record and nothing tells the window. Its
    // refresh in the next game second has to notice the change.
    marketRecord->level = 3;
    nextGameSecond();
    EXPECT_EQ(textOf(market->getIncomeLabel()), "收入12,500");
}

TEST_F(MarketLayerTest, StartingSendsTheChoiceOrOffersActionPointItems) {
    MarketLayer* market = openWithAnnChosen();
    testing_support::ShellRecorder::clear();
    market->runButtonCallBack(nullptr);
    // The four trade actions under command 4111 pair up: 1 asks for a start and 2 answers it, 3
    // asks for a cancellation and 4 answers that.
    ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4111/1"});
    // The request carries the number of cities as a short, then each id and the run time of 180
    // seconds as ints. The income of 1000 is not sent.
    EXPECT_EQ(testing_support::sentCommands()[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteShort(1);
                  m.WriteInt(601);
                  m.WriteInt(180);
              }));
    // An accepted start carries a time text after its byte 1. The window switches to the running
    // state on this answer, before another game second passes.
    handTo(BusinessNetModule::GetsharedInstance(), 4111, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteString(kGameTimeText);
    });
    EXPECT_EQ(titleOf(market->getRunButton()), "取消") << "told of the start";
    EXPECT_FALSE(market->getSettingButton()->isEnabled());
    nextGameSecond();

    // Asking to cancel, confirmed.
    testing_support::ShellRecorder::clear();
    // During a run the same button only asks. The cancel request 4111/3 leaves after the question
    // is confirmed.
    market->runButtonCallBack(nullptr);
    EXPECT_EQ(alertText(), "是否取消跑商?");
    pressAlertOK();
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4111/3"});
    handTo(BusinessNetModule::GetsharedInstance(), 4111, 4, [](CommandMessage& m) { m.WriteUByte(1); });
    nextGameSecond();
    // The rest needs the start state; with the run still shown, the next press would ask about
    // cancelling instead.
    ASSERT_EQ(titleOf(market->getRunButton()), "开始跑商");

    // Without an action point the items are offered.
    setPoints(0);
    // Lets anything still pending finish before the recorder is cleared, so that the empty command
    // list below speaks for this press alone.
    settle();
    testing_support::ShellRecorder::clear();
    market->runButtonCallBack(nullptr);
    EXPECT_EQ(alertText(), "行动力不足,是否使用道具补充行动力?");
    EXPECT_TRUE(testing_support::sentCommandNames().empty());
    pressAlertOK();
    auto* items = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    // 99 puts the item window above the market window, which sits at 2.
    EXPECT_EQ(items->getZOrder(), 99);
    EXPECT_EQ(items->getItemIds(), (std::vector<int>{20102, 20103}));
}

// The start's answer: the refused run leaves the action points and the start button, the accepted one spends one.
TEST_F(MarketLayerTest, OnlyAStartTheServerAcceptsSpendsAnActionPoint) {
    MarketLayer* market = openWithAnnChosen();
    // The order of the two cases matters. The refusal leaves the start button in place, so the
    // same window can start again; the accepted run turns it into the cancel button and has to
    // come last. The points go from 3 to 3 and then to 2.
    const struct {
        const char* answer;
        bool accepted;
        const char *alert, *title;
        int actionPoints;
    } answers[] = {{"refused", false, "跑商失败,行动力不够!", "开始跑商", 3}, {"accepted", true, "", "取消", 2}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        testing_support::ShellRecorder::clear();
        // A real tap on the button, unlike the direct callbacks in the test before.
        tap(market->getRunButton());
        ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4111/1"});
        handTo(BusinessNetModule::GetsharedInstance(), 4111, 2, [&](CommandMessage& m) {
            m.WriteUByte(a.accepted ? 1 : 0);
            // A refusal ends after its byte 0; the time text follows only an acceptance.
            if (a.accepted) m.WriteString(kGameTimeText);
        });
        EXPECT_EQ(alertText(), a.alert);
        EXPECT_EQ(titleOf(market->getRunButton()), a.title);
        EXPECT_EQ(hub->GetLordDataManagePointer()->GetPlayerProperty(5309), a.actionPoints);
        // The refusal's alert has to be gone before the next round taps the button and reads the
        // alert again.
        closeAlert();
        settle();
    }
}

TEST_F(MarketLayerTest, SettingsOpenTheCityChoiceOnlyInAnAlliance) {
    MarketLayer* market = nullptr;
    {
        // The alliance id is still being asked for: nothing happens.
        market = openMarket();
        settle();
        // Removes an alert that opening may have raised, so the check below judges the settings
        // press alone.
        closeAlert();
        market->settingButtonCallBack(nullptr);
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(screen(MarketLayer::kCityChoiceTag), nullptr);
        GeneralLayerManager::getInstance()->closeLayer(market, true);
    }
    alliance(0, 0, 0, {}, {});
    market = openMarket();
    market->settingButtonCallBack(nullptr);
    EXPECT_EQ(alertText(), "请先加入一个联盟.");
    EXPECT_EQ(screen(MarketLayer::kCityChoiceTag), nullptr);
    closeAlert();
    GeneralLayerManager::getInstance()->closeLayer(market, true);

    alliance(9, 1, 600, {}, {});
    market = openMarket();
    market->settingButtonCallBack(nullptr);
    engine::Node* choice = screen(MarketLayer::kCityChoiceTag);
    ASSERT_NE(dynamic_cast<MarketSelectCityLayer*>(choice), nullptr);
    EXPECT_EQ(choice->getZOrder(), 5);
    // A second press must find the choice window still under its tag; the same pointer proves that
    // no other took its place.
    market->settingButtonCallBack(nullptr);
    EXPECT_EQ(screen(MarketLayer::kCityChoiceTag), choice) << "no second window";
}

TEST_F(MarketLayerTest, MembersProfilesAreFetchedOnceThenTheRowsShowThem) {
    // The members come out as the single id first, then the first list, then the second: 600, 602,
    // 601, 603.
    alliance(9, 1, 600, {602}, {601, 603});
    // Bob's profile is known before the window opens, so the request below asks for three ids and
    // leaves out 602, keeping the members' order for the others.
    profile(602, "Bob", 107, 104);
    testing_support::ShellRecorder::clear();
    MarketLayer* market = openMarket();
    EXPECT_EQ(market->getMemberIds(), (std::vector<int>{600, 602, 601, 603}));
    EXPECT_FALSE(market->getNoticeLabel()->isVisible());
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4114/20");
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteInt(3);
                  m.WriteInt(600);
                  m.WriteInt(601);
                  m.WriteInt(603);
              }));
    EXPECT_EQ(queue()->getDelegate(), market);
    EXPECT_EQ(market->getTableView(), nullptr) << "built when the profiles are in";

    profile(600, "Hal", 110, 100);
    profile(601, "Ann", 101, 101);
    // Rows follow the chosen ids and not the members: 600, 602 and 604 become rows 0, 1 and 2. No
    // profile is ever stored for 604.
    market->setChosenCities({600, 602, 604}, 0, 0);
    // Stands in for the queue's report that fetching is over. Member 603 still has no profile, yet
    // the table is built.
    queue()->PlayerInfoDataInitComplete();
    ASSERT_NE(market->getTableView(), nullptr);
    ASSERT_EQ(market->getTableView()->getCellCount(), 3u);
    MarketLayerTableCell* bob = row(market, 1);
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(textOf(bob->getIndexLabel()), "2");
    EXPECT_EQ(textOf(bob->getNameLabel()), "Bob");
    EXPECT_EQ(textOf(bob->getCoordinateLabel()), "X:107,Y:104");
    EXPECT_EQ(textOf(bob->getDistanceLabel()), "8");
    MarketLayerTableCell* unknown = row(market, 2);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(textOf(unknown->getIndexLabel()), "3");
    EXPECT_EQ(textOf(unknown->getNameLabel()), "---") << "no profile: only the number";
    EXPECT_EQ(textOf(unknown->getDistanceLabel()), "291");
}

TEST_F(MarketLayerTest, WithoutAnAllianceOrItsLevelTheNoticeShowsAndNothingCanBeChosen) {
    // Either one is enough to rule out trading: no alliance at all, or an alliance whose level is
    // 0. In both cases the listed member 601 is ignored.
    const struct {
        unsigned int aid;
        int level;
    } cases[] = {{0, 0}, {9, 0}};
    for (const auto& c : cases) {
        alliance(c.aid, c.level, 600, {}, {601});
        MarketLayer* market = openMarket();
        EXPECT_TRUE(market->getNoticeLabel()->isVisible()) << c.aid;
        EXPECT_EQ(textOf(market->getNoticeLabel()), "没有盟友与你进行贸易,请先加入联盟");
        EXPECT_EQ(market->getMaxCities(), 0);
        EXPECT_TRUE(market->getMemberIds().empty());
        EXPECT_EQ(textOf(market->getCityCountLabel()), "城市个数:0/0");
        // There are no members whose profiles could be waited for.
        ASSERT_NE(market->getTableView(), nullptr) << "built at once, without rows";
        EXPECT_EQ(market->getTableView()->getCellCount(), 0u);
        GeneralLayerManager::getInstance()->closeLayer(market, true);
    }
}

TEST_F(MarketLayerTest, AnAwaitedAllianceRecordRunsTheIndicatorAndFillsTheMembersWhenItArrives) {
    // No alliance record has been stored, so the window opens waiting: the indicator runs and the
    // window is the delegate for the answer.
    MarketLayer* market = openMarket();
    EXPECT_TRUE(busy());
    EXPECT_TRUE(market->getNoticeLabel()->isVisible());
    EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), market);
    ASSERT_NE(market->getTableView(), nullptr);
    EXPECT_EQ(market->getTableView()->getCellCount(), 0u);
    testing_support::ShellRecorder::clear();
    // The record has to be in place before aDataRetrieved() is called. The message holds only a
    // type, so the window must get the members from the stored record.
    alliance(9, 1, 600, {}, {601});
    AllianceMessageMap arrived{{AllianceDataTypeKey, 1}};
    market->aDataRetrieved(arrived);
    EXPECT_FALSE(busy());
    // The window lets go of the alliance data as soon as the awaited record is in.
    EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), nullptr);
    EXPECT_EQ(market->getMemberIds(), (std::vector<int>{600, 601}));
    EXPECT_FALSE(market->getNoticeLabel()->isVisible());
    // Neither 600 nor 601 has a profile here. On opening with a known alliance such members are
    // asked for; when the record arrives later, nothing is sent.
    EXPECT_TRUE(testing_support::sentCommandNames().empty()) << "no profiles fetched the second time";
}

// A demolition asked for before the window opened lands while it is open: the window, counting the run down each
// second while the market stands, closes at the next game second as its close button closes it, before its header
// panel reads the deleted record.
TEST_F(MarketLayerTest, TheWindowClosesOnceItsBuildingIsDemolished) {
    alliance(9, 1, 600, {}, {601});
    runUnderWay({601}, 7200);
    demolitionLandsUnder(7, [this] {
        MarketLayer* market = openMarket();
        nextGameSecond();
        // Proves that the window was alive and refreshing before the demolition landed, so the
        // missing screen below means it closed and not that it never opened.
        EXPECT_EQ(textOf(market->getTradeTimeLabel()), "贸易时间:01:59:59") << "refreshed while the market stands";
        EXPECT_EQ(market->getBuildStruct(), marketRecord);
    });
    // Looked up by tag, because the pointer from the lambda may not be used once the window has
    // closed.
    EXPECT_EQ(screen(kTagMarketLayer), nullptr);
    EXPECT_EQ(queue()->getDelegate(), nullptr) << "the delegates are cleared";
    // The log line ties the closing to the window's own check for its building.
    EXPECT_TRUE(log->contains("MarketLayer::Update: building 1006 on site 7 is gone, the screen closes"));
}

// The questions of the window that an answer lands under.
TEST_F(MarketLayerTest, AQuestionActsOnlyOnWhatIsStillThere) {
    alliance(9, 1, 600, {}, {601});
    profile(601, "Ann", 101, 101);
    // Settles before the tap so that the alert is ready for it, and afterwards so that the
    // confirmed action has run before the commands are read.
    auto confirm = [this] {
        settle();
        tap(CustomAlertLayer::sharedInstance()->getConfirmButton());
        settle();
    };
    const std::vector<testing_support::QuestionRoad> roads = {
        {"the first cancellation's answer lands under the question asked again",
         [&] {
             runUnderWay({601}, 7200);
             MarketLayer* market = openMarket();
             nextGameSecond();
             testing_support::ShellRecorder::clear();
             tap(market->getRunButton());
             confirm();
             ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4111/3"});
             anotherAnswerStopsTheIndicator();
             // The first cancellation is sent but not yet answered, so the run still counts as
             // under way and the button asks again.
             tap(market->getRunButton());
         },
         "是否取消跑商?",
         [this] {
             // This answer ends the run while the second question is open. Confirming it then
             // finds nothing to cancel, which cancelRunning logs instead of sending another
             // 4111/3.
             deliver(4111, 4, [](CommandMessage& m) { m.WriteUByte(1); });
             tick();
         },
         testing_support::QuestionRoad::Tap::Ok,
         {},
         [this] {
             EXPECT_TRUE(log->contains("MarketLayer::cancelRunning: no trade run is under way, nothing sent"));
             nextGameSecond();
             // Looks the window up again by its tag, since the pointer from the opening step is
             // local to that lambda.
             EXPECT_EQ(titleOf(dynamic_cast<MarketLayer*>(screen(kTagMarketLayer))->getRunButton()), "开始跑商");
         }},
    };
    for (const testing_support::QuestionRoad& road : roads)
        testing_support::runQuestionRoad(road, *driver);
}

TEST_F(MarketLayerTest, ClosingClearsBothDelegatesAndLeavesTheTradeCommands) {
    alliance(9, 1, 600, {}, {601});
    MarketLayer* market = openMarket();
    // Checked before closing, so that the null delegate afterwards shows a real change.
    ASSERT_EQ(queue()->getDelegate(), market);
    market->removeView(nullptr);
    settle();
    EXPECT_EQ(screen(kTagMarketLayer), nullptr);
    EXPECT_EQ(queue()->getDelegate(), nullptr);
    EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), nullptr);
    // Started after the window is closed, so that there is a run which a handled cancellation
    // would end.
    runUnderWay({601}, 600);
    tick(); // the socket manager drops the module at its next dispatch
    // Forgets earlier entries, so any mention of the module below must come from the late answer.
    log->clear();
    deliver(4111, 4, [](CommandMessage& m) { m.WriteUByte(1); });
    // Gives the answer several ticks to be dispatched. Checking at once could pass merely because
    // it had not been delivered yet.
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_TRUE(trade->isBusinessing()) << "no longer handled";
    EXPECT_FALSE(log->contains("BusinessNetModule"));
}

} // namespace
