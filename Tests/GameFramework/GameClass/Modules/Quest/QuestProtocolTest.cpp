// The quest manager with its protocol (group 4109): the prize classes, the targets, the three lists and their
// loading marks, the growth alert of the main screen, the lord-quest timers and pushes, the claims and starts
// with their local checks, and the speed-up answer. Requests are read back as bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/Clock.h"
#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/CQuest.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/QuestSession.h"
#include "Tests/Support/ScriptedGameServer.h"
#include "Tests/Support/ShellRecorder.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

using testing_support::bodyOf;
using testing_support::SentCommand;
using testing_support::sentCommands;
using testing_support::sentCommandNames;
using testing_support::ShellRecorder;

namespace {

constexpr const char* kBuySound = "Sound_Android/buy.ogg";
constexpr const char* kStartSound = "Sound_Android/research.ogg";
constexpr const char* kStorageFull = "背包容量不足,请及时清理或扩充背包容量.";

class Quests : public testing_support::QuestSession {
protected:
    // The base set-up runs first because it provides hub, and enter() has brought the player into
    // the city before the manager is fetched. The pointer is borrowed from hub and is not freed
    // here.
    void SetUp() override {
        QuestSession::SetUp();
        enter();
        quests = hub->GetQuestDataManage();
    }
    // The player's own values are read through the city here, while lord() reads the lord's, so a
    // test can tell which of the two a prize or a cost has moved.
    double money(int id) const { return city->GetPlayerProperty(id); }
    // Reads false as well when the main view or its bottom bar does not exist, so a false result
    // means "off" only in a test that also sees it on.
    bool alertOn() const {
        auto* main = dynamic_cast<ccGameMainView*>(screen(kTagccGameMainView));
        return main && main->getDownView() && main->getDownView()->isQuestAlert();
    }
    // Sets the game time directly to a given text. Tests that need time to pass from there advance
    // the shared engine clock instead.
    void startAt(const char* when) { hub->SetCurGameTime(when); }
};

// Each row measures its own store before and after one SendPrize and compares the difference, so
// rows do not depend on what earlier rows or the session left there.
TEST_F(Quests, EachPrizeClassReachesThePrizeServiceAsItsKindWithTheAmountOrTheId) {
    set(5202, 1000);
    set(5204, 100000);
    // A row is the prize handed in, a reader for the store it should land in and the gain expected
    // there. The reader is a function because it runs twice, before and after the call.
    struct Case {
        int prizeClass, id, amount;
        std::function<double()> measure;
        double gained;
    };
    // In the rows with id 9 the gain equals the amount, so the id plays no part. Row 4 is the
    // opposite: 99 of equipment 6101 gives one piece, because the id names the piece and the
    // amount is not used. Classes 7, 9 and 42 end up as goods of their id.
    const Case cases[] = {
        {0, 9, 500, [&] { return money(5005); }, 500},
        {1, 9, 7, [&] { return money(5027); }, 7},
        {2, 9, 30, [&] { return lord(5303); }, 30},
        {3, 9, 20, [&] { return get(5101); }, 20},
        {6, 9, 5, [&] { return money(5006); }, 5},
        {8, 9, 4, [&] { return lord(5322); }, 4},
        {4, 6101, 99, [&] { return double(hub->GetPlayStorageDataPointer()->GetEquipList().size()); }, 1},
        {5, 5001, 100, [&] { return get(5001); }, 100},
        {7, 26001, 3, [&] { return goods(26001); }, 3},
        {9, 26002, 2, [&] { return goods(26002); }, 2},
        {42, 26004, 1, [&] { return goods(26004); }, 1},
    };
    for (const Case& c : cases) {
        const double before = c.measure();
        EXPECT_TRUE(quests->SendPrize(c.prizeClass, c.id, c.amount));
        EXPECT_EQ(c.measure() - before, c.gained) << "class " << c.prizeClass;
    }
    const auto& pieces = hub->GetPlayStorageDataPointer()->GetEquipList();
    // The size is exactly one after the whole table, so the 99 of class 4 did not multiply the
    // piece and the other classes added no equipment.
    ASSERT_EQ(pieces.size(), 1u);
}

// The current number of a target is looked up live, while the wanted number comes from the quest's
// definition. The claim check of an event compares the two and also needs the event's window to be
// open.
TEST_F(Quests, TargetsCountTheGoodsHeldAndThePlayersValueFallsBackToTheLords) {
    hub->GetPlayStorageDataPointer()->AddGood(26001, 9);
    // Nine pieces are held, so the current number is 9 against the 10 the definition wants on the
    // next line.
    EXPECT_EQ(quests->GetQuestCurrTargetNum(301, 1, 26001, 0), 9);
    EXPECT_EQ(quests->GetQuestTargetNum(301, 1, 26001, 0), 10);
    EXPECT_EQ(quests->GetQuestTargetNum(301, 1, 26001, 1), 0) << "no target of that parameter";
    EXPECT_EQ(quests->GetQuestCurrTargetNum(0, 0, 5301, 0), 10) << "the city holds no 5301: the lord's value";
    set(5301, 3);
    // Once the player has a value of their own under the id it wins over the lord's: 3 is returned
    // now, not 10.
    EXPECT_EQ(quests->GetQuestCurrTargetNum(0, 0, 5301, 0), 3);

    // Event 101 wants 5 tokens: 4 are not enough, 5 are.
    hub->GetPlayStorageDataPointer()->UseGood(26001, 5);
    // 9 held minus 5 used leaves 4, one short of the 5 wanted.
    EXPECT_FALSE(quests->IsEventQuestPrizeCanClaim(101));
    hub->GetPlayStorageDataPointer()->AddGood(26001, 1);
    EXPECT_TRUE(quests->IsEventQuestPrizeCanClaim(101));
    EXPECT_TRUE(quests->IsEventQuestPrizeCanClaim(102)) << "no target: claimable while it runs";
    EXPECT_FALSE(quests->IsEventQuestPrizeCanClaim(103)) << "its window has ended";
    EXPECT_FALSE(quests->IsEventQuestPrizeCanClaim(999));

    // Quest 306's lists hold a short item, an empty one and a trailing separator: one target, one prize.
    const Quest* malformed = LocalDataManage::GetIntance()->GetQuestManager()->GetQuest(306);
    // Stops the test here if the definition is absent, since the lines below read through the
    // pointer.
    ASSERT_NE(malformed, nullptr);
    // The short and the empty item are skipped when the text is split, so they do not become
    // targets with zero ids. The prize list below is treated the same way.
    ASSERT_EQ(malformed->Target.size(), 1u);
    EXPECT_EQ(malformed->Target[0].TargetID, 5001);
    ASSERT_EQ(malformed->Prize.size(), 1u);
    EXPECT_EQ(malformed->Prize[0].PrizeNum, 7);
}

// Each list has its own loading mark, set when its request goes out and ended by the matching
// answer: 1 is answered by 2, 5 by 6 and 3 by 4. A mark that stayed set after a refusal would
// leave the list loading for good.
TEST_F(Quests, TheCitySendsTheThreeListRequestsAndEachAnswerEndsItsLoadingWhateverItsResult) {
    // The fixture's entry sent them already; the scene module sends them again.
    ModuleManager::GetInstance()->GotoSceneModule(2);
    // Only group 4109 is kept, so commands other modules send on entering the scene do not disturb
    // the count or the order below.
    std::vector<SentCommand> lists;
    for (const SentCommand& sent : sentCommands())
        if (sent.cmd == 4109) lists.push_back(sent);
    ASSERT_EQ(lists.size(), 3u);
    // The order is events, lord quests, growth quests, which is not the order of the action
    // numbers.
    EXPECT_EQ(lists[0].name(), "4109/1");
    EXPECT_EQ(lists[1].name(), "4109/5");
    EXPECT_EQ(lists[2].name(), "4109/3");
    for (const SentCommand& sent : lists) {
        // The requests carry no data of their own; the player is named by the command's target.
        EXPECT_TRUE(sent.body.empty());
        EXPECT_EQ(sent.target, static_cast<unsigned>(kPlayer));
    }
    EXPECT_TRUE(quests->IsEventDataLoading());
    EXPECT_TRUE(quests->IsMonarchDataLoading());
    EXPECT_TRUE(quests->IsQuestDataLoading());

    // Result 0 is a refusal with nothing after it, and it still ends the loading of the events.
    answer(2, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_FALSE(quests->IsEventDataLoading());
    answer(6, [](CommandMessage& m) { m.WriteByte(3); });
    EXPECT_FALSE(quests->IsMonarchDataLoading());
    // The growth list has had no answer yet, so the two earlier answers must not have touched its
    // mark.
    EXPECT_TRUE(quests->IsQuestDataLoading());
    // Result 1 is the accepted case, so a count follows even when the list is empty.
    answer(4, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(0);
    });
    EXPECT_FALSE(quests->IsQuestDataLoading());
}

// Runs the three lists through request, scripted answer and handling, then checks which entries
// become records and which are left out.
TEST_F(Quests, TheScriptedServerAnswersTheCitysListsIntoRecords) {
    testing_support::ScriptedGameServer server;
    // The arguments are the group, the request's action and the answer's action. An event entry is
    // its id as an int and its claimed mark as a byte.
    server.on(4109, 1, 2, [](const SentCommand&, CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(3);
        // The ended event 103 stands between two running ones, so leaving it out must not disturb
        // the reading of the entry after it.
        for (int EID : {101, 103, 102}) {
            m.WriteInt(EID);
            m.WriteByte(EID == 102 ? 1 : 0);
        }
    });
    server.on(4109, 5, 6, [](const SentCommand&, CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(3);
        // A lord entry is id, status, start text and the seconds already saved by speed-ups. Quest
        // 201 is not running and has an empty start, which has to be accepted as well.
        const struct {
            int MID, status;
            const char* start;
            int sped;
        } lords[] = {{201, 1, "", 0}, {202, 2, "2014-03-05 09:59:00", 60}, {204, 2, "2014-03-05 09:58:00", 0}};
        for (const auto& l : lords) {
            m.WriteInt(l.MID);
            m.WriteByte(static_cast<char>(l.status));
            m.WriteString(l.start);
            m.WriteInt(l.sped);
        }
    });
    server.on(4109, 3, 4, [](const SentCommand&, CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(3);
        // The pairs are id and status. Status 2 in the middle must be left out without shifting
        // the entry that follows it.
        const int growth[][2] = {{301, 0}, {302, 2}, {303, 1}};
        for (const auto& g : growth) {
            m.WriteInt(g[0]);
            m.WriteByte(static_cast<char>(g[1]));
        }
    });
    ModuleManager::GetInstance()->GotoSceneModule(2);
    // The server reports how many requests it answered, one for each list.
    EXPECT_EQ(server.serve(), 3);
    for (int i = 0; i < 3; ++i)
        tick();

    ASSERT_EQ(quests->GetEventQuest().size(), 2u) << "the ended event 103 is dropped";
    EXPECT_EQ(quests->GetEventQuest()[0]->EID, 101);
    EXPECT_EQ(quests->GetEventQuest()[1]->EID, 102);
    EXPECT_EQ(quests->GetEventQuest()[1]->Claimed, 1);
    // The kept records move together: 303 sits at index 1 although it was third in the answer.
    ASSERT_EQ(quests->GetQuest().size(), 2u) << "status 2 is dropped";
    EXPECT_EQ(quests->GetQuest()[0]->TID, 301);
    EXPECT_EQ(quests->GetQuest()[1]->TID, 303);
    EXPECT_TRUE(quests->GetQuest()[1]->Target.empty());
    ASSERT_EQ(quests->GetMonarchQuest().size(), 3u);
    EXPECT_STREQ(quests->GetMonarchQuest()[1]->StartTime, "2014-03-05 09:59:00");
    // The index counts running records only. Quest 201 is first in the list but not running, so
    // index 0 gives 202.
    EXPECT_EQ(quests->GetCurrentRunMonarchQuest(0), 202) << "the running records, in list order";
    EXPECT_EQ(quests->GetCurrentRunMonarchQuest(1), 204);
    CCDate start;
    start.str_to_datetime("2014-03-05 09:59:00");
    // The time left is the quest's 600 seconds less the time since its start, less the 60 seconds
    // of speed-up. At 10:00:00 that is 600 - 60 - 60 = 480. The game's present time is used
    // because the ticks above may have moved it.
    EXPECT_EQ(quests->GetMonarchQuestTime(202), 600 - (hub->GetCurGameTime()->time() - start.time()) - 60);
}

// A list answer is read whole before a record is added: one whose entries end before its count does (or whose count
// is negative) adds none, is logged, and still ends its loading as a refused list does.
TEST_F(Quests, ListsCutShortAddNoRecordsAndStillEndTheirLoading) {
    answer(2, [](CommandMessage& m) {
        m.WriteByte(1);
        // 500 entries are announced, but the bytes hold two whole ones and the id of a third
        // without its claimed byte.
        m.WriteShort(500);
        m.WriteInt(101);
        m.WriteByte(0);
        m.WriteInt(102);
        m.WriteByte(0);
        m.WriteInt(104);
    });
    EXPECT_TRUE(quests->GetEventQuest().empty());
    EXPECT_TRUE(log->contains("QuestNetModule list 4109/2 is cut short; nothing is applied")) << log->dump();
    EXPECT_FALSE(quests->IsEventDataLoading());

    answer(4, [](CommandMessage& m) {
        m.WriteByte(1);
        // With a negative count the entry that follows must not be read as a record, although its
        // bytes are complete.
        m.WriteShort(-3);
        m.WriteInt(301);
        m.WriteByte(0);
    });
    EXPECT_TRUE(quests->GetQuest().empty()) << "a negative count gives no entries";
    answer(4, [](CommandMessage& m) {
        m.WriteByte(1);
        // The first entry is whole and the second lacks its status byte. Adding records while
        // reading would leave 301 behind.
        m.WriteShort(2);
        m.WriteInt(301);
        m.WriteByte(0);
        m.WriteInt(302);
    });
    EXPECT_TRUE(quests->GetQuest().empty()) << "the first entry of a cut list is not kept";
    EXPECT_TRUE(log->contains("QuestNetModule list 4109/4 is cut short; nothing is applied"));
    EXPECT_FALSE(quests->IsQuestDataLoading());

    // A lord entry whose text runs past the body.
    answer(6, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(2);
        // Quest 201 is a complete entry placed before the broken one, to show that good entries of
        // a cut list are dropped too.
        m.WriteInt(201);
        m.WriteByte(1);
        m.WriteString("2014-03-05 09:00:00");
        m.WriteInt(0);
        m.WriteInt(202);
        m.WriteByte(2);
        // Stands where the start text belongs: a length of 40 with only the two ints, 8 bytes,
        // behind it.
        m.WriteShort(40);
        m.WriteInt(0);
        m.WriteInt(0);
    });
    EXPECT_TRUE(quests->GetMonarchQuest().empty());
    EXPECT_TRUE(log->contains("QuestNetModule list 4109/6 is cut short; nothing is applied"));
    EXPECT_FALSE(quests->IsMonarchDataLoading());
}

