// The trade run: distances, times and income from the profiles and the market's row, the countdown and its pay,
// runs taken from the snapshot, and the start and cancel requests and answers of group 4111.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::BodyWriter;

// Stands in for the market screen and replaces its reaction to a started run with a counter, so a
// test can tell whether and how often the module informed it.
class MarketProbe : public MarketLayer {
public:
    ENGINE_CREATE_FUNC(MarketProbe)
    void runBusinessSuccess() override { ++told; }
    int told = 0;
};

// Gives each test a player at cell (100, 100) with three points, the trade data and the net
// module. Helpers place other cities, add market rows and install runs; time passes only through
// Update() or tick().
class TradeRunTest : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        hub->SetPlayID(kPlayer);
        trade = hub->GetPlayBusinessDataPointer();
        module = BusinessNetModule::GetsharedInstance();
        // The home cell from which all distances are measured. A city that is never placed has no
        // profile and counts as distance 0.
        place(kPlayer, 100, 100);
        setPoints(3);
    }

    void place(int id, int x, int y) { hub->GetPlayerInfoDataPointer()->SetPlayerCoordinate(id, x, y); }
    // The points that a run costs are player property 5309; starting one takes a single point.
    void setPoints(double points) { hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5309, points); }
    double points() const { return hub->GetLordDataManagePointer()->GetPlayerProperty(5309); }
    // The market's row of a level with its income property P.
    void market(int level, int p) {
        auto* key = new BuildKey(); // the store keeps it
        key->id = 1006;
        key->level = level;
        LocalDataManage::GetIntance()->AddProperty(key, {{5209, static_cast<float>(p)}});
    }
    // A run of the cities, started at the text, of the length, taken over as the snapshot does.
    BusinessInfo* take(std::vector<int> ids, const char* start, int length) {
        // The run is handed to the trade data, which deletes it when a later run takes its place,
        // so a pointer returned earlier must not be used after the next take().
        auto* run = new BusinessInfo();
        run->cityCount = static_cast<int>(ids.size());
        run->stops = ids;
        run->startTime = start;
        // Goes in as the full length; once the run is added, the field holds the seconds still
        // left.
        run->duration = length;
        trade->AddNewBusinessInfo(run);
        return run;
    }
    // Hands the body straight to the module. The last test uses deliver() instead, because there
    // the registration itself matters.
    void answer(unsigned short action, const BodyWriter& write) { handTo(module, 4111, action, write); }

    CBusinessData* trade = nullptr;
    BusinessNetModule* module = nullptr;
};

TEST_F(TradeRunTest, DistancesAreTruncatedAndCost180SecondsEach) {
    place(7, 107, 104);
    place(8, 101, 101);
    const struct {
        int id;
        // City 7 is 7 and 4 cells away: the root of 65 is 8.06, cut to 8, and 8 * 180 = 1440
        // seconds. City 8 is 1.41 away, cut to 1. The cut comes before the multiplication,
        // otherwise city 7 would take about 1451 seconds.
        int distance;
        int seconds;
    } cases[] = {{7, 8, 1440}, {8, 1, 180}, {9, 0, 0} /* no profile */};
    for (const auto& c : cases) {
        EXPECT_EQ(trade->TwoCityDistance(c.id), c.distance) << c.id;
        EXPECT_EQ(trade->TwoCityCostTime(c.id), c.seconds) << c.id;
    }
    // Without the own profile nothing is near.
    hub->GetPlayerInfoDataPointer()->DeleteAll();
    // City 7 is put back after the deletion, so the player's own profile is the only one missing.
    place(7, 107, 104);
    EXPECT_EQ(trade->TwoCityDistance(7), 0);
}

TEST_F(TradeRunTest, FarCellsDoNotOverflowTheTravelTime) {
    // The cells differ by 4000000000 on each axis, more than a 32-bit integer holds, so both the
    // difference and the squares need a wider type. The time is capped at the largest 32-bit value
    // and does not wrap to a negative one.
    place(kPlayer, -2000000000, -2000000000);
    place(7, 2000000000, 2000000000);
    EXPECT_GT(trade->TwoCityDistance(7), 0);
    EXPECT_EQ(trade->TwoCityCostTime(7), 2147483647);
}

TEST_F(TradeRunTest, TheStartRequestNamesTheCitiesInOrderWithTheirTotalTime) {
    place(10, 110, 100);
    place(20, 120, 100);
    std::vector<int> ids = {10, 20, 30};
    testing_support::ShellRecorder::clear();
    module->CTS_StartBusiness(&ids);
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4111/1");
    EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteShort(3);
                  m.WriteInt(10);
                  m.WriteInt(20);
                  m.WriteInt(30);
                  // 1800 for the 10 cells to city 10, 3600 for the 20 cells to city 20, and
                  // nothing for 30, which has no profile. Each leg is measured from home, not from
                  // the stop before it.
                  m.WriteInt(5400);
              }));
    EXPECT_TRUE(busy());
    // The run waits in the module until the server answers and is not yet the current one.
    ASSERT_NE(module->getPendingBusiness(), nullptr);
    EXPECT_EQ(module->getPendingBusiness()->cityCount, 3);
    EXPECT_EQ(module->getPendingBusiness()->duration, 5400);

    testing_support::ShellRecorder::clear();
    module->CTS_CancelBusiness();
    ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4111/3"});
    EXPECT_TRUE(testing_support::sentCommands()[0].body.empty());
}

