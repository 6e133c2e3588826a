// The wheel of fortune's protocol (group 4123) and its model: the three requests byte for byte with the indicator
// each starts, the list only while none is held, the list, spin and renewal answers with what they move in the
// stores (keys of fate, gold, the won prize at delivery), lists cut short, spins that name no prize, the deliveries
// handed to the open screen every 0.5 s, held while none is open and ended with the module.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

namespace {

using testing_support::bodyOf;
using testing_support::BodyWriter;

// Goods id of the keys of fate, which a spin takes from the storage.
constexpr int kKey = 24124;

struct Prize {
    int id, count, won, position;
};

// Sixteen prizes of goods 20102 under positions 0 to 15, the listed positions won.
std::vector<Prize> ring(const std::vector<int>& won = {}) {
    // The count is the position plus one, so a prize can be recognised by its count: position 1
    // holds 2 pieces.
    std::vector<Prize> prizes;
    for (int i = 0; i < 16; ++i) {
        bool isWon = false;
        for (int w : won)
            isWon = isWon || w == i;
        prizes.push_back({20102, i + 1, isWon ? 1 : 0, i});
    }
    return prizes;
}

// The part that list and renewal answers share, with defaults that the tests compare against. A
// negative announced value means the true number of prizes; another value lets the count disagree
// with the entries sent.
struct ListBlock {
    int cooldown = 600;
    int count = 7;
    std::vector<Prize> prizes = ring();
    int announced = -1;
    int freeKeys = 2;
};

// The order here is the wire order: cool-down, count, number of prizes, the prizes, free keys. A
// prize takes 4 + 4 + 1 + 4 = 13 bytes.
void writeBlock(CommandMessage& m, const ListBlock& b) {
    m.WriteInt(b.cooldown);
    m.WriteInt(b.count);
    m.WriteShort(static_cast<short>(b.announced < 0 ? static_cast<int>(b.prizes.size()) : b.announced));
    for (const Prize& p : b.prizes) {
        m.WriteInt(p.id);
        m.WriteInt(p.count);
        m.WriteByte(static_cast<char>(p.won));
        m.WriteInt(p.position);
    }
    m.WriteInt(b.freeKeys);
}

BodyWriter listAnswer(const ListBlock& b, int result = 0, bool withCountdown = true, int countdown = 3600) {
    // The block is captured by copy, so the writer stays usable after a temporary ListBlock has
    // gone.
    return [=](CommandMessage& m) {
        m.WriteByte(static_cast<char>(result));
        // An answer with an error ends after its result byte; the spin and renewal writers do the
        // same.
        if (result != 0) return;
        writeBlock(m, b);
        // The countdown behind the block is optional in a list answer.
        if (withCountdown) m.WriteInt(countdown);
    };
}

BodyWriter spinAnswer(int id, int count, int index, int keysUsed, int freeKeys, int result = 0) {
    return [=](CommandMessage& m) {
        m.WriteByte(static_cast<char>(result));
        if (result != 0) return;
        // The fixed 9 is the new count, which a test reads back through getCount(). The keys used
        // and the free keys left come last.
        for (int v : {id, count, index, 9, 0, keysUsed, freeKeys})
            m.WriteInt(v);
    };
}

BodyWriter renewAnswer(const ListBlock& b, int spent, int countdown, int result = 0) {
    return [=](CommandMessage& m) {
        m.WriteByte(static_cast<char>(result));
        if (result != 0) return;
        writeBlock(m, b);
        // The gold spent stands before the countdown, so in a renewal the countdown is not the
        // first value behind the block.
        m.WriteInt(spent);
        m.WriteInt(countdown);
    };
}

// Records the deliveries as text.
class RecordingScreen : public RouletteRewardDelegate {
public:
    // The calls are kept as words in one list, so a test can compare which deliveries came and
    // also in what order.
    void setBoRefresh(bool refresh) override { calls.push_back(refresh ? "refresh on" : "refresh off"); }
    void showRewardList() override { calls.push_back("list"); }
    void showReward() override { calls.push_back("reward"); }
    void updataFreeTimes() override { calls.push_back("free"); }
    void showMessage(int code) override { calls.push_back("message " + std::to_string(code)); }
    std::vector<std::string> calls;
};

class RouletteProtocol : public city_testing::CityProtocolTest {
protected:
    // Ends with the check that entering the city leaves the wheel's module unregistered, which the
    // request test relies on when it expects exactly one registration.
    void SetUp() override {
        CityProtocolTest::SetUp();
        enter();
        storage = hub->GetPlayStorageDataPointer();
        data = RouletteRewardDataManage::GetInstance();
        module = RouletteRewardNetModule::GetsharedInstance();
        EXPECT_EQ(registrations(), 0) << "the city scene does not register the wheel";
    }
    // The delegate is a static pointer to this fixture's screen. It is cleared before the base
    // tear-down so that no later delivery reaches a destroyed object.
    void TearDown() override {
        RouletteRewardDataManage::m_delegate = nullptr;
        CityProtocolTest::TearDown();
    }
    void handle(unsigned short action, const BodyWriter& write = {}) {
        // The command is built, turned into its bytes and read back, so the handler gets it as it
        // would from the socket. It is passed straight to the module, which works without
        // registration.
        CommandMessage built(4123);
        built.PutAction(action);
        if (write) write(built);
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        module->cmdHandle(received.get());
    }
    int registrations() const {
        int n = 0;
        // Counts the entries instead of searching for one, so a double registration would show as
        // 2.
        for (CmdHandleDelegate* listed : SocketManage::Instance()->getDelegates())
            n += listed == module ? 1 : 0;
        return n;
    }
    // Opening the screen is just setting the delegate; until then deliveries have nowhere to go.
    void open() { RouletteRewardDataManage::m_delegate = &screen; }
    // One delivery period of the model (and the frame that ends it).
    void waitDelivery() { driver->runFor(0.5 + 1.0 / 30); }
    // Feeds an accepted list and checks that the model now counts as holding one. The list's
    // delivery is still waiting afterwards, so tests that look at later calls wait for it and
    // clear them.
    void holdList(const ListBlock& b = ListBlock{}) {
        handle(2, listAnswer(b));
        ASSERT_FALSE(RouletteRewardDataManage::m_RouletteRewardDataIsNull);
    }