// The handlers only change the records. The bottom bar is brought up to date by the city's
// once-a-second step, so each check of the alert comes after nextGameSecond().
TEST_F(Quests, AFinishedGrowthQuestTurnsTheBottomBarsAlertOnAtTheNextCitySecondOncePerChange) {
    answer(4, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(1);
        m.WriteInt(301);
        // Status 1 marks the quest as finished, with its prize still to be claimed.
        m.WriteByte(1);
    });
    EXPECT_FALSE(alertOn()) << "not before the city's second";
    nextGameSecond();
    EXPECT_TRUE(alertOn());
    EXPECT_TRUE(quests->IsHaveFinishQuest());

    // The status push puts it back in progress; the alert goes off at the next second.
    answer(9, [](CommandMessage& m) {
        m.WriteInt(301);
        m.WriteByte(0);
    });
    EXPECT_EQ(quests->GetQuest(301)->Status, QuestStatus_InProgress);
    EXPECT_EQ(quests->GetQuest(301)->Target.size(), 1u) << "the definition's targets are copied";
    nextGameSecond();
    EXPECT_FALSE(alertOn());
}

// Follows one lord quest through its life: running, ended by the local timer with its prizes paid,
// cooling down, then available again by a push. The prizes belong to the local end, so the later
// push must not pay a second time.
TEST_F(Quests, ALordQuestCountsItsSpeedUpsAndEndsWithItsPrizesAtTheFirstSecondAtOrAfterItsEnd) {
    startAt("2014-03-05 12:00:00");
    // 300 of the quest's 600 seconds are already saved by speed-ups, so it ends at 12:05:00 rather
    // than 12:10:00.
    holdLord(201, MonarchQuestStatus_Running, "2014-03-05 12:00:00", 300);
    // Comes after the records are in place, as in the other tests that hold a running quest and
    // then use its timer.
    quests->InitMonarchDataFinish();
    engine::Clock::shared().advance(60);
    // 600 - 300 - 60 = 240.
    EXPECT_EQ(quests->GetMonarchQuestTime(201), 240);

    // Taken before the end, so that the gain can be checked both after the local end and after the
    // server's push.
    const double silver = money(5005);
    engine::Clock::shared().advance(239);
    quests->Update();
    EXPECT_EQ(quests->GetMonarchQuest(201, MonarchQuestStatus_Running)->MID, 201) << "12:04:59: one second left";
    // This second brings the time left to 0, and the next Update ends the quest.
    engine::Clock::shared().advance(1);
    quests->Update();
    EXPECT_NE(quests->GetMonarchQuest(201, MonarchQuestStatus_CoolDown), nullptr);
    EXPECT_EQ(money(5005) - silver, 1000);
    // With no quest running the answer is id 0.
    EXPECT_EQ(quests->GetCurrentRunMonarchQuest(0), 0);

    // The server's end push follows: nothing more; the cool-down push makes it available again.
    handle(14, [](CommandMessage& m) {
        m.WriteInt(201);
        m.WriteByte(3);
    });
    EXPECT_EQ(money(5005) - silver, 1000);
    // Neither running (2) nor unavailable (0) may pull a quest out of its cool-down through this
    // push. Only status 1 below does.
    for (int ignored : {2, 0}) {
        handle(14, [ignored](CommandMessage& m) {
            m.WriteInt(201);
            m.WriteByte(static_cast<char>(ignored));
        });
        EXPECT_NE(quests->GetMonarchQuest(201, MonarchQuestStatus_CoolDown), nullptr) << ignored;
    }
    handle(14, [](CommandMessage& m) {
        m.WriteInt(201);
        m.WriteByte(1);
    });
    EXPECT_NE(quests->GetMonarchQuest(201, MonarchQuestStatus_CanDo), nullptr);
}

