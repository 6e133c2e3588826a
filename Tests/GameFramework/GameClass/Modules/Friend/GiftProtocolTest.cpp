// The action-point gifts (group 4102, actions 49 to 58) against the real socket manager: the requests by their
// exact bytes under the busy indicator, the answers with what they change in the gift store and the lord's action
// points, the screens told under their tags, and list counts that announce more than the body holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendEnergyView.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace {

using storage_testing::SentCommand;
using testing_support::bodyOf;
using testing_support::BodyWriter;

// Function-local static shared by the three recording screens and the tests. It outlives a single
// test, so SetUp empties it. The number at the start of an entry tells which screen wrote it: 15
// the friends window, 40 the farm, 39 the received gifts.
std::vector<std::string>& calls() {
    static std::vector<std::string> recorded;
    return recorded;
}

// The overrides replace the real screen reactions and do not call the base, so a test sees only
// that the screen was told, and in which order.
class RecordingFriends : public FriendLayer {
public:
    ENGINE_CREATE_FUNC(RecordingFriends)
    void STC_laodSendFriendBack() override { calls().push_back("15 send list"); }
    void sendPlayerSuccess() override { calls().push_back("15 sent"); }
};

class RecordingFarm : public CCFarm {
public:
    ENGINE_CREATE_FUNC(RecordingFarm)
    void STC_laodSendFriendBack() override { calls().push_back("40 send list"); }
};

class RecordingGifts : public FriendEnergyView {
public:
    ENGINE_CREATE_FUNC(RecordingGifts)
    void addScrollView() override { calls().push_back("39 rows"); }
    // Reads the points at the moment of the call, not after the answer is done. An entry such as
    // "39 taken 33" therefore also proves that the points were added before the view was told.
    void receiveSuccess() override {
        calls().push_back("39 taken " + std::to_string(IntegerPartOfPoints()));
    }
    void SetPopMessageView(const std::string& text) override { calls().push_back("39 bubble " + text); }
    // Property 5309 is a double. The cast drops the fraction, so std::to_string gives "33" and not
    // "33.000000".
    static int IntegerPartOfPoints() {
        return static_cast<int>(GeneralDataManage::GetIntance()->GetLordDataManagePointer()->GetPlayerProperty(5309));
    }
};

class GiftProtocol : public storage_testing::StorageProtocolTest {
protected:
    // The gift store is taken from the hub only after enter() has run. A fatal failure of the null
    // check here keeps the test body from running, so the tests use gifts without checking it
    // again.
    void SetUp() override {
        StorageProtocolTest::SetUp();
        enter();
        gifts = hub->GetFriendInteraction();
        ASSERT_NE(gifts, nullptr);
        calls().clear();
    }
    // The tag decides which screen an answer reaches, so a recording screen has to be shown under
    // the tag of the screen it stands for.
    static void show(engine::Node* screen, int tag) {
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 3, tag);
    }
    // Sets the lord's current action points (5309) and their cap (5215) together, so a test that
    // depends on the cap states both numbers.
    void points(double current, double cap) {
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5309, current);
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5215, cap);
    }
    double current() const { return hub->GetLordDataManagePointer()->GetPlayerProperty(5309); }
    // Writes one gift in the order the list answers use: id, send time, a number, then the amount
    // as a short. Answers 4102/52 and 4102/58 share this layout. Answer 4102/56 does not: it has
    // no number, so its tests write the fields themselves.
    static void gift(CommandMessage& m, int id, const char* time, int number, int amount) {
        m.WriteInt(id);
        m.WriteString(time);
        m.WriteInt(number);
        m.WriteShort(static_cast<short>(amount));
    }
    // Renders the waiting gifts as "id time amount" in the order the store keeps them, so a
    // comparison checks the order as well. The number that gift() writes between time and amount
    // is not shown.
    std::vector<std::string> waiting() const {
        std::vector<std::string> out;
        for (const Friendinteraction* g : gifts->GetReceiveFriendList())
            out.push_back(std::to_string(g->playID) + " " + g->giftTime + " " + std::to_string(g->amount));
        return out;
    }
    CFriendInteractionDataManage* gifts = nullptr;
};