TEST_F(TradeRunTest, TheLastSecondPaysTheRunAtTheMarketLevelOfThatMoment) {
    market(3, 40); // only level 3 has a row, and no market is built yet
    const struct {
        int level; // 0: no market
        int silver;
    } cases[] = {{0, 0}, {4, 0} /* no row */, {3, 4000}};
    for (const auto& c : cases) {
        // Drops the run of the case before, which would otherwise still be current after it ended.
        trade->ClearData();
        if (c.level > 0) build(7, 1006, c.level);
        set(5005, 0);
        // Four stops and two seconds, started at the present game time, so the full two seconds
        // remain. Each Update() takes off one, and the step from 1 to 0 pays.
        take({1, 2, 3, 4}, kGameTimeText, 2);
        trade->Update();
        EXPECT_TRUE(trade->isBusinessing()) << "one second left";
        EXPECT_EQ(get(5005), 0);
        trade->Update();
        EXPECT_FALSE(trade->isBusinessing()) << c.level;
        EXPECT_EQ(get(5005), c.silver) << c.level;
        trade->Update();
        EXPECT_EQ(get(5005), c.silver) << "paid once";
        ASSERT_NE(trade->GetBusinessInfo(), nullptr) << "the run stays";
        // The income of a single stop: 4000 for four stops is 1000 each with the property at 40,
        // and 0 without a market or a row.
        EXPECT_EQ(trade->CalcucateMoney(BusinessType_OneCity), c.silver / 4);
    }
}

TEST_F(TradeRunTest, ASnapshotRunCountsFromItsStart) {
    set(5005, 0);
    market(2, 40);
    // From 08:00 an hour's run ended at 09:00, before the game time of 10:00, so the time left is
    // held at 0 and does not go negative.
    BusinessInfo* over = take({1}, "2014-03-05 08:00:00", 3600);
    EXPECT_EQ(trade->GetBusinessInfo(), over);
    EXPECT_EQ(over->duration, 0);
    EXPECT_FALSE(trade->isBusinessing());
    trade->Update();
    EXPECT_EQ(get(5005), 0) << "the server paid a run that ended while away";

    // Ten of its sixty minutes have passed at 10:00, which leaves 3600 - 600 = 3000 seconds.
    BusinessInfo* going = take({1, 2}, "2014-03-05 09:50:00", 3600);
    EXPECT_EQ(trade->GetBusinessInfo(), going) << "the earlier run is deleted";
    EXPECT_EQ(going->duration, 3000);
    EXPECT_TRUE(trade->isBusinessing());
}

TEST_F(TradeRunTest, ARunCanBeStartedWithAPointAndNoRunUnderWay) {
    const struct {
        double points;
        // A length of 0 installs a run that is already over, and such a run does not block a new
        // one.
        int length; // < 0: no run
        // A cancelled run frees the way even though its 600 seconds have not run out.
        bool cancelled;
        bool enabled;
    } cases[] = {{1, -1, false, true},   {0.9, -1, false, false}, {0, -1, false, false},
                 {2, 600, false, false}, {2, 600, true, true},    {2, 0, false, true}};
    for (const auto& c : cases) {
        trade->ClearData();
        setPoints(c.points);
        if (c.length >= 0) take({1}, kGameTimeText, c.length);
        if (c.cancelled) trade->CancelBusiness();
        EXPECT_EQ(trade->EnableBussiness(), c.enabled) << c.points << " " << c.length << " " << c.cancelled;
    }
}

TEST_F(TradeRunTest, TheRunsLengthIsWorkedOutAgainFromTodaysDistances) {
    place(10, 110, 100);
    take({10, 20}, kGameTimeText, 50);
    // The 50 seconds stored in the run are ignored: 10 cells to city 10 give 1800, and city 20
    // adds nothing.
    EXPECT_EQ(trade->CalcucateTime(), 1800) << "20 has no profile";
    hub->GetPlayerInfoDataPointer()->DeleteAll();
    EXPECT_EQ(trade->CalcucateTime(), 0) << "no own profile";
}