// Update ends at most one quest per call. The second one, though equally due, stays running until
// the next call, so each end gets a second of its own.
TEST_F(Quests, TwoLordQuestsEndingInTheSameSecondEndOnConsecutiveSeconds) {
    // Both last 600 seconds from 09:50:00 and are therefore due at 10:00:00.
    holdLord(201, MonarchQuestStatus_Running, "2014-03-05 09:50:00");
    holdLord(202, MonarchQuestStatus_Running, "2014-03-05 09:50:00");
    quests->InitMonarchDataFinish();
    quests->Update();
    EXPECT_NE(quests->GetMonarchQuest(201, MonarchQuestStatus_CoolDown), nullptr);
    EXPECT_NE(quests->GetMonarchQuest(202, MonarchQuestStatus_Running), nullptr);
    quests->Update();
    EXPECT_NE(quests->GetMonarchQuest(202, MonarchQuestStatus_CoolDown), nullptr);
    EXPECT_EQ(money(5006), 5);
}

// The end date of an event is inclusive to its last second. Comparing with the start of that day
// instead would end the event a day early.
TEST_F(Quests, AnEventEndingAtTheDaysLastSecondRunsThenAndNotAtMidnight) {
    startAt("2014-03-05 23:59:59");
    EXPECT_TRUE(quests->IsEventQuestRunning(104));
    startAt("2014-03-06 00:00:00");
    EXPECT_FALSE(quests->IsEventQuestRunning(104));
    // The time is set back to the first second of the same day, which lies inside the window too.
    startAt("2014-03-05 00:00:00");
    EXPECT_TRUE(quests->IsEventQuestRunning(104));
}