    CStorageDataManage* storage = nullptr;
    RouletteRewardDataManage* data = nullptr;
    RouletteRewardNetModule* module = nullptr;
    RecordingScreen screen;
};

// Kinds 1, 2 and 3 become actions 1, 3 and 5. A kind that sends nothing must not start the
// indicator either, as no answer would come to stop it.
TEST_F(RouletteProtocol, RequestsAreEmptyAndTheListIsAskedOnlyWhileNoneIsHeld) {
    const struct {
        const char* what;
        int kind;
        bool listHeld;
        int action; // 0: nothing sent
    } cases[] = {
        {"list", 1, false, 1},   {"list while one is held", 1, true, 0},  {"spin", 2, true, 3},
        {"renewal", 3, true, 5}, {"renewal without a list", 3, false, 5}, {"another kind", 4, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is set by hand, so a row can claim a held list without one being received.
        RouletteRewardDataManage::m_RouletteRewardDataIsNull = !c.listHeld;
        // Stops the indicator and clears the sent commands left by the row before.
        CustomIndicator::sharedInstance()->StopRunning();
        testing_support::ShellRecorder::clear();
        data->sendCTS(c.kind);
        // Sending registers the module, and the later rows show that repeated sends do not add it
        // again.
        EXPECT_EQ(registrations(), 1) << "registered once";
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        if (c.action == 0) {
            EXPECT_TRUE(sent.empty());
            EXPECT_FALSE(busy());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].cmd, 4123u);
        EXPECT_EQ(sent[0].action, static_cast<unsigned>(c.action));
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        EXPECT_TRUE(sent[0].body.empty());
        EXPECT_TRUE(busy());
    }
}

TEST_F(RouletteProtocol, AListIsStoredAndReachesTheScreenWithinHalfASecond) {
    open();
    startBusy();
    ListBlock b;
    // A cool-down of 0 is what turns the screen's refresh on. The second half of the test uses 30
    // and gets it off.
    b.cooldown = 0;
    b.prizes = ring({2});
    // A prize with id 0 is kept like any other; only its count of 500 is checked here.
    b.prizes[5] = {0, 500, 0, 5};
    handle(2, listAnswer(b, 0, true, 3600));
    EXPECT_EQ(data->getCooldownTime(), 0);
    EXPECT_EQ(data->getCount(), 7);
    EXPECT_EQ(data->getDailyKey(), 2);
    EXPECT_EQ(data->getRefreshTime(), 3600);
    EXPECT_EQ(data->getRewardList()->count(), 16u);
    EXPECT_TRUE(data->getReward(2)->getIsWin());
    EXPECT_FALSE(data->getReward(3)->getIsWin());
    EXPECT_EQ(data->getReward(5)->getRewardCount(), 500);
    // Positions run from 0 to 15, so 16 gives null.
    EXPECT_EQ(data->getReward(16), nullptr);
    EXPECT_FALSE(RouletteRewardDataManage::m_RouletteRewardDataIsNull);
    // Handling only stores the list and notes a waiting delivery. The screen hears of it from the
    // periodic step.
    EXPECT_TRUE(screen.calls.empty()) << "handed over by the model's own step";
    waitDelivery();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"refresh on", "list"}));
    EXPECT_FALSE(busy());

    // While a list counts as held a second one is ignored, so the flag is set back first.
    RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
    b.cooldown = 30;
    handle(2, listAnswer(b, 0, false));
    // The earlier 3600 must not survive an answer without a countdown.
    EXPECT_EQ(data->getRefreshTime(), 0) << "no countdown after the block";
    screen.calls.clear();
    waitDelivery();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"refresh off", "list"}));
}