TEST_F(TradeRunTest, AStartAnswerMakesThePendingRunCurrentAndSpendsOnePoint) {
    auto* screen = MarketProbe::create();
    addScreen(screen, kTagMarketLayer);
    // A run already in place, so the checks below show that the answer replaces it with the
    // pending one.
    BusinessInfo* earlier = take({5}, kGameTimeText, 100);
    ASSERT_EQ(trade->GetBusinessInfo(), earlier);
    place(10, 110, 100);
    std::vector<int> ids = {10};
    module->CTS_StartBusiness(&ids);
    answer(2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteString("2014-03-05 10:00:00 and more text");
    });
    EXPECT_FALSE(busy());
    const BusinessInfo* run = trade->GetBusinessInfo();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->stops, std::vector<int>{10});
    EXPECT_EQ(run->startTime, "2014-03-05 10:00:00 and m") << "25 characters kept";
    // The whole 10 * 180 seconds, because the start in the answer equals the present game time.
    EXPECT_EQ(run->duration, 1800);
    EXPECT_TRUE(trade->isBusinessing());
    EXPECT_EQ(points(), 2);
    // The pending run has become the current one and the module has let go of it, so it has one
    // owner and a repeated answer finds nothing to start.
    EXPECT_EQ(module->getPendingBusiness(), nullptr);
    EXPECT_EQ(screen->told, 1);
    EXPECT_EQ(alertText(), "");

    // The same answer again has no run pending; a refusal keeps the state; both show the failure.
    const struct {
        bool request;
        BodyWriter body;
    } failures[] = {{false,
                     [](CommandMessage& m) {
                         m.WriteUByte(1);
                         m.WriteString(kGameTimeText);
                     }},
                    {true, [](CommandMessage& m) { m.WriteUByte(0); }},
                    {true, {}}};
    for (const auto& f : failures) {
        if (f.request) module->CTS_StartBusiness(&ids);
        // Emptied for each case, so the failure line found below was written by that case.
        log->clear();
        answer(2, f.body);
        EXPECT_EQ(trade->GetBusinessInfo(), run);
        EXPECT_EQ(points(), 2);
        EXPECT_EQ(alertText(), "跑商失败,行动力不够!");
        EXPECT_TRUE(log->contains("开始跑商指令返回失败"));
        EXPECT_FALSE(busy());
        closeAlert();
    }
    // Still the one call from the successful start; no failure tells the screen.
    EXPECT_EQ(screen->told, 1);
}

TEST_F(TradeRunTest, AStartAnswerCutShortIsNotApplied) {
    std::vector<int> ids = {10};
    module->CTS_StartBusiness(&ids);
    answer(2, [](CommandMessage& m) {
        m.WriteUByte(1);
        // The length announces 40 characters but one follows. The success byte alone must neither
        // start the run nor cost a point.
        m.WriteShort(40); // a text longer than what follows
        m.WriteUByte('2');
    });
    EXPECT_EQ(trade->GetBusinessInfo(), nullptr);
    EXPECT_EQ(points(), 3);
    EXPECT_TRUE(log->contains("cut short"));
    EXPECT_FALSE(busy());
}

TEST_F(TradeRunTest, ACancelAnswerStopsTheRunWithItsSecondsAndReturnsNothing) {
    market(2, 40);
    set(5005, 0);
    BusinessInfo* run = take({1, 2}, kGameTimeText, 100);
    // Two points, as after paying for a start; still finding 2 at the end shows that cancelling
    // refunds nothing.
    setPoints(2);
    module->CTS_CancelBusiness();
    answer(4, [](CommandMessage& m) { m.WriteUByte(1); });
    EXPECT_FALSE(busy());
    EXPECT_FALSE(trade->isBusinessing());
    trade->Update();
    // The Update() above would have made it 99 if the run were still counting.
    EXPECT_EQ(run->duration, 100) << "frozen";
    EXPECT_EQ(trade->GetBusinessInfo(), run);
    EXPECT_EQ(get(5005), 0);
    EXPECT_EQ(points(), 2);
    EXPECT_EQ(alertText(), "");

    // A zero result and an empty body are both refusals.
    for (const BodyWriter& refusal : {BodyWriter([](CommandMessage& m) { m.WriteUByte(0); }), BodyWriter()}) {
        module->CTS_CancelBusiness();
        answer(4, refusal);
        EXPECT_EQ(alertText(), "当前没有跑商!");
        EXPECT_TRUE(log->contains("取消跑商指令返回失败"));
        EXPECT_FALSE(busy());
        closeAlert();
    }
}

TEST_F(TradeRunTest, AnswersCountOnlyWhileTheModuleIsRegistered) {
    take({1}, kGameTimeText, 100);
    // While it is unregistered, a valid cancel answer must not reach the module.
    module->LeaveNetCommand();
    deliver(4111, 4, [](CommandMessage& m) { m.WriteUByte(1); });
    // Several ticks give the queued answer time to be handed out, and far too few pass for the 100
    // seconds to run out by themselves.
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_TRUE(trade->isBusinessing());
    module->IntoDealNetCommand();
    deliver(4111, 4, [](CommandMessage& m) { m.WriteUByte(1); });
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_FALSE(trade->isBusinessing());
    // The command is logged in hexadecimal: 100f is 4111.
    EXPECT_TRUE(log->contains("BusinessNetModule 指令类型 cmd =100f"));
    // The module is a shared instance, so it is unregistered before the next test starts.
    module->LeaveNetCommand();
}

} // namespace