// A claim only sends the request. Goods are taken and prizes given when the accepting answer
// arrives, with the amounts taken from the local definition, since the answer carries just the
// event id.
TEST_F(Quests, AnEventClaimHandsTheGoodsInBeforeThePrizesAndPrizeTypeTwoChangesNothing) {
    // Seven tokens against a target of five: two must remain, which shows that the target's number
    // is taken and not the whole stock.
    hub->GetPlayStorageDataPointer()->AddGood(26001, 7);
    holdEvent(101);
    holdEvent(102);
    quests->ClaimEventQuestPrize(101);
    ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4109/7"});
    EXPECT_EQ(sentCommands()[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(101); }));

    // Read after the claim but before its answer, so the 300 below can come only from the answer.
    const double silver = money(5005);
    answer(8, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(101);
    });
    EXPECT_EQ(quests->GetEventQuest(101)->Claimed, 1);
    EXPECT_EQ(goods(26001), 2) << "five handed in";
    EXPECT_EQ(goods(26003), 2);
    EXPECT_EQ(money(5005) - silver, 300);
    // One accepted claim plays the sound once, although several things change hands.
    EXPECT_EQ(sounds(), std::vector<std::string>{kBuySound});

    answer(8, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(102);
    });
    // The record is marked as claimed even though nothing is granted for it.
    EXPECT_EQ(quests->GetEventQuest(102)->Claimed, 1);
    EXPECT_EQ(money(5005) - silver, 300) << "PrizeType 2 grants nothing here";

    // Empties the recorded commands; otherwise the earlier claim would still be in the list
    // checked two lines below.
    ShellRecorder::clear();
    quests->ClaimEventQuestPrize(103);
    EXPECT_TRUE(sentCommands().empty()) << "not running";
}