// The model goes with the net module, and its deliveries with it: a list still waiting for its delivery is never
// handed over once the module is destroyed, whether the model is freed then or still held by someone else.
TEST_F(RouletteProtocol, NoDeliveryOutlivesTheDestroyedModule) {
    for (const bool heldElsewhere : {false, true}) {
        SCOPED_TRACE(heldElsewhere ? "the model held elsewhere" : "the model freed");
        open();
        screen.calls.clear();
        RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
        // Both singletons are fetched again because the pass before has destroyed them.
        module = RouletteRewardNetModule::GetsharedInstance();
        data = RouletteRewardDataManage::GetInstance();
        holdList();
        ASSERT_EQ(data->getType(), 1) << "a delivery waiting";
        RouletteRewardDataManage* held = heldElsewhere ? data : nullptr;
        // Keeping the model alive shows that its periodic step is really ended with the module,
        // and does not merely disappear because the object was freed.
        if (held) held->retain();
        RouletteRewardNetModule::DestroyInstance();
        // The fixture's pointers would dangle from here on, so they are emptied.
        module = nullptr;
        data = nullptr;
        // Two full periods pass, so a delivery that was only late would be seen as well.
        waitDelivery();
        waitDelivery();
        EXPECT_TRUE(screen.calls.empty());
        if (held) held->release();
    }
}

TEST_F(RouletteProtocol, AnotherResultOrAListAlreadyHeldIsIgnored) {
    open();
    ListBlock first;
    // One free key here against two in the answers below, so an answer applied by mistake would
    // change the number.
    first.freeKeys = 1;
    holdList(first);
    waitDelivery();
    screen.calls.clear();
    // The first answer is a good list that comes while one is held, the second an error. Both are
    // ignored, and the indicator keeps running.
    for (const BodyWriter& answer : {listAnswer(ListBlock{}), listAnswer(ListBlock{}, 1)}) {
        startBusy();
        handle(2, answer);
        waitDelivery();
        EXPECT_EQ(data->getDailyKey(), 1);
        EXPECT_TRUE(screen.calls.empty());
        EXPECT_TRUE(busy()) << "left to its own time-out";
    }
    // With no list held an error must not mark one as received, or the list would not be asked for
    // again.
    RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
    handle(2, listAnswer(ListBlock{}, 1));
    EXPECT_TRUE(RouletteRewardDataManage::m_RouletteRewardDataIsNull);
}

