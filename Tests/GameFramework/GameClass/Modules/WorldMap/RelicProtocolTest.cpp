/*
 * Exercises the relic exchange and the relic event log, first as plain stores and then through the
 * messages of group 4124 that fill them. Requests are sent through SaintNetModule and compared
 * with the recorded commands; answers are fed in as bytes, after which the tests look at the
 * stores, the busy indicator, the alert and the number of notifications. Lists are applied whole
 * or not at all, and a notification goes out even for a damaged list. The stores are shared
 * singletons, so the tests fill them with known content before they rely on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/NotificationCenter.h"
#include "Engine/Object.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicEventDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Tests/Support/RelicSession.h"
#include "Tests/Support/ShellRecorder.h"

using namespace testing_support;

namespace {

const char* const kNotices[] = {"REQUEST_RELICLIST_BACK", "EXCHANGE_EQUIP_BACK", "REQUEST_RELIC_EVENT_LIST_BACK",
                                "DELETE_RELIC_EVENT_LIST_BACK"};

// Counts the four relic notifications by name.
class Notices : public engine::Object {
public:
    // All four names lead to the same handler, so total tells how many notices went out but not
    // which ones.
    Notices() {
        for (const char* name : kNotices)
            engine::NotificationCenter::shared()->addObserver(this, engine::callfuncOSelector(&Notices::seen), name,
                                                              nullptr);
    }
    // The center was given a pointer to this object, which lives on a test's stack; without the
    // removal a later notice would call into a destroyed observer.
    ~Notices() override { engine::NotificationCenter::shared()->removeAllObservers(this); }
    void seen(engine::Object*) { ++total; }
    int total = 0;
};

// Gives the owned numbers in the suit's own relic order, so a test can compare a whole suit at
// once.
std::vector<int> counts(int suitID) {
    std::vector<int> owned;
    for (const Single& relic : RelicExchangeDataManage::GetSharedInstance()->GetRelicVec(suitID))
        owned.push_back(relic.count);
    return owned;
}

class RelicProtocolTest : public RelicSession {
protected:
    // The stores are looked up at each use instead of being kept in a member:
    // DamagedRelicListsStoreNoSuit destroys the exchange store between cases, and a kept pointer
    // would then dangle.
    RelicEventDataManage* events() const { return RelicEventDataManage::GetSharedInstance(); }
    RelicExchangeDataManage* suits() const { return RelicExchangeDataManage::GetSharedInstance(); }
    CStorageDataManage* storage() const { return hub->GetPlayStorageDataPointer(); }
    static void storeEvents(const std::vector<RelicEvent>& list) {
        RelicEventDataManage::GetSharedInstance()->DeleteAll();
        for (const RelicEvent& e : list)
            RelicEventDataManage::GetSharedInstance()->AddRelicEvent(e);
    }
};

// ---- stores ----

TEST_F(RelicProtocolTest, EventTextsNameTheRuinOrThePartyAndTheRelicOrPet) {
    // Only party 7001 has a profile. Type 2 events therefore show three ways to name a party: the
    // cached name, the bare id 8002 without a profile, and a fixed guardian name for id 0.
    cacheProfile(7001, 1, 1, 0, 0, 0, "Alda");
    const struct {
        // For type 1 the item id decides the wording: 29000 and 29999 are relics, while their
        // neighbours 28999 and 30000 are looked up as pets. An id of 0 gives no text for a ruin,
        // and types 0 and 3 give none at all.
        int type, item, id;
        const char* text;
    } cases[] = {
        {1, 29000, 0, ""},
        {1, 29000, 1003, "At Ruin 1003 found Relic 29000"},
        {1, 29999, 1001, "At Ruin 1001 found Relic 29999"},
        {1, 28999, 1001, "At Ruin 1001 found Pet low"},
        {1, 30000, 1001, "At Ruin 1001 found Pet high"},
        {2, 29001, 7001, "Relic 29001 taken by Alda"},
        {2, 29001, 8002, "Relic 29001 taken by 8002"},
        {2, 29001, 0, "Relic 29001 taken by 遗迹守卫者"},
        {3, 29001, 1001, ""},
        {0, 29001, 1001, ""},
    };
    std::vector<RelicEvent> list;
    for (const auto& c : cases)
        list.push_back(relicEvent(c.type, c.item, c.id));
    storeEvents(list);
    ASSERT_EQ(events()->GetRelicEventListSize(), static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(events()->GetRelicEventContent(static_cast<int>(i)), cases[i].text) << i;
    // The overload matters here: a RelicEventType returns the text template of that type, while a
    // plain int is an index into the list. Type 7 is unknown and index 99 lies past the ten stored
    // events, and both give an empty text.
    EXPECT_EQ(events()->GetRelicEventContent(RelicEventType_Party), kRelicPartyTemplate);
    EXPECT_EQ(events()->GetRelicEventContent(static_cast<RelicEventType>(7)), "");
    EXPECT_EQ(events()->GetRelicEventContent(99), "");
}

TEST_F(RelicProtocolTest, TimesKeep31BytesAndEachAddedEventIsLogged) {
    log->clear();
    // The time of 40 characters is cut to 31 without an error. The second event has a negative id
    // to show that the log prints it signed.
    storeEvents({relicEvent(1, 29000, 1003, std::string(40, '7')), relicEvent(2, 29000, -4)});
    EXPECT_EQ(events()->GetRelicEventTime(0), std::string(31, '7'));
    EXPECT_TRUE(log->contains("event.ID = 1003"));
    EXPECT_TRUE(log->contains("event.ID = -4"));
    events()->DeleteAll();
    EXPECT_EQ(events()->GetRelicEventListSize(), 0);
}

TEST_F(RelicProtocolTest, TheExchangeCountIsTheScarcestRelicAndUsingASuitSpendsOneOfEach) {
    storeSuits({suit(1, {{29001, 3}, {29002, 1}, {29003, 2}}), suit(2, {})});
    // The smallest of 3, 1 and 2 limits the exchange to one. Using the suit takes one of each,
    // leaving 2, 0 and 1, and the relic now at 0 blocks any further exchange.
    EXPECT_EQ(suits()->GetExchangeCount(1), 1);
    suits()->UseRelic(1);
    EXPECT_EQ(counts(1), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(suits()->GetExchangeCount(1), 0);
    // A suit without relics, and one the store lacks, allow none.
    EXPECT_EQ(suits()->GetExchangeCount(2), 0);
    EXPECT_EQ(suits()->GetExchangeCount(5), 0);
    // Spending on an unknown suit must not create an empty entry for it, which a careless map
    // lookup would do.
    suits()->UseRelic(5);
    EXPECT_FALSE(suits()->HasSuit(5));
    EXPECT_EQ(suits()->GetSuitName(2), "Suit 2");
    EXPECT_EQ(suits()->GetSuitName(40), "");
    EXPECT_EQ(suits()->GetRelicDescribe(29004), "About 29004");
}

// ---- group 4124 ----

TEST_F(RelicProtocolTest, RequestsCarryTheirBodiesAndAllButTheAddStartTheIndicator) {
    SaintNetModule* saint = SaintNetModule::GetSharedInstance();
    // Each row holds the call, the command it must produce, its body and whether the indicator
    // runs afterwards. The lambdas copy the saint pointer, and the ids go out as ints in argument
    // order.
    const struct {
        std::function<void()> send;
        const char* name;
        std::vector<unsigned char> body;
        bool busy;
    } cases[] = {
        {[=] { saint->CTS_RequestRelicList(); }, "4124/1", {}, true},
        {[=] { saint->CTS_ExChangeWithSuit(3, 9602); }, "4124/3", bodyOf([](CommandMessage& m) {
             m.WriteInt(3);
             m.WriteInt(9602);
         }),
         true},
        {[=] { saint->CTS_RequestRelicEventList(); }, "4124/5", {}, true},
        {[=] { saint->CTS_DeleteAllEvent(); }, "4124/7", {}, true},
        {[=] { saint->CTS_AddSaintRiclId(-7, 29005); }, "4124/9", bodyOf([](CommandMessage& m) {
             m.WriteInt(-7);
             m.WriteInt(29005);
         }),
         false},
    };
    for (const auto& c : cases) {
        ShellRecorder::clear();
        // The indicator is stopped before each request, so busy() reflects this request and not
        // the previous row.
        CustomIndicator::sharedInstance()->StopRunning();
        c.send();
        const std::vector<SentCommand> sent = saintCommands();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].name(), c.name);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        EXPECT_EQ(sent[0].body, c.body) << c.name;
        EXPECT_EQ(busy(), c.busy) << c.name;
    }
}

TEST_F(RelicProtocolTest, ARelicListReplacesSuitsByIdAndKeepsTheOthers) {
    Notices notices;
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // Suit 4 is sent before suit 2, yet the map begins with 2, as it is ordered by id. Within a
    // suit the relics and units keep the order of the wire.
    saintAnswer(2, suitsBody({suit(4, {{29001, 2}, {29002, 5}}, {9601, 9602}), suit(2, {{29003, 1}}, {})}));
    EXPECT_FALSE(busy());
    EXPECT_EQ(notices.total, 1);
    ASSERT_EQ(suits()->GetSuitMap().size(), 2u);
    EXPECT_EQ(suits()->GetSuitMap().begin()->first, 2);
    EXPECT_EQ(counts(4), (std::vector<int>{2, 5}));
    EXPECT_EQ(suits()->GetSuitUnitVec(4), (std::vector<int>{9601, 9602}));
    EXPECT_EQ(suits()->GetRelicVec(4)[1].id, 29002);

    // A second list without suit 2 keeps it; suit 4 is replaced whole.
    saintAnswer(2, suitsBody({suit(4, {{29004, 7}}, {9603})}));
    EXPECT_EQ(suits()->GetSuitMap().size(), 2u);
    EXPECT_EQ(counts(4), (std::vector<int>{7}));
    EXPECT_EQ(suits()->GetSuitUnitVec(4), (std::vector<int>{9603}));
    EXPECT_EQ(counts(2), (std::vector<int>{1}));

    // No suits: the store stays and the notice still goes out.
    saintAnswer(2, suitsBody({}));
    EXPECT_EQ(suits()->GetSuitMap().size(), 2u);
    EXPECT_EQ(notices.total, 3);
}

// A relic list is read whole before a suit is stored: a damaged one stores none (not even the suits before the
// damage), is logged, and still tells the exchange tab.
TEST_F(RelicProtocolTest, DamagedRelicListsStoreNoSuit) {
    Notices notices;
    // Two suits announced, the first whole: suit 1 holding one relic 29001 and the unit 9601.
    const auto firstOfTwo = [](CommandMessage& m) {
        m.WriteShort(2);
        m.WriteShort(1);
        m.WriteInt(29001);
        m.WriteInt(1);
        m.WriteInt(1);
        m.WriteShort(1);
        m.WriteInt(9601);
    };
    const struct {
        const char* what;
        BodyWriter body;
    } cases[] = {
        {"suit count past the bytes", [](CommandMessage& m) { m.WriteShort(30000); }},
        {"negative suit count", [](CommandMessage& m) { m.WriteShort(-1); }},
        {"second suit's relics past the bytes",
         [=](CommandMessage& m) {
             firstOfTwo(m);
             // Nine relics are announced but only four bytes follow. The first suit is complete at
             // this point and still must not be stored.
             m.WriteShort(9);
             m.WriteInt(0);
         }},
        {"second suit missing", firstOfTwo},
        {"units past the bytes",
         [](CommandMessage& m) {
             m.WriteShort(1);
             m.WriteShort(0);
             m.WriteInt(1);
             // The damage sits in the last part of a suit: no relics, suit id 1, then 400 units
             // announced and one written.
             m.WriteShort(400);
             m.WriteInt(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RelicExchangeDataManage::DestroyInstance();
        // The stored suit has the same id 1 as the undamaged first suit on the wire, but 9 relics
        // instead of 1. If that suit were stored early, the size would stay 1 and only the count
        // would reveal it.
        storeSuits({suit(1, {{29001, 9}})});
        const int before = notices.total;
        log->clear();
        saintAnswer(2, c.body);
        EXPECT_TRUE(log->contains("SaintNetModule: 4124/2 cut short; no suit is stored")) << log->dump();
        ASSERT_EQ(suits()->GetSuitMap().size(), 1u);
        EXPECT_EQ(counts(1), (std::vector<int>{9}));
        EXPECT_EQ(notices.total, before + 1);
    }
}

// Result 0 takes one of each relic, 3 and 1 becoming 2 and 0, and adds one piece. Results 1 to 3
// share one alert, and 5 has no alert but still notifies, so the tab hears about every outcome.
TEST_F(RelicProtocolTest, ExchangeAnswersSpendOnSuccessAlertByResultAndAlwaysNotify) {
    const struct {
        int result;
        const char* alert;
        std::vector<int> left;
        int pieces;
    } cases[] = {
        {0, "兑换成功", {2, 0}, 1},
        {1, "兑换条件不足,无法兑换", {3, 1}, 0},
        {2, "兑换条件不足,无法兑换", {3, 1}, 0},
        {3, "兑换条件不足,无法兑换", {3, 1}, 0},
        {5, "", {3, 1}, 0},
    };
    for (const auto& c : cases) {
        Notices notices;
        closeAlert();
        storeSuits({suit(6, {{29001, 3}, {29002, 1}})});
        // The piece gained by the first case stays in the storage for the later ones, so the
        // difference is compared and not the total.
        const int pieces = storage()->GetEquipCount();
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        saintAnswer(4, [&](CommandMessage& m) {
            m.WriteByte(static_cast<char>(c.result));
            // The suit id and the piece id follow only a success; for the other results the body
            // ends after the result byte.
            if (c.result == 0) {
                m.WriteInt(6);
                m.WriteInt(9604);
            }
        });
        EXPECT_FALSE(busy()) << c.result;
        EXPECT_EQ(alertText(), c.alert) << c.result;
        EXPECT_EQ(counts(6), c.left) << c.result;
        EXPECT_EQ(storage()->GetEquipCount() - pieces, c.pieces) << c.result;
        EXPECT_EQ(notices.total, 1) << c.result;
    }
    EXPECT_EQ(storage()->GetEquipList().back()->GetEquipID(), 9604);
}

TEST_F(RelicProtocolTest, ASuccessForAnUnknownSuitSpendsNothingAndAFullStorageTakesNoPiece) {
    storeSuits({suit(6, {{29001, 3}})});
    // Suit 8 is not in the store. The success alert is shown all the same, and suit 6 must not be
    // charged in its place.
    saintAnswer(4, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteInt(8);
        m.WriteInt(9601);
    });
    EXPECT_FALSE(suits()->HasSuit(8));
    EXPECT_EQ(counts(6), (std::vector<int>{3}));
    EXPECT_EQ(alertText(), "兑换成功");

    closeAlert();
    // 500 different goods fill the storage. The following success still spends a relic, 3 becoming
    // 2, and shows its alert, though the piece finds no room.
    for (int i = 0; i < 500; ++i)
        storage()->AddGood(20001 + i, 1);
    const int pieces = storage()->GetEquipCount();
    saintAnswer(4, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteInt(6);
        m.WriteInt(9601);
    });
    EXPECT_EQ(counts(6), (std::vector<int>{2}));
    EXPECT_EQ(storage()->GetEquipCount(), pieces);
    EXPECT_EQ(alertText(), "兑换成功");

    // A success cut short changes nothing.
    closeAlert();
    // The piece id is missing. The suit id was readable, so the relic count staying at 2 shows
    // that nothing is spent before the whole body has been read.
    saintAnswer(4, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteInt(6);
    });
    EXPECT_EQ(counts(6), (std::vector<int>{2}));
    EXPECT_EQ(alertText(), "");
}

TEST_F(RelicProtocolTest, AnEventListRefillsTheLogAndADeletionAnswerLeavesIt) {
    Notices notices;
    storeEvents({relicEvent(1, 29000, 1001)});
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // The new list replaces the old event instead of adding to it, so index 0 is the first event
    // of this answer.
    saintAnswer(6, eventsBody({relicEvent(2, 29001, 0, "2026-01-02 03:04:05"), relicEvent(1, 29002, 1004)}));
    EXPECT_FALSE(busy());
    EXPECT_EQ(notices.total, 1);
    ASSERT_EQ(events()->GetRelicEventListSize(), 2);
    EXPECT_EQ(events()->GetRelicEventTime(0), "2026-01-02 03:04:05");
    EXPECT_EQ(events()->GetRelicEventContent(1), "At Ruin 1004 found Relic 29002");

    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // The answer to a deletion ends the wait and notifies, but does not empty the log itself: both
    // events are still there.
    saintAnswer(8);
    EXPECT_FALSE(busy());
    EXPECT_EQ(notices.total, 2);
    EXPECT_EQ(events()->GetRelicEventListSize(), 2);

    // Unlike a relic list without suits, which keeps the store, an event list without entries
    // empties the log.
    saintAnswer(6, eventsBody({}));
    EXPECT_EQ(events()->GetRelicEventListSize(), 0);
    EXPECT_EQ(notices.total, 3);
}

// An event list is read whole before the log is emptied: a damaged one leaves the log as it was, is logged, and
// still tells the log tab.
TEST_F(RelicProtocolTest, DamagedEventListsLeaveTheLog) {
    const struct {
        const char* what;
        BodyWriter body;
    } cases[] = {
        {"count past the bytes",
         [](CommandMessage& m) {
             m.WriteShort(50);
             m.WriteByte(1);
         }},
        {"no event after the count", [](CommandMessage& m) { m.WriteShort(1); }},
        {"second event cut short",
         [](CommandMessage& m) {
             // The first event is complete: type, item, id and time. The second has its three
             // numbers, but where its time belongs there is only the short 40 with nothing behind
             // it.
             m.WriteShort(2);
             m.WriteByte(1);
             m.WriteInt(29000);
             m.WriteInt(1001);
             m.WriteString("t");
             m.WriteByte(2);
             m.WriteInt(29000);
             m.WriteInt(5);
             m.WriteShort(40);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Notices notices;
        // Three events are stored because none of the damaged lists announces three; a log
        // refilled even in part would show another size.
        storeEvents({relicEvent(1, 29000, 1001), relicEvent(1, 29000, 1001), relicEvent(1, 29000, 1001)});
        log->clear();
        saintAnswer(6, c.body);
        EXPECT_TRUE(log->contains("SaintNetModule: 4124/6 cut short; the events stay")) << log->dump();
        EXPECT_EQ(events()->GetRelicEventListSize(), 3);
        EXPECT_EQ(notices.total, 1);
    }
}

TEST_F(RelicProtocolTest, RequestActionsAndOtherGroupsChangeNothing) {
    storeSuits({suit(6, {{29001, 3}})});
    storeEvents({relicEvent(1, 29000, 1001)});
    Notices notices;
    // The odd actions are those the client sends, so as answers they must be ignored, and so must
    // 10.
    for (unsigned short action : {1, 3, 5, 7, 9, 10})
        saintAnswer(action, [](CommandMessage& m) {
            m.WriteShort(0);
            m.WriteInt(0);
        });
    // These bytes would be a valid success for suit 6 in group 4124. Under 4125 they must not
    // spend a relic, show an alert or send a notice.
    deliver(4125, 4, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteInt(6);
        m.WriteInt(9601);
    });
    tick();
    EXPECT_EQ(notices.total, 0);
    EXPECT_EQ(counts(6), (std::vector<int>{3}));
    EXPECT_EQ(events()->GetRelicEventListSize(), 1);
    EXPECT_EQ(alertText(), "");
}

} // namespace