// The room for prizes is checked before the request goes out, because the prizes are added only
// when the answer comes and there would be no place for the equipment then.
TEST_F(Quests, AGrowthClaimThatWouldOverflowTheStorageAlertsAndSendsNothing) {
    holdGrowth(305, QuestStatus_Finished);
    holdGrowth(303, QuestStatus_InProgress);
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // Every one of the 500 places taken: one place a goods id.
    storage->AddGood(26009, 1);
    for (int id = 30001; id < 30500; ++id)
        storage->AddGood(id, 1);
    EXPECT_FALSE(quests->ClaimQuestPrize(305)) << "its second prize is equipment with no place left";
    EXPECT_EQ(alertText(), kStorageFull);
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_FALSE(quests->ClaimQuestPrize(303)) << "not finished";

    // The alert is closed before the second attempt, so that it does not stay over from the
    // refused one.
    closeAlert();
    // Using the single 26009 empties its place, which is just enough for the one piece of
    // equipment.
    storage->UseGood(26009, 1);
    EXPECT_TRUE(quests->ClaimQuestPrize(305));
    ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4109/10"});
    EXPECT_EQ(sentCommands()[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(305); }));

    const double silver = money(5005);
    // The accepted answer grants both prizes and deletes the record, so GetQuest(305) gives null
    // afterwards.
    answer(11, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(305);
    });
    EXPECT_EQ(quests->GetQuest(305), nullptr);
    EXPECT_EQ(money(5005) - silver, 1);
    EXPECT_EQ(storage->GetEquipList().size(), 1u);
    EXPECT_EQ(sounds(), std::vector<std::string>{kBuySound});

    // A refusal is the result byte alone, without a quest id.
    answer(11, [](CommandMessage& m) { m.WriteByte(4); });
    EXPECT_NE(quests->GetQuest(303), nullptr) << "a refusal changes no record";
}