// Entries stop where the bytes end; a list short of its count is a cut answer and leaves the held list.
TEST_F(RouletteProtocol, EntriesStopWhereTheBytesEnd) {
    // These sixteen prizes have to survive each of the broken answers below.
    ListBlock held;
    held.prizes = ring();
    holdList(held);
    const struct {
        const char* what;
        BodyWriter body;
        const char* logged;
    } cases[] = {
        {"more announced than sent",
         [](CommandMessage& m) {
             m.WriteByte(0);
             ListBlock b;
             b.prizes = {{20102, 1, 0, 0}, {20103, 2, 0, 1}};
             // 300 are announced and two sent. The free keys behind them are 4 bytes, too few for
             // a 13-byte prize, so reading stops after 2.
             b.announced = 300;
             writeBlock(m, b);
         },
         "RouletteRewardNetModule answer 4123/2 cut short after 2 of 300 prizes"},
        {"an entry cut in half",
         [](CommandMessage& m) {
             m.WriteByte(0);
             m.WriteInt(10);
             m.WriteInt(0);
             m.WriteShort(2);
             for (int v : {20102, 1})
                 m.WriteInt(v);
             m.WriteByte(0);
             m.WriteInt(4);
             // The second prize has only its id, so the log counts one whole prize.
             m.WriteInt(20103);
         },
         "RouletteRewardNetModule answer 4123/2 cut short after 1 of 2 prizes"},
        {"a negative count",
         [](CommandMessage& m) {
             m.WriteByte(0);
             ListBlock b;
             // Becomes -1 when written as a 16-bit number. A plain -1 here would mean "use the
             // true count".
             b.announced = 0xffff;
             writeBlock(m, b);
         },
         "RouletteRewardNetModule answer 4123/2 cut short after 0 of -1 prizes"},
        {"no count at all", [](CommandMessage& m) { m.WriteByte(0); },
         "RouletteRewardNetModule answer 4123/2 cut short; not applied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the answer would be ignored as a second list before its length was looked
        // at.
        RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
        // The rows log similar lines, so the log is emptied to make each message belong to its own
        // row.
        log->clear();
        handle(2, c.body);
        EXPECT_EQ(data->getRewardList()->count(), 16u);
        EXPECT_EQ(data->getReward(1)->getRewardCount(), 2) << "the held list";
        EXPECT_TRUE(log->contains(c.logged));
        EXPECT_TRUE(RouletteRewardDataManage::m_RouletteRewardDataIsNull);
    }
}

// The fields of a list or renewal answer, to be cut after any of them.
struct Field {
    int width; // 1, 2 or 4 bytes
    int value;
};

// Lists the fields in the order writeBlock sends them, behind a result of 0. Sixteen prizes give 4
// + 64 + 1 = 69 fields before the tail.
std::vector<Field> answerFields(const ListBlock& b, const std::vector<int>& tail) {
    std::vector<Field> fields = {{1, 0}, {4, b.cooldown}, {4, b.count}, {2, static_cast<int>(b.prizes.size())}};
    for (const Prize& p : b.prizes)
        for (Field f : {Field{4, p.id}, Field{4, p.count}, Field{1, p.won}, Field{4, p.position}})
            fields.push_back(f);
    fields.push_back({4, b.freeKeys});
    for (int v : tail)
        fields.push_back({4, v});
    return fields;
}

// The fields are taken by value because they are shortened to the first n; the writer keeps its
// own copy.
BodyWriter firstFields(std::vector<Field> fields, std::size_t n) {
    fields.resize(n);
    return [fields](CommandMessage& m) {
        for (const Field& f : fields) {
            if (f.width == 1) m.WriteByte(static_cast<char>(f.value));
            if (f.width == 2) m.WriteShort(static_cast<short>(f.value));
            if (f.width == 4) m.WriteInt(f.value);
        }
    };
}

// A list or renewal answer cut after any of its fields stores nothing: the wheel keeps its list, countdowns and
// keys, no gold is paid, nothing is delivered; the cut is logged and the busy indicator stops.
TEST_F(RouletteProtocol, AnAnswerCutAfterAnyFieldChangesNothing) {
    open();
    holdList();
    waitDelivery();
    screen.calls.clear();
    set(5006, 100);
    // Cool-down, count, free keys and prize ids all differ from the held list, so a single field
    // stored too early would be noticed.
    ListBlock renewed;
    renewed.cooldown = 30;
    renewed.count = 9;
    renewed.freeKeys = 5;
    for (Prize& p : renewed.prizes)
        p.id = 21601;
    const struct {
        unsigned short action;
        std::vector<Field> fields;
        // A list is whole without its countdown, at 69 fields, though the tail holds one. A
        // renewal needs both tail values, 71 fields. Cutting goes up to one field less than this.
        std::size_t whole; // fields of the shortest whole answer
    } answers[] = {
        {2, answerFields(renewed, {120}), answerFields(renewed, {}).size()},
        {6, answerFields(renewed, {30, 120}), answerFields(renewed, {30, 120}).size()},
    };
    for (const auto& a : answers) {
        // Starts at 0, a body without even a result byte.
        for (std::size_t n = 0; n < a.whole; ++n) {
            SCOPED_TRACE(testing::Message() << a.action << " after " << n << " fields");
            RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
            startBusy();
            log->clear();
            handle(a.action, firstFields(a.fields, n));
            EXPECT_EQ(data->getCooldownTime(), 600);
            EXPECT_EQ(data->getCount(), 7);
            EXPECT_EQ(data->getDailyKey(), 2);
            EXPECT_EQ(data->getRefreshTime(), 3600);
            ASSERT_EQ(data->getRewardList()->count(), 16u);
            EXPECT_EQ(data->getReward(0)->getRewardID(), 20102);
            EXPECT_DOUBLE_EQ(get(5006), 100);
            // Type 0 means that no delivery is waiting.
            EXPECT_EQ(data->getType(), 0);
            EXPECT_TRUE(RouletteRewardDataManage::m_RouletteRewardDataIsNull);
            EXPECT_TRUE(
                log->contains("RouletteRewardNetModule answer 4123/" + std::to_string(a.action) + " cut short"));
            EXPECT_FALSE(busy());
        }
    }
    waitDelivery();
    EXPECT_TRUE(screen.calls.empty());

    // The same answers whole still apply.
    handle(6, firstFields(answers[1].fields, answers[1].whole));
    EXPECT_EQ(data->getReward(0)->getRewardID(), 21601);
    EXPECT_EQ(data->getDailyKey(), 5);
    EXPECT_EQ(data->getRefreshTime(), 120);
    // 100 minus the 30 of the renewal's tail.
    EXPECT_DOUBLE_EQ(get(5006), 70);
    // Only the first 69 fields are sent, so the 120 at the end is left out and the countdown
    // becomes 0.
    handle(2, firstFields(answers[0].fields, answers[0].whole));
    EXPECT_EQ(data->getRefreshTime(), 0) << "no countdown after the block";
    EXPECT_FALSE(RouletteRewardDataManage::m_RouletteRewardDataIsNull);
}

// What a spin costs is decided by the free keys held before the answer. With 0 free, the two keys
// used leave 5 - 2 = 3 in storage. With 2 free, the one used was a free key and the storage stays
// at 5.
TEST_F(RouletteProtocol, ASpinTakesKeysOfFateOnlyWhenNoFreeKeyPaid) {
    storage->AddGood(kKey, 5);
    const struct {
        const char* what;
        int dailyKey, keysUsed, newFree, keysLeft;
    } cases[] = {
        {"paid with keys", 0, 2, 0, 3},
        {"paid with a free key", 2, 1, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the storage to exactly five keys whatever the row before has left.
        storage->UseGood(kKey, storage->GetGoodCount(kKey));
        storage->AddGood(kKey, 5);
        RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
        ListBlock b;
        b.freeKeys = c.dailyKey;
        b.prizes = ring({2});
        holdList(b);
        handle(4, spinAnswer(20102, 3, 5, c.keysUsed, c.newFree));
        EXPECT_EQ(storage->GetGoodCount(kKey), c.keysLeft);
        EXPECT_EQ(data->getDailyKey(), c.newFree);
        EXPECT_EQ(data->getIndex(), 5);
        EXPECT_EQ(data->getCount(), 9);
        // The won position is marked when the answer is handled, before the screen shows it.
        EXPECT_TRUE(data->getReward(5)->getIsWin());
        EXPECT_TRUE(data->getReward(2)->getIsWin()) << "the list's own mark stays";
        // Type 3 is a spin waiting for its delivery, where type 1 is a list.
        EXPECT_EQ(data->getType(), 3);
    }
}

TEST_F(RouletteProtocol, AWonPrizeIsGrantedOnceAtDeliveryAndWaitsForAScreen) {
    holdList();
    // Drops the waiting delivery of the list, so the screen's calls below come from the spin
    // alone.
    data->setType(0);
    const int before = storage->GetEquipCount();
    // Equipment 6101 with a count of 4, to show that the count does not multiply the piece.
    handle(4, spinAnswer(6101, 4, 3, 0, 1));
    waitDelivery();
    waitDelivery();
    EXPECT_EQ(storage->GetEquipCount(), before) << "nothing before a screen takes it";
    // The prize stays in the model as long as no screen has taken it.
    EXPECT_NE(data->getReward(), nullptr);
    open();
    waitDelivery();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"reward", "free"}));
    EXPECT_EQ(storage->GetEquipCount(), before + 1) << "one piece whatever the count";
    // The stored prize is emptied at delivery, which is why the next period grants nothing more.
    EXPECT_EQ(data->getReward(), nullptr);
    waitDelivery();
    EXPECT_EQ(storage->GetEquipCount(), before + 1);

    handle(4, spinAnswer(20102, 4, 4, 0, 0));
    waitDelivery();
    EXPECT_EQ(storage->GetGoodCount(20102), 4) << "other goods by their count";
    set(5005, 0);
    // A prize with id 0 is money: its count of 250 goes to the silver.
    handle(4, spinAnswer(0, 250, 6, 0, 0));
    waitDelivery();
    EXPECT_DOUBLE_EQ(get(5005), 250) << "silver";
}