TEST_F(GiftProtocol, RequestsCarryTheOwnIdAsTargetOnlyAndStartTheIndicator) {
    FriendInteractionNetManage* module = FriendInteractionNetManage::GetsharedInstance();
    struct Case {
        std::function<void()> send;
        const char* name;
        // Builds the expected body through bodyOf. The whole body is compared, so a missing, extra
        // or reordered field fails the case.
        BodyWriter body;
    } cases[] = {
        {[&] { module->CTS_RequestSendList(); }, "4102/49", [](CommandMessage&) {}},
        {[&] { module->CTS_RequestReceiveList(); }, "4102/51", [](CommandMessage&) {}},
        {[&] { module->CTS_SendFriend(77); }, "4102/53", [](CommandMessage& m) { m.WriteInt(77); }},
        {[&] { module->CTS_SendReceiveFriend(78, "t1"); }, "4102/55",
         [](CommandMessage& m) { m.WriteInt(78); m.WriteString("t1"); }},
        {[&] { module->CTS_SendReceiveAll(); }, "4102/57", [](CommandMessage&) {}},
    };
    for (const Case& c : cases) {
        testing_support::ShellRecorder::clear();
        // The indicator is stopped before each request. Without this, busy() could still be true
        // from the case before and would prove nothing about this one.
        CustomIndicator::sharedInstance()->StopRunning();
        c.send();
        const std::vector<SentCommand> sent = sentOf(4102);
        // Fatal on purpose: sent[0] is read right after it, which is valid only if a command was
        // recorded.
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].name(), c.name);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer)) << c.name;
        EXPECT_EQ(sent[0].body, bodyOf(c.body)) << c.name;
        EXPECT_TRUE(busy()) << c.name;
    }
}