// The two kinds of prize fill the storage differently: equipment needs one place per piece, goods
// one place per id and none when the id is already held.
TEST_F(Quests, TheStorageOverflowTestCountsPlacesForEquipmentAndNewGoods) {
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // 498 of the 500 places taken, one a goods id whatever its count.
    storage->AddGood(26001, 900);
    // Adds 497 ids to the one above, 498 places in all.
    for (int id = 30000; id < 30497; ++id)
        storage->AddGood(id, 1);
    // 498 + 2 = 500 fits exactly; the 3 on the next line would need 501.
    EXPECT_FALSE(storage->isStorageWillFull(6101, 2));
    EXPECT_TRUE(storage->isStorageWillFull(6101, 3));
    // Five pieces of a new goods id still need one place, and two are free.
    EXPECT_FALSE(storage->isStorageWillFull(26002, 5)) << "not full yet";
    // The next two new ids take the last two places, so the storage is exactly full.
    storage->AddGood(26002, 2);
    storage->AddGood(26004, 1);
    EXPECT_TRUE(storage->isStorageFull());
    EXPECT_TRUE(storage->isStorageWillFull(26003, 1));
    EXPECT_FALSE(storage->isStorageWillFull(26001, 1)) << "already held";
    // The id is a currency, which takes no place, so a full storage does not hinder it.
    EXPECT_FALSE(storage->isStorageWillFull(5005, 1));
    // Ten extra places raise the limit to 510, and the same 500 used places no longer count as
    // full.
    storage->setExStorageCount(10);
    EXPECT_FALSE(storage->isStorageFull());
    // Five are asked for and two are held. The count stops at 0 instead of going negative.
    storage->UseGood(26002, 5);
    EXPECT_EQ(storage->GetGoodCount(26002), 0);
    // Using an id that was not added leaves its count at 0.
    storage->UseGood(26777, 1);
    EXPECT_EQ(storage->GetGoodCount(26777), 0);
}