// A spin reports results 2 and 3 and a renewal result 1. Other errors reach no one, and the
// indicator is left running.
TEST_F(RouletteProtocol, ErrorsReachTheScreenAsMessages) {
    open();
    holdList();
    waitDelivery();
    const struct {
        unsigned short action;
        int result;
        const char* delivered; // "" when ignored
    } cases[] = {
        {4, 3, "message 3"}, {4, 2, "message 2"}, {4, 1, ""}, {6, 1, "message 1"}, {6, 2, ""},
    };
    for (const auto& c : cases) {
        // Names the row in a failure as action and result: 43 is action 4 with result 3.
        SCOPED_TRACE(c.action * 10 + c.result);
        screen.calls.clear();
        startBusy();
        handle(c.action, [&](CommandMessage& m) { m.WriteByte(static_cast<char>(c.result)); });
        waitDelivery();
        if (*c.delivered) {
            EXPECT_EQ(screen.calls, (std::vector<std::string>{c.delivered}));
            EXPECT_FALSE(busy());
        } else {
            EXPECT_TRUE(screen.calls.empty());
            EXPECT_TRUE(busy());
        }
    }
}

TEST_F(RouletteProtocol, ASpinThatNamesNoPrizeIsDropped) {
    open();
    ListBlock b;
    // Leaves positions 0 to 14, so 15 is a place on the wheel without a prize.
    b.prizes.pop_back();
    holdList(b);
    waitDelivery();
    storage->AddGood(kKey, 5);
    // An empty place, one past the wheel and a negative index. Each must be dropped before keys
    // are taken or a delivery is noted, yet the indicator stops because the spin is over.
    for (int index : {15, 16, -1}) {
        SCOPED_TRACE(index);
        screen.calls.clear();
        startBusy();
        handle(4, spinAnswer(20102, 1, index, 1, 2));
        EXPECT_FALSE(busy());
        waitDelivery();
        EXPECT_TRUE(screen.calls.empty());
        EXPECT_EQ(storage->GetGoodCount(kKey), 5);
        EXPECT_EQ(data->getDailyKey(), 2);
    }
    EXPECT_TRUE(log->contains("RouletteRewardNetModule spin answer names no prize at 16; dropped"));
    startBusy();
    // Ends after the index, three of the seven values a spin has. Position 3 does exist, so only
    // the missing rest keeps it from being marked as won.
    handle(4, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteInt(20102);
        m.WriteInt(1);
        m.WriteInt(3);
    });
    EXPECT_FALSE(busy()) << "cut short";
    EXPECT_FALSE(data->getReward(3)->getIsWin());
}

TEST_F(RouletteProtocol, ARenewalReplacesTheListAndPaysItsGold) {
    open();
    holdList(ListBlock{});
    waitDelivery();
    screen.calls.clear();
    set(5006, 100);
    ListBlock renewed;
    renewed.prizes = ring();
    // A different id at position 0 tells the new list from the old one.
    renewed.prizes[0] = {21601, 1, 0, 0};
    renewed.freeKeys = 0;
    // The renewal is accepted although a list is held, unlike a list answer.
    handle(6, renewAnswer(renewed, 30, 120));
    EXPECT_EQ(data->getReward(0)->getRewardID(), 21601);
    EXPECT_EQ(data->getRefreshTime(), 120);
    EXPECT_EQ(data->getDailyKey(), 0);
    EXPECT_DOUBLE_EQ(get(5006), 70);
    waitDelivery();
    // A renewal delivers the list alone, without the refresh call that comes before a first list.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"list"}));
}

} // namespace