// Each part of the store gets a value first, so the zeros and the empty list checked below can
// only come from the answer.
TEST_F(GiftProtocol, TheSendListReplacesEverythingAndTellsTheFriendsWindowAndTheFarm) {
    gifts->AddReceiveFriend(5, "t", 1, 1);
    gifts->SetNowReceiceLimit(3);
    gifts->SetMaxCount(10);
    gifts->SendActionSuccess(99);
    show(RecordingFriends::create(), kTagFriendLayer);
    show(RecordingFarm::create(), kTagCCFarm);
    startBusy();
    // The body is a count followed by that many friend ids: 3, then 11, 12 and 13.
    push(4102, 50, [](CommandMessage& m) {
        m.WriteInt(3);
        m.WriteInt(11);
        m.WriteInt(12);
        m.WriteInt(13);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(gifts->GetSendFriendList(), (std::vector<int>{11, 12, 13}));
    EXPECT_TRUE(gifts->GetReceiveFriendList().empty());
    EXPECT_EQ(gifts->GetNowReceiveLimit(), 0);
    EXPECT_EQ(gifts->GetMaxCount(), 0);
    // 11 is in the new list and gives false, while 99 is not in it and gives true. Do not read
    // SendEnergyAlready as "the id is in GetSendFriendList()".
    EXPECT_FALSE(gifts->SendEnergyAlready(11));
    EXPECT_TRUE(gifts->SendEnergyAlready(99));
    // The order counts too: the friends window is told before the farm.
    EXPECT_EQ(calls(), (std::vector<std::string>{"15 send list", "40 send list"}));
}

TEST_F(GiftProtocol, TheReceiveListKeepsEachGiftOnceAndRebuildsTheView) {
    show(RecordingGifts::create(), kTagFriendEnergyView);
    // Drops whatever the view recorded while it was created and put into the scene, so that only
    // calls caused by the answer are compared.
    calls().clear();
    // The body starts with the receipts left (3), the maximum (10) and the number of gifts (3). A
    // gift is known by its id and time together: the second "21 t1" is dropped and the first one's
    // amount of 1 stays, while "21 t2" counts as another gift.
    push(4102, 52, [](CommandMessage& m) {
        m.WriteInt(3);
        m.WriteInt(10);
        m.WriteInt(3);
        gift(m, 21, "t1", 7, 1);
        gift(m, 21, "t1", 8, 2);
        gift(m, 21, "t2", 9, 1);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(waiting(), (std::vector<std::string>{"21 t1 1", "21 t2 1"}));
    EXPECT_EQ(gifts->GetNowReceiveLimit(), 3);
    EXPECT_EQ(gifts->GetMaxCount(), 10);
    // One rebuild for the whole answer, not one for each gift.
    EXPECT_EQ(calls(), (std::vector<std::string>{"39 rows"}));

    calls().clear();
    // An answer with no gifts is still a full answer: it empties the list left by the first one,
    // takes over both numbers and rebuilds the view.
    push(4102, 52, [](CommandMessage& m) {
        m.WriteInt(2);
        m.WriteInt(8);
        m.WriteInt(0);
    });
    EXPECT_TRUE(gifts->GetReceiveFriendList().empty());
    EXPECT_EQ(gifts->GetNowReceiveLimit(), 2);
    EXPECT_EQ(gifts->GetMaxCount(), 8);
    EXPECT_EQ(calls(), (std::vector<std::string>{"39 rows"}));
}

TEST_F(GiftProtocol, AGiftSentMarksTheFriendAndTellsTheFriendsWindow) {
    show(RecordingFriends::create(), kTagFriendLayer);
    // The answer carries only the friend's id, with no success flag in front of it.
    push(4102, 54, [](CommandMessage& m) { m.WriteInt(31); });
    EXPECT_EQ(gifts->GetSendFriendList(), (std::vector<int>{31}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"15 sent"}));
}

TEST_F(GiftProtocol, TakingOneAddsItsPointsWithoutACapTest) {
    show(RecordingGifts::create(), kTagFriendEnergyView);
    calls().clear();
    gifts->SetNowReceiceLimit(3);
    gifts->AddReceiveFriend(21, "t1", 0, 5);
    gifts->AddReceiveFriend(22, "t1", 0, 2);
    // Two points below the cap, so a gift of 5 must go past it: 28 + 5 = 33, although the cap is
    // 30.
    points(28, 30);
    push(4102, 56, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(21);
        m.WriteString("t1");
        m.WriteShort(5);
    });
    EXPECT_EQ(current(), 33);
    EXPECT_EQ(waiting(), (std::vector<std::string>{"22 t1 2"}));
    EXPECT_EQ(gifts->GetNowReceiveLimit(), 2);
    // The view is told first, with the points already at 33, and the bubble follows.
    EXPECT_EQ(calls(), (std::vector<std::string>{"39 taken 33", "39 bubble 领取成功!"}));

    calls().clear();
    // A failed answer is a single zero byte. It must be handled without reading an id, time or
    // amount, and it changes neither points nor receipts; only the bubble is shown.
    push(4102, 56, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(current(), 33);
    EXPECT_EQ(gifts->GetNowReceiveLimit(), 2);
    EXPECT_EQ(calls(), (std::vector<std::string>{"39 bubble 领取失败!"}));

    // A gift the store does not hold still counts and still adds.
    calls().clear();
    push(4102, 56, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(40);
        m.WriteString("x");
        m.WriteShort(1);
    });
    // The amount comes from the answer, as the store has no such gift: 33 + 1 = 34, and the
    // receipts go from 2 to 1.
    EXPECT_EQ(current(), 34);
    EXPECT_EQ(gifts->GetNowReceiveLimit(), 1);
}

// Unlike taking one gift, each amount is tested against the cap by itself: 28 + 1 = 29 fits, 29 +
// 5 = 34 is over 30 and adds nothing, 29 + 1 = 30 fits because reaching the cap exactly is
// allowed.
TEST_F(GiftProtocol, TakingAllAddsEachGiftOnlyWithinTheCap) {
    show(RecordingGifts::create(), kTagFriendEnergyView);
    calls().clear();
    gifts->SetNowReceiceLimit(5);
    gifts->AddReceiveFriend(1, "a", 0, 1);
    gifts->AddReceiveFriend(2, "b", 0, 5);
    gifts->AddReceiveFriend(3, "c", 0, 1);
    gifts->AddReceiveFriend(4, "d", 0, 9);
    points(28, 30);
    push(4102, 58, [](CommandMessage& m) {
        m.WriteInt(3);
        gift(m, 1, "a", 0, 1);
        gift(m, 2, "b", 0, 5);
        gift(m, 3, "c", 0, 1);
    });
    EXPECT_EQ(current(), 30) << "29, the 5 skipped, 30";
    // The gift of 5 that added no points is gone from the list as well. Only gift 4, which the
    // answer does not name, still waits.
    EXPECT_EQ(waiting(), (std::vector<std::string>{"4 d 9"}));
    // The skipped gift uses up a receipt like the others: 5 - 3 = 2.
    EXPECT_EQ(gifts->GetNowReceiveLimit(), 2);
    EXPECT_EQ(calls(), (std::vector<std::string>{"39 bubble 领取成功!", "39 rows"}));
}

// A friend's two gifts are told apart by their send times: the answer that takes one (alone, or among those taken
// all at once) takes the gift it names and leaves his other one waiting, with the points of the gift named.
TEST_F(GiftProtocol, AnAnswerTakesTheGiftItNamesOfAFriendsTwo) {
    // The returned writer runs after this lambda has ended, so it captures time and amount by
    // value. The time stays a pointer, which holds because the cases pass string literals.
    const auto one = [](const char* time, int amount) {
        return [=](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteInt(21);
            m.WriteString(time);
            m.WriteShort(static_cast<short>(amount));
        };
    };
    const auto all = [](const char* time, int amount) {
        return [=](CommandMessage& m) {
            m.WriteInt(1);
            gift(m, 21, time, 0, amount);
        };
    };
    const struct {
        const char* what;
        unsigned short action;
        BodyWriter body;
        std::vector<std::string> left;
        // The points start at 10, so taking the gift of 5 gives 15 and the gift of 3 gives 13. A
        // mix-up of the two gifts would show here as well as in the list.
        int points;
    } cases[] = {
        {"one, the first", 56, one("t1", 5), {"22 t1 2", "21 t2 3"}, 15},
        {"one, the second", 56, one("t2", 3), {"21 t1 5", "22 t1 2"}, 13},
        {"all, the first", 58, all("t1", 5), {"22 t1 2", "21 t2 3"}, 15},
        {"all, the second", 58, all("t2", 3), {"21 t1 5", "22 t1 2"}, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case leaves two gifts behind, so the list is emptied before the same three are
        // added again.
        gifts->ClearReceiveFriendList();
        gifts->AddReceiveFriend(21, "t1", 0, 5);
        gifts->AddReceiveFriend(22, "t1", 0, 2);
        gifts->AddReceiveFriend(21, "t2", 0, 3);
        gifts->SetNowReceiceLimit(3);
        points(10, 30);
        push(4102, c.action, c.body);
        EXPECT_EQ(waiting(), c.left);
        EXPECT_EQ(static_cast<int>(current()), c.points);
        EXPECT_EQ(gifts->GetNowReceiveLimit(), 2);
    }
}

// Each gift taken counts one receipt off those left today, which stop at 0 however many the server says were taken.
TEST_F(GiftProtocol, TheReceiptsLeftStopAtZero) {
    const BodyWriter takeOne = [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(21);
        m.WriteString("t1");
        m.WriteShort(1);
    };
    const BodyWriter takeTwo = [](CommandMessage& m) {
        m.WriteInt(2);
        gift(m, 21, "t1", 0, 1);
        gift(m, 22, "t1", 0, 1);
    };
    const struct {
        const char* what;
        unsigned short action;
        // A reference to takeOne or takeTwo above, which live until the end of the test and so
        // outlast the table.
        const BodyWriter& body;
        int left;
        // The receipts left minus the gifts taken, but not below 0: 3 - 2 = 1, while 1 - 2 gives
        // 0.
        int expected;
    } cases[] = {
        {"one taken of two left", 56, takeOne, 2, 1},
        {"one taken of one left", 56, takeOne, 1, 0},
        {"one taken of none left", 56, takeOne, 0, 0},
        {"two taken of three left", 58, takeTwo, 3, 1},
        {"two taken of one left", 58, takeTwo, 1, 0},
        {"two taken of none left", 58, takeTwo, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gifts->ClearReceiveFriendList();
        gifts->AddReceiveFriend(21, "t1", 0, 1);
        gifts->AddReceiveFriend(22, "t1", 0, 1);
        gifts->SetNowReceiceLimit(c.left);
        points(0, 30);
        push(4102, c.action, c.body);
        // The gifts leave the list even when no receipts were left: answer 56 takes only friend
        // 21's gift, answer 58 takes both.
        EXPECT_TRUE(c.action == 56 ? waiting() == std::vector<std::string>{"22 t1 1"} : waiting().empty());
        EXPECT_EQ(gifts->GetNowReceiveLimit(), c.expected);
    }
}

// Every list answer is read whole before it is applied: a count past the bytes left, or gifts that end before the
// count does, change no list, number or action points, tell no screen but the received-gifts view (which shows its
// list again), and still stop the busy indicator.
TEST_F(GiftProtocol, ListsCutShortApplyNothing) {
    // After the count come six bytes: the whole id 7 and half of a second one. If ids were stored
    // while reading, 7 would show up in the send list.
    const auto ids = [](int announced) {
        return [=](CommandMessage& m) {
            m.WriteInt(announced);
            m.WriteInt(7);
            m.WriteShort(1);
        };
    };
    // With halfAGift the second gift breaks off after its id; without it, the body ends right
    // behind the first gift. The 1 written first differs from the 3 receipts set below, so taking
    // over the header too early would be noticed.
    const auto receivable = [](int announced, bool halfAGift) {
        return [=](CommandMessage& m) {
            m.WriteInt(1);
            m.WriteInt(10);
            m.WriteInt(announced);
            gift(m, 5, "t", 0, 2);
            if (halfAGift) m.WriteInt(6);
        };
    };
    // The complete gift is the very one the store holds. Applying it before the rest is read would
    // empty the list, raise the points from 1 to 3 and lower the receipts from 3 to 2.
    const auto taken = [](int announced, bool halfAGift) {
        return [=](CommandMessage& m) {
            m.WriteInt(announced);
            gift(m, 1, "a", 0, 2);
            if (halfAGift) m.WriteShort(3);
        };
    };
    const struct {
        const char* what;
        unsigned short action;
        BodyWriter body;
        // The calls expected from both recording screens together. The friends window is shown
        // too, so an empty list also means that it was not told.
        std::vector<std::string> told;
    } cases[] = {
        {"sent list past the bytes", 50, ids(2147483647), {}},
        {"sent list below zero", 50, ids(-1), {}},
        {"receivable past the bytes", 52, receivable(2147483647, false), {"39 rows"}},
        {"receivable second gift cut", 52, receivable(2, true), {"39 rows"}},
        {"receivable second gift missing", 52, receivable(2, false), {"39 rows"}},
        {"taken past the bytes", 58, taken(2147483647, false), {}},
        {"taken second gift cut", 58, taken(2, true), {}},
        {"taken second gift missing", 58, taken(2, false), {}},
    };
    show(RecordingFriends::create(), kTagFriendLayer);
    show(RecordingGifts::create(), kTagFriendEnergyView);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gifts->clearData();
        gifts->SendActionSuccess(99);
        gifts->AddReceiveFriend(1, "a", 0, 2);
        gifts->SetNowReceiceLimit(3);
        gifts->SetMaxCount(10);
        points(1, 30);
        // Calls and log are emptied for each case, so that a match cannot come from an earlier
        // one.
        calls().clear();
        log->clear();
        startBusy();
        push(4102, c.action, c.body);
        EXPECT_FALSE(busy());
        EXPECT_TRUE(log->contains("FriendInteractionNetManage: answer 4102/" + std::to_string(c.action) +
                                  " is cut short; nothing is applied"))
            << log->dump();
        EXPECT_EQ(gifts->GetSendFriendList(), (std::vector<int>{99}));
        EXPECT_EQ(waiting(), (std::vector<std::string>{"1 a 2"}));
        EXPECT_EQ(gifts->GetNowReceiveLimit(), 3);
        EXPECT_EQ(gifts->GetMaxCount(), 10);
        EXPECT_EQ(static_cast<int>(current()), 1) << "no points added";
        EXPECT_EQ(calls(), c.told);
    }
}

TEST_F(GiftProtocol, OtherActionsAndGroupsPassUntouched) {
    startBusy();
    push(4102, 2, [](CommandMessage& m) { m.WriteUByte(0); m.WriteUByte(7); });
    gifts->SendActionSuccess(1);
    // A count of 0 under action 50 would empty the send list if the group were not looked at. The
    // 1 that stays shows that 4103 is passed over.
    push(4103, 50, [](CommandMessage& m) { m.WriteInt(0); });
    EXPECT_EQ(gifts->GetSendFriendList(), (std::vector<int>{1}));
}

} // namespace