// Reasons for a refusal are tried one at a time. A missing record is no obstacle, and a record
// marked unavailable is not one either; what counts is the definition, the lord's level and
// points, and what is running or cooling down.
TEST_F(Quests, WhetherALordQuestCanStart) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int MID;
        bool can;
    };
    const Case cases[] = {
        {"no definition", [] {}, 299, false},
        {"another running", [&] { holdLord(202, MonarchQuestStatus_Running); }, 201, false},
        {"cooling down", [&] { holdLord(201, MonarchQuestStatus_CoolDown); }, 201, false},
        {"level short", [] {}, 203, false},
        {"action points short", [] {}, 204, false},
        {"startable", [&] { holdLord(201, MonarchQuestStatus_CanDo); }, 201, true},
        {"without a record", [] {}, 201, true},
        {"held unavailable", [&] { holdLord(201, MonarchQuestStatus_Unavailable); }, 201, true},
    };
    for (const Case& c : cases) {
        // Clears the records of the row before. Without it the running 202 of the second row would
        // refuse the startable rows too.
        quests->ClearData();
        c.arrange();
        EXPECT_EQ(quests->IsMonarchQuestCanDo(c.MID), c.can) << c.what;
    }
}

// The start is a request with a busy indicator, and the timer begins only with the accepting
// answer. Either result must stop the indicator, or the screen would stay blocked.
TEST_F(Quests, ALordStartAnswerStopsTheIndicatorFirstThenStartsTheTimer) {
    holdLord(201, MonarchQuestStatus_CanDo);
    EXPECT_TRUE(quests->DoMonarchQuest(201));
    EXPECT_TRUE(busy());
    ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4109/12"});
    EXPECT_EQ(sentCommands()[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(201); }));
    // Refused by the local checks, as the level is too low for 203.
    EXPECT_FALSE(quests->DoMonarchQuest(203));

    // A refusal leaves the quest available and plays no sound.
    answer(13, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_FALSE(busy());
    EXPECT_NE(quests->GetMonarchQuest(201, MonarchQuestStatus_CanDo), nullptr);
    EXPECT_TRUE(sounds().empty());

    // The refusal has already stopped the indicator, so it is started again to show that an
    // accepting answer stops it as well.
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    answer(13, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(201);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(lord(5309), 40);
    // The record is looked up by id and status together, so a non-null result also proves that it
    // has changed to running.
    PlayerMonarchQuest* running = quests->GetMonarchQuest(201, MonarchQuestStatus_Running);
    ASSERT_NE(running, nullptr);
    // The date and time text is 19 characters and a terminator, which fits in the 26 bytes.
    char now[26] = {};
    hub->GetCurGameTime()->to_str(now, sizeof now);
    // The answer carries only the quest id, so the start time is the client's own game time at
    // that moment.
    EXPECT_STREQ(running->StartTime, now);
    // Nothing has elapsed and no speed-up counts yet, so the full 600 seconds remain.
    EXPECT_EQ(quests->GetMonarchQuestTime(201), 600);
    EXPECT_EQ(quests->GetCurrentRunMonarchQuest(0), 201);
    EXPECT_EQ(sounds(), std::vector<std::string>{kStartSound});
}

// An accepted speed-up lowers the time left and the currency together, and a refusal changes
// neither.
TEST_F(Quests, ASpeedUpAnswerAddsItsSecondsAndPaysTheCost) {
    set(5006, 100);
    holdLord(201, MonarchQuestStatus_Running);
    quests->InitMonarchDataFinish();
    // Compared as a difference, because the start time is the helper's default.
    const int before = quests->GetMonarchQuestTime(201);
    handle(17, speedUpAnswer(201, 300, 45, 6));
    EXPECT_EQ(quests->GetMonarchQuestTime(201), before - 300);
    // 100 held minus the cost of 45.
    EXPECT_EQ(money(5006), 55);

    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    answer(17, [](CommandMessage& m) { m.WriteByte(2); });
    EXPECT_EQ(money(5006), 55);
    EXPECT_FALSE(busy()) << "a refusal stops the popup's indicator";
}

// The list by type holds plain pointers to the player's records and is handed out by reference.
// When a record is deleted the whole list has to be emptied, or it would keep pointers to freed
// memory.
TEST_F(Quests, DeletingGrowthRecordsForgetsTheListByType) {
    holdGrowth(301, QuestStatus_InProgress);
    holdGrowth(303, QuestStatus_InProgress);
    holdGrowth(304, QuestStatus_InProgress);
    const std::vector<PlayerQuest*>& typed = quests->GetQuestByType(2);
    // Two of the three held records are of type 2.
    EXPECT_EQ(typed.size(), 2u);
    quests->RemoveQuest(303);
    // Removing one record empties the list rather than dropping one entry; the next GetQuestByType
    // fills it again.
    EXPECT_TRUE(typed.empty());
    // Called only to refill the list behind the same reference, so that the following clean-up has
    // something to forget.
    quests->GetQuestByType(2);
    quests->InitQuestData();
    EXPECT_TRUE(typed.empty());
    // InitQuestData has cleared the records too, so one is held again before the last check.
    holdGrowth(304, QuestStatus_InProgress);
    quests->GetQuestByType(2);
    quests->ClearData();
    EXPECT_TRUE(typed.empty());
}

TEST_F(Quests, TheTextsOfAQuestComeFromTheQuestList) {
    ASSERT_NE(quests->GetMonarchQuestDic(201), nullptr);
    EXPECT_EQ(quests->GetMonarchQuestDic(201)->valueForKey("Name")->str(), "Patrol");
    // 299 is also the id without a definition in the start checks, and the lookup gives null
    // rather than an empty dictionary.
    EXPECT_EQ(quests->GetMonarchQuestDic(299), nullptr);
    EXPECT_NE(quests->GetEventQuestDic(7), nullptr);
    // Quest 306 has a definition, as the target test shows, but no text. Callers have to expect
    // null even for a quest the tables know.
    EXPECT_EQ(quests->GetQuestDic(306), nullptr);
}

} // namespace
