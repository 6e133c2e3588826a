// The gold events' models and protocols: the hammers and progress derived from the lottery's seven numbers (no
// division by a threshold of 0), the state and smash answers with their prizes applied by goods class and their
// alerts; the mine's options and incomes, its state answer read within its bytes, the mine block's two forms and
// the start and collect answers with their alerts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "Tests/GameFramework/GameClass/Modules/VIP/GoldEventsFixture.h"

namespace vip_testing {
namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;

// A hammer is earned for each full threshold and used ones are subtracted. In the first row 350 /
// 100 gives 3 gold hammers, less 2 used is 1, and the remainder 50 is the progress. Smashed gold
// eggs earn the jade hammers: in the second row 11 / 5 gives 2, less 1 used is 1, with progress 1.
// A threshold of zero or below yields 0 for both figures instead of a division.
TEST(GoldenEggHammers, AreDerivedFromTheSevenNumbersAndAThresholdOfZeroGivesNone) {
    struct Case {
        const char* what;
        // The results rest on five of the numbers: 1001 and 1003 are the gold and jade thresholds,
        // 1005 and 1006 the hammers used, and 1007 the amount that earns gold hammers.
        LotteryState values; // 1001 … 1007
        int goldLeft, goldProgress, jadeLeft, jadeProgress;
    } const cases[] = {
        {"one gold hammer, no jade one", {100, 0, 5, 0, 2, 0, 350}, 1, 50, 0, 2},
        {"jade hammers from smashed gold eggs", {100, 0, 5, 0, 11, 1, 1200}, 1, 0, 1, 1},
        {"all used", {100, 0, 5, 0, 3, 0, 300}, 0, 0, 0, 3},
        {"gold threshold 0", {0, 0, 5, 0, 2, 0, 350}, 0, 0, 0, 2},
        {"jade threshold 0", {100, 0, 0, 0, 2, 0, 350}, 1, 50, 0, 0},
        {"negative thresholds", {-100, 0, -5, 0, 2, 0, 350}, 0, 0, 0, 0},
        {"nothing reported", {0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RechargeLotteryDataModule data;
        // A new module per row, with each number set through its property id, keeps the rows
        // independent.
        for (int i = 0; i < 7; ++i)
            data.SetPlayerProperty(OperateType_Set, 1001 + i, c.values[i]);
        EXPECT_EQ(data.GetLeftGoldHammerCount(), c.goldLeft);
        EXPECT_EQ(data.GetCurGoldHammerProgress(), c.goldProgress);
        EXPECT_EQ(data.GetLeftJadeiteHammerCount(), c.jadeLeft);
        EXPECT_EQ(data.GetCurJadeiteProgress(), c.jadeProgress);
    }
}

// Periods are kept by day with their first rate, amounts in the order added. A missing period
// reads as rate 0.
TEST(GoldMineOptions, IncomesRatesAndPositions) {
    GoldIncomeDataModule data;
    data.AddIncomeType(15, 1.3f);
    data.AddIncomeType(7, 1.1f);
    data.AddIncomeType(7, 2.0f);
    data.AddGoldInToVec(100);
    data.AddGoldInToVec(1000);
    EXPECT_FLOAT_EQ(data.GetIncomeRateByDayno(7), 1.1f) << "a repeated period keeps its first rate";
    EXPECT_EQ(data.GetIncomeTypeMap().begin()->first, 7) << "ascending days";
    EXPECT_EQ(data.GetIncomeRateByDayno(3), 0.0f);
    EXPECT_EQ(data.GetIndexByGoldIn(1000), 1);
    EXPECT_EQ(data.GetIndexByGoldIn(100), 0);
    // An amount not in the list gives position 0, the same as the first amount, so the result
    // cannot tell the two apart.
    EXPECT_EQ(data.GetIndexByGoldIn(555), 0);

    // The outputs start at -1, a value that no income calculated here takes, so that a write can
    // be seen.
    float total = -1, daily = -1;
    // 1000 * 1.3 = 1300 in total, and 1300 / 15 = 86.67 a day. The tolerance is needed because
    // 1.3f is not exact.
    data.GetFinalIncome(15, 1000, total, daily);
    EXPECT_NEAR(total, 1300, 0.01);
    EXPECT_NEAR(daily, 86.67, 0.01);
    data.GetFinalIncome(3, 1000, total, daily);
    EXPECT_EQ(total, 0) << "a period not offered";
    EXPECT_EQ(daily, 0);
    // The call before left 0 in both, so they must be set back to -1 to show that this call does
    // not write to them.
    total = daily = -1;
    data.GetFinalIncome(0, 1000, total, daily);
    EXPECT_EQ(total, -1) << "days 0 write nothing";
    EXPECT_EQ(daily, -1);
}

using GoldenEggProtocol = GoldEventsTest;

TEST_F(GoldenEggProtocol, TheStateRequestIsLoggedAndTheAnswerSetsTheNumbers) {
    // A request carries no body and switches the busy indicator on; the matching answer, not the
    // sending, switches it off.
    RechargeLotteryNetModule::GetsharedInstance()->CTS_RequestRechargeLottery();
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4130/1");
    EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_TRUE(busy());
    EXPECT_TRUE(log->contains("开始发送指令cmd=4130,action=1,targetID=501")) << log->dump();

    // The seven values differ enough for a mix-up to show: 7 and 9 stand in 1002 and 1004, which
    // the hammer calculation does not need but the module must still store.
    lotteryState({100, 7, 5, 9, 2, 0, 350});
    EXPECT_FALSE(busy());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(lottery->GetPlayerProperty(1001 + i), (std::vector<int>{100, 7, 5, 9, 2, 0, 350})[i]) << i;
    EXPECT_EQ(alertText(), "");

    // Without clearing the recorder, the first request would still be counted among the sent
    // commands.
    testing_support::ShellRecorder::clear();
    RechargeLotteryNetModule::GetsharedInstance()->CTS_StartRechargeLottery(EggType_Jade);
    ASSERT_EQ(sentCommands().size(), 1u);
    EXPECT_EQ(sentCommands()[0].name(), "4130/3");
    // The kind of egg is the whole body, and jade travels as 2.
    EXPECT_EQ(sentCommands()[0].body, bodyOf([](CommandMessage& b) { b.WriteInt(2); }));
}

TEST_F(GoldenEggProtocol, FailuresShowTheirAlertsAndChangeNothing) {
    // Known numbers are set first, so that the checks for 2 and 100 below can tell an unchanged
    // module from an empty one.
    lotteryState({100, 0, 5, 0, 2, 0, 350});
    // The meaning of an error code depends on the action: code 1 has an alert for the state answer
    // and none for a smash. A code without a text still ends the busy state, silently.
    struct Case {
        unsigned short action;
        int error;
        const char* alert;
    } const cases[] = {
        {2, 1, "砸蛋活动未开启!"}, {2, 4, ""}, {4, 2, "黄金锤不足!"}, {4, 3, "翡翠锤不足!"}, {4, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + "/" + std::to_string(c.error));
        // The answer of the previous row ended the busy state, so it has to be started again for
        // the check to mean anything.
        startBusy();
        failed(c.action, c.error);
        EXPECT_FALSE(busy());
        EXPECT_EQ(alertText(), c.alert);
        // The alert must be closed, or the next row that expects none would read this one.
        closeAlert();
        EXPECT_EQ(lottery->GetPlayerProperty(1005), 2);
        EXPECT_EQ(lottery->GetPlayerProperty(1001), 100) << "a failed state answer keeps the numbers";
    }
}

// The goods id decides where a prize goes: to a scene or lord property, to the goods count, to the
// equipment, or nowhere. State carries over from row to row, so each check compares with the value
// read just before the smash.
TEST_F(GoldenEggProtocol, PrizesAreAppliedByTheirGoodsClass) {
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    struct Case {
        const char* what;
        int id, count;
        // The sign tells the two sources apart: a negative number is a lord property, read under
        // its positive id, as -5303 is read from the lord data as 5303.
        int property; // a scene (5xxx) or lord property that grows by `grows`, or 0
        double grows;
        int goods;    // goods id whose count grows by `count`, or 0
        int equipment;
    } const cases[] = {
        {"silver", 0, 300, 5005, 300, 0, 0},
        {"vouchers", 1, 7, 5027, 7, 0, 0},
        {"gold", 6, 50, 5006, 50, 0, 0},
        {"lord experience (type 2)", 2, 40, -5303, 40, 0, 0},
        {"ordinary goods", 20001, 3, 0, 0, 20001, 0},
        {"equipment: one piece whatever the count", 6101, 5, 0, 0, 0, 1},
        {"class 11 not applied", 29001, 2, 0, 0, 0, 0},
        {"class 13 not applied", 46001, 2, 0, 0, 0, 0},
        {"class 14 not applied", 21601, 2, 0, 0, 0, 0},
        {"class 15 not applied", 56001, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto propertyOf = [&](int id) {
            return id < 0 ? hub->GetLordDataManagePointer()->GetPlayerProperty(-id) : get(id);
        };
        const double before = c.property ? propertyOf(c.property) : 0;
        const int equipBefore = storage->GetEquipCount();
        const int goodsBefore = storage->GetGoodCount(c.id);
        const double used = lottery->GetPlayerProperty(1005);
        // The kind is gold throughout, so 1005 grows by 1 on each row, including those whose prize
        // is not applied.
        smashed(EggType_Gold, 1, c.id, c.count);
        if (c.property) {
            EXPECT_DOUBLE_EQ(propertyOf(c.property) - before, c.grows);
        }
        // Equipment ignores the count: the row with a count of 5 adds one piece, and the other
        // rows must add none.
        EXPECT_EQ(storage->GetEquipCount() - equipBefore, c.equipment);
        // Covers the classes that are not applied: their ids lie above 10000 and name no expected
        // goods, and storage must stay as it was. Ids up to 10000, such as silver or equipment,
        // are left out of this check.
        if (c.id > 10000 && !c.goods) {
            EXPECT_EQ(storage->GetGoodCount(c.id), goodsBefore);
        }
        if (c.goods) {
            EXPECT_EQ(storage->GetGoodCount(c.goods) - goodsBefore, c.count);
        }
        EXPECT_EQ(lottery->GetPlayerProperty(1005), used + 1) << "the gold hammer is counted";
        EXPECT_EQ(alertText(), "");
    }
}

TEST_F(GoldenEggProtocol, AnEmptyEggStillCountsItsHammerAndACutAnswerNothing) {
    lotteryState({100, 0, 5, 0, 2, 0, 350});
    // A jade egg moves 1006 from 0 to 1 and leaves the gold count 1005 at 2, even though it held
    // no prize.
    smashed(EggType_Jade, 0);
    EXPECT_EQ(alertText(), "真遗憾,什么东西都没有砸到.");
    closeAlert();
    EXPECT_EQ(lottery->GetPlayerProperty(1006), 1);
    EXPECT_EQ(lottery->GetPlayerProperty(1005), 2);
    // Kind 7 is neither gold nor jade, so neither counter may move.
    smashed(7, 0);
    closeAlert();
    EXPECT_EQ(lottery->GetPlayerProperty(1005), 2) << "another kind records nothing";
    EXPECT_EQ(lottery->GetPlayerProperty(1006), 1);

    const double silver = get(5005);
    startBusy();
    // The body announces a gold egg with a prize of silver but ends before the amount. The prize
    // must be read whole before anything is applied, so neither the silver nor the used hammer is
    // recorded, yet the busy state ends.
    egg(4, [](CommandMessage& b) {
        b.WriteUByte(1);
        b.WriteInt(1);
        b.WriteInt(1);
        b.WriteInt(0); // the count is missing
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(get(5005), silver);
    EXPECT_EQ(lottery->GetPlayerProperty(1005), 2);
    // Only the first of seven numbers is there. Applying numbers as they are read would have set
    // 1001 to 0.
    egg(2, [](CommandMessage& b) {
        b.WriteUByte(1);
        b.WriteInt(0);
    });
    EXPECT_EQ(lottery->GetPlayerProperty(1001), 100) << "a state answer cut short is not applied";
}

// Here the answers come in through deliver and tick rather than being handed to a module directly,
// so the test fails if the city does not register the modules.
TEST_F(GoldenEggProtocol, TheCitySceneHearsTheServersAnswersAndTheEventSwitchIsTheCitysProperty) {
    deliver(4130, 2, [](CommandMessage& b) {
        b.WriteUByte(1);
        for (int v : {100, 0, 5, 0, 2, 0, 350})
            b.WriteInt(v);
    });
    tick();
    // 350 / 100 = 3 hammers earned, less 2 used.
    EXPECT_EQ(lottery->GetLeftGoldHammerCount(), 1) << "the city registers the golden-egg module";
    deliver(4131, 4, [](CommandMessage& b) {
        b.WriteUByte(1);
        writeMine(b, {1, 3, 100, 0, 3, 0, 0});
    });
    tick();
    EXPECT_TRUE(mine->GetInMinIng()) << "and the gold-mine module";

    // Only the exact value 1 switches the event on; 2 counts as off, so the property is not a
    // plain non-zero test.
    for (const auto& c : {std::make_pair(1.0, true), std::make_pair(0.0, false), std::make_pair(2.0, false)}) {
        set(5232, c.first);
        EXPECT_EQ(lottery->GetIsHaveLottery(), c.second) << c.first;
    }
}

using GoldMineProtocol = GoldEventsTest;

// Three requests in a row without an answer: each is sent even though the indicator is already
// busy, and it stays busy at the end.
TEST_F(GoldMineProtocol, RequestsCarryTheirBodies) {
    GoldIncomeNetModule* net = GoldIncomeNetModule::GetsharedInstance();
    net->CTS_RequestGoldIncome();
    net->CTS_StartGoldIncome(3, 100);
    net->CTS_GetGoldIncome();
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].name(), "4131/1");
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_EQ(sent[1].name(), "4131/3");
    // Days come before the amount, in the order of the call's arguments.
    EXPECT_EQ(sent[1].body, bodyOf([](CommandMessage& b) {
                  b.WriteInt(3);
                  b.WriteInt(100);
              }));
    EXPECT_EQ(sent[2].name(), "4131/5");
    EXPECT_TRUE(sent[2].body.empty());
    for (const auto& s : sent)
        EXPECT_EQ(s.target, static_cast<unsigned>(kPlayer));
    EXPECT_TRUE(busy());
}

TEST_F(GoldMineProtocol, TheStateAnswerFillsTheOptionsAndTheMineBlock) {
    startBusy();
    // The 3-day period comes twice. The second rate, 9.0, is ignored, which leaves two periods and
    // the rate 1.05. The answer gives 7 before 3, and the map sorts them.
    mineState({{7, 1.15f}, {3, 1.05f}, {3, 9.0f}}, {100, 500}, idle());
    EXPECT_FALSE(busy());
    EXPECT_EQ(mine->GetIncomeTypeMap().size(), 2u);
    EXPECT_FLOAT_EQ(mine->GetIncomeRateByDayno(3), 1.05f);
    EXPECT_EQ(mine->GetGoldInVec(), (std::vector<int>{100, 500}));
    EXPECT_FALSE(mine->GetInMinIng());
    EXPECT_TRUE(log->contains("STC_RequestGoldIncomeBack,day=7,rate=1.150000")) << log->dump();
    EXPECT_TRUE(log->contains("STC_RequestGoldIncomeBack,goldin=500"));

    // A start answer replaces the mine block alone; the options from the state answer are not part
    // of it.
    started({1, 3, 100, 0, 3, 0, 1});
    EXPECT_TRUE(mine->GetInMinIng());
    EXPECT_EQ(mine->GetDayNo(), 3);
    EXPECT_EQ(mine->GetGoldIn(), 100);
    EXPECT_EQ(mine->GetLeftDay(), 3);
    EXPECT_TRUE(mine->GetTodayIsGeted());

    // The idle block carries nothing after its flag, so there are no new values for the other
    // fields. Readers must check GetInMinIng before they use the days or the amount.
    started(idle());
    EXPECT_FALSE(mine->GetInMinIng()) << "flag 0 ends the mining";
    EXPECT_EQ(mine->GetDayNo(), 3) << "the other fields keep their values";
    EXPECT_EQ(mine->GetGoldIn(), 100);

    // A refused state answer empties the options and the block alike. This differs from the golden
    // egg, whose numbers survive a refusal, and from an answer cut short, which changes nothing.
    failed(2, 0, 4131);
    EXPECT_TRUE(mine->GetIncomeTypeMap().empty()) << "a failed state answer clears the module";
    EXPECT_TRUE(mine->GetGoldInVec().empty());
    EXPECT_EQ(mine->GetDayNo(), 0);
}

// Every answer is read whole before any of it is applied: a count past the bytes left or below zero, or a mine
// block cut short, leaves the options and the running investment as they were, grants no gold and shows no alert;
// the cut is logged and the busy indicator stops.
TEST_F(GoldMineProtocol, AnswersCutShortChangeNothing) {
    // The two counts are claims only: the body holds one period and one amount whatever is passed,
    // so only 1 and 1 with a block make a whole answer.
    const auto state = [](int periods, int amounts, bool block) {
        return [=](CommandMessage& b) {
            b.WriteUByte(1);
            b.WriteInt(periods);
            b.WriteInt(5);
            b.WriteFloat(1.5f);
            b.WriteInt(amounts);
            b.WriteInt(100);
            if (block) writeMine(b, idle());
        };
    };
    const Mine running = {1, 3, 100, 105, 2, 35, 1};
    // Writes a block that promises a running investment but stops after the days; four ints and
    // the final byte are lacking. `head` is for ints that come before the block, such as the gold
    // collected.
    const auto cutBlock = [running](std::initializer_list<int> head) {
        return [=](CommandMessage& b) {
            for (int v : head)
                b.WriteInt(v);
            b.WriteUByte(static_cast<unsigned char>(running.flag));
            b.WriteInt(running.days);
        };
    };
    // The large counts also test the size calculation: 0x40000000 ints of four bytes are 2^32
    // bytes, which wraps to 0 in 32 bits and would look as if it fitted. With one amount too many,
    // the second would have to be read from the lone flag byte of the idle block.
    const struct {
        const char* what;
        unsigned short action;
        testing_support::BodyWriter body;
    } cases[] = {
        {"periods past the bytes", 2, state(0x7fffffff, 1, true)},
        {"negative periods", 2, state(-1, 1, true)},
        {"amounts past the bytes", 2, state(1, 0x40000000, true)},
        {"amounts one too many", 2, state(1, 2, true)},
        {"no mine block", 2, state(1, 1, false)},
        {"the state's mine block cut", 2,
         [=](CommandMessage& b) {
             // The whole part of the answer goes into the same body first, so only the block at
             // its end is at fault.
             state(1, 1, false)(b);
             cutBlock({})(b);
         }},
        {"the start's mine block cut", 4,
         [=](CommandMessage& b) {
             b.WriteUByte(1);
             cutBlock({})(b);
         }},
        {"the collection's mine block cut", 6,
         [=](CommandMessage& b) {
             b.WriteUByte(1);
             cutBlock({500})(b);
         }},
        {"the collection without its block", 6,
         [](CommandMessage& b) {
             b.WriteUByte(1);
             b.WriteInt(500);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row begins with a complete answer whose values differ from those in the cut
        // bodies, so a partial application would show in one of the checks below.
        mineState({{7, 1.15f}}, {200}, {1, 7, 200, 20, 6, 10, 0});
        set(5006, 1000);
        // The line about a cut answer from an earlier row with the same action would otherwise
        // satisfy this one.
        log->clear();
        startBusy();
        gold(c.action, c.body);
        EXPECT_FALSE(busy());
        EXPECT_TRUE(log->contains("GoldIncomeNetModule: answer 4131/" + std::to_string(c.action) +
                                  " is cut short; nothing is applied"))
            << log->dump();
        EXPECT_EQ(mine->GetIncomeTypeMap().size(), 1u);
        EXPECT_FLOAT_EQ(mine->GetIncomeRateByDayno(7), 1.15f);
        EXPECT_EQ(mine->GetGoldInVec(), (std::vector<int>{200}));
        EXPECT_TRUE(mine->GetInMinIng());
        EXPECT_EQ(mine->GetDayNo(), 7);
        EXPECT_EQ(mine->GetAlreadyGetGold(), 20);
        EXPECT_FALSE(mine->GetTodayIsGeted());
        EXPECT_EQ(get(5006), 1000) << "no gold granted";
        EXPECT_EQ(alertText(), "");
    }
}

TEST_F(GoldMineProtocol, StartAndCollectAnswers) {
    set(5006, 1000);
    // The payout is added to the player's gold, 1000 + 500 = 1500, while the block sets the mine's
    // own total to 105. The two figures are not derived from each other.
    collected(500, {1, 3, 100, 105, 2, 35, 1});
    EXPECT_EQ(get(5006), 1500);
    EXPECT_EQ(alertText(), "恭喜你成功领取 500 金币");
    closeAlert();
    EXPECT_EQ(mine->GetAlreadyGetGold(), 105);
    EXPECT_TRUE(mine->GetTodayIsGeted());

    // Codes are read per action here too: 4 has an alert for a start and none for a collection,
    // and 5 the other way round.
    struct Case {
        unsigned short action;
        int error;
        const char* alert;
    } const cases[] = {
        {4, 1, "正在采矿中"}, {4, 2, "采矿工期不存在"}, {4, 3, "投资金额不存在"}, {4, 4, "金币不足"}, {4, 5, ""},
        {6, 5, "采矿工期已结束"}, {6, 6, "今天已经领取过了"}, {6, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + "/" + std::to_string(c.error));
        startBusy();
        failed(c.action, c.error, 4131);
        EXPECT_FALSE(busy());
        EXPECT_EQ(alertText(), c.alert);
        closeAlert();
        // The investment set by the collection above must still run: a refused start or collection
        // leaves the module alone, unlike a refused state answer, which clears it.
        EXPECT_TRUE(mine->GetInMinIng()) << "a failure changes nothing";
        EXPECT_EQ(get(5006), 1500);
    }
}

} // namespace
} // namespace vip_testing
