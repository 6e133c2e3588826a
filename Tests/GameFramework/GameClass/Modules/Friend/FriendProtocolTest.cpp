// The friends store and its protocol (group 4102) against the real socket manager: the requests by their exact
// bytes, the answers with what they change in the store, the level order of the list, and the listeners told of
// the outcomes (the store's delegate and the friends and alliance windows under their tags).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendDataManageDelegate.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace {

using storage_testing::SentCommand;
using testing_support::bodyOf;
using testing_support::BodyWriter;

// Drives the friends store and its net module by recorded requests and pushed answers, then checks
// the lists and who was told. Outcomes travel two ways: through the store's single delegate slot,
// which a recorder occupies, and to windows placed under their tags, whose overrides write into
// one shared list. Both note a callback name with its code, where 0 stands for success, so
// comparing whole lists also shows missing, extra or reordered calls. Tests that need the windows
// call showWindows before pushing answers, because building the windows takes the delegate slot
// from the recorder. Profiles cached in the hub supply the levels by which friends are sorted.
class Recorder : public FriendDataManageDelegate {
public:
    void AddFriendBack(unsigned char r) override { calls.push_back("add " + std::to_string(r)); }
    void LoadFriendListBack(unsigned char r) override { calls.push_back("list " + std::to_string(r)); }
    void LoadNeighborsListBack(unsigned char r) override { calls.push_back("neighbours " + std::to_string(r)); }
    void DelFriendBack(unsigned char r) override { calls.push_back("del " + std::to_string(r)); }
    void ValidateFriendBack(unsigned char r) override { calls.push_back("validate " + std::to_string(r)); }
    std::vector<std::string> calls;
};

// A function-level static, because the windows are built by create() and get no reference to the
// test. It outlives each test, so SetUp has to empty it.
std::vector<std::string>& windowCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// Replaces the window's reactions with notes, so the real ones do not run. The prefix 15 marks
// this window where both windows receive the same outcome.
class RecordingFriendLayer : public FriendLayer {
public:
    ENGINE_CREATE_FUNC(RecordingFriendLayer)
    void STC_laodAddFriendBack(unsigned char r) override { windowCalls().push_back("15 add " + std::to_string(r)); }
    void STC_DeleteFrriendBack(unsigned char r) override { windowCalls().push_back("15 del " + std::to_string(r)); }
    void STC_loadNeighorBack(unsigned char r) override { windowCalls().push_back("15 neighbours " + std::to_string(r)); }
};

// Notes under 16 the neighbour outcome, the one these tests expect at both windows.
class RecordingAllianceLayer : public AllianceLayer {
public:
    ENGINE_CREATE_FUNC(RecordingAllianceLayer)
    void STC_loadNeighorBack(unsigned char r) override { windowCalls().push_back("16 neighbours " + std::to_string(r)); }
};

// Ties the store, the recorder and the packet helpers together. The recorder is a member of the
// fixture while the store comes from the hub, so the link between them has to be cut before the
// fixture goes away.
class FriendProtocol : public storage_testing::StorageProtocolTest {
protected:
    void SetUp() override {
        StorageProtocolTest::SetUp();
        enter();
        store = hub->GetPlayFriendDataPointer();
        // A failed assertion leaves SetUp early, but TearDown still runs, which is why TearDown
        // tests the pointer again.
        ASSERT_NE(store, nullptr);
        store->delegate = &recorder;
        windowCalls().clear();
        testing_support::ShellRecorder::clear();
    }
    void TearDown() override {
        // Takes the recorder out of the slot before it is destroyed. The comparison leaves a
        // listener alone that has since taken its place.
        if (store && store->delegate == &recorder) store->delegate = nullptr;
        StorageProtocolTest::TearDown();
    }
    // Caches a profile under the id. The third argument goes into rankNum, which decides between
    // friends of the same level.
    void cache(int id, int level, int second) {
        PlayerInfo info;
        info.playerID = id;
        info.level = level;
        info.rankNum = second;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    // Pushes a successful friend list answer: result 1, a two-byte count, then the ids. The count
    // is taken from the vector, so tests of a wrong count build their own body.
    void list(const std::vector<int>& ids) {
        push(4102, 2, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUShort(static_cast<unsigned short>(ids.size()));
            for (int id : ids)
                m.WriteInt(id);
        });
    }
    // Reads the ids in sorted order, as the store hands them out. One call covers up to 100
    // entries, enough for the short lists used here.
    std::vector<int> order() {
        std::vector<int> ids;
        for (const friendsort* entry : store->GetFriendList(0, 100))
            ids.push_back(entry->playID);
        return ids;
    }
    // The windows' own lists take the store's listener slot when they are built; the recorder takes it back.
    void showWindows() {
        // The windows must be in the scene under these tags for the answers to find them, so
        // creating them alone would not do.
        GeneralLayerManager::getInstance()->AddLayerToCurScene(RecordingFriendLayer::create(), 2, kTagFriendLayer);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(RecordingAllianceLayer::create(), 2,
                                                               kTagAllianceLayer);
        store->delegate = &recorder;
        // Drops whatever commands the building of the windows caused.
        testing_support::ShellRecorder::clear();
    }
    // Lists the profile ids asked for in the background: those in the current batch first, then
    // those still queued. ExistingInstance may give null, which counts as nothing asked for.
    static std::vector<int> profileQueue() {
        PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Background);
        if (!queue) return {};
        std::vector<int> ids = queue->GetBatch();
        ids.insert(ids.end(), queue->GetQueue().begin(), queue->GetQueue().end());
        return ids;
    }

    CFriendInfoDataManage* store = nullptr;
    Recorder recorder;
};

// The list request asks for the last 100 friends of the known total: 250 gives a start of 250 -
// 100 = 150, while totals of 100 and 0 both start at 0. Removing needs the id to be in the list,
// so 44 is added first and 45 sends nothing. The row with no neighbours known must run before the
// one that adds neighbour 3, since the rows share one store.
TEST_F(FriendProtocol, RequestsCarryTheOwnIdAsTargetAndFirstField) {
    struct Case {
        const char* what;
        std::function<void()> send;
        std::vector<std::string> names;
        BodyWriter body;
    } cases[] = {
        {"list with no total", [&] { store->SetFriendSize(0); store->InitFriendList(); }, {"4102/1"},
         [](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(0); m.WriteInt(100); }},
        {"list with a total of 100", [&] { store->SetFriendSize(100); store->InitFriendList(); }, {"4102/1"},
         [](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(0); m.WriteInt(100); }},
        {"list with a total of 250", [&] { store->SetFriendSize(250); store->InitFriendList(); }, {"4102/1"},
         [](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(150); m.WriteInt(100); }},
        {"add", [&] { EXPECT_EQ(store->RequestAddFriend(9), 1); }, {"4102/3"},
         [](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(9); }},
        {"remove a friend", [&] { store->AddFriend(44, 0, 0); EXPECT_EQ(store->RemoveFriend(44), 1); }, {"4102/7"},
         [](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(44); }},
        {"remove anyone else", [&] { EXPECT_EQ(store->RemoveFriend(45), 0); }, {}, {}},
        {"neighbours when none is known", [&] { store->InitNeighborsData(); }, {"4102/11"},
         [](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(20); }},
        {"neighbours when some are known", [&] { store->AddNeighbor(3); store->InitNeighborsData(); }, {}, {}},
        {"accept", [&] { EXPECT_EQ(store->ValidateFriend(5, true), 1); }, {"4102/15"},
         [](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(5); m.WriteUByte(1); }},
        {"refuse", [&] { store->ValidateFriend(5, false); }, {"4102/15"},
         [](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(5); m.WriteUByte(0); }},
        {"friend count", [] { FriendNetManage::GetsharedInstance()->GetFriendNum(); }, {"4102/27"},
         [](CommandMessage& m) { m.WriteInt(kPlayer); }},
        {"invite", [] { FriendNetManage::GetsharedInstance()->InviteFriendWithFB("x"); }, {"4102/23"},
         [](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteString("x"); }},
    };
    for (const Case& c : cases) {
        testing_support::ShellRecorder::clear();
        log->clear();
        c.send();
        // Limited to group 4102, so requests of other groups do not disturb the comparison of
        // names.
        const std::vector<SentCommand> sent = sentOf(4102);
        std::vector<std::string> names;
        for (const SentCommand& s : sent)
            names.push_back(s.name());
        EXPECT_EQ(names, c.names) << c.what;
        // Rows that expect no request have no body to compare, and a wrong number of requests has
        // already been reported by the comparison above.
        if (sent.size() != 1 || c.names.empty()) continue;
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer)) << c.what;
        EXPECT_EQ(sent[0].body, bodyOf(c.body)) << c.what;
    }
    store->SetFriendSize(250);
    // The table has already requested a list with a total of 250, so the log is emptied to make
    // the entry come from the next call.
    log->clear();
    store->InitFriendList();
    EXPECT_TRUE(log->contains("get friend list start:150 size:100")) << "the list request is logged";
}

TEST_F(FriendProtocol, AListAnswerRebuildsTheListsInLevelOrderAndAsksForUnknownProfiles) {
    // Two friends share level 12 and differ in the second value, 300 against 500, so both sort
    // rules are needed to place them.
    cache(71, 12, 300);
    cache(72, 12, 500);
    cache(73, 13, 0);
    // These three lists are filled so that the answer has something to empty: a successful friend
    // list resets them as well.
    store->AddQQFriend(90, 1, 1);
    store->AddNeighbor(91);
    store->AddEnemy(92, 1, 1);
    // Id 80 has no cached profile and 71 comes twice, which covers the request for missing
    // profiles and the removal of repeats.
    list({71, 72, 73, 80, 71});
    // 73 leads with level 13, then 72 with 500 goes before 71 with 300, and 80 comes last because
    // its level is unknown.
    EXPECT_EQ(order(), (std::vector<int>{73, 72, 71, 80})) << "level, then second value; a repeated id once";
    EXPECT_EQ(store->GetFriendInfo(72)->orderValue, 500);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"list 0"}));
    EXPECT_EQ(profileQueue(), (std::vector<int>{80})) << "only the uncached friend's profile is asked for";
    EXPECT_TRUE(store->GetQQFriendList().empty());
    EXPECT_EQ(store->GetNeighborNumber(), 0);
    EXPECT_EQ(store->GetEnemySize(), 0);

    // A cached profile's later level moves its entry.
    hub->GetPlayerInfoDataPointer()->GetPlayInfo(71)->level = 20;
    // No new answer arrived in between, so the order must be worked out from the cached profiles
    // when the list is read. With level 20, friend 71 passes 73.
    EXPECT_EQ(order(), (std::vector<int>{71, 73, 72, 80}));

    recorder.calls.clear();
    // Id 80 is still queued from the first answer, so the later check compares with this copy and
    // not with an empty queue.
    const std::vector<int> queued = profileQueue();
    list({});
    EXPECT_EQ(store->GetFriendSize(), 0);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"list 0"}));
    EXPECT_EQ(profileQueue(), queued) << "no profile is asked for";

    recorder.calls.clear();
    store->AddFriend(5, 0, 0);
    // Result 0 is a refusal and the next byte is its code. The 7 reaches the delegate, and the
    // friend added just before stays.
    push(4102, 2, [](CommandMessage& m) { m.WriteUByte(0); m.WriteUByte(7); });
    EXPECT_EQ(store->GetFriendSize(), 1) << "a failed answer keeps the list";
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"list 7"}));
    // The group is logged in hexadecimal: 4102 is 0x1006.
    EXPECT_TRUE(log->contains("Cmd:1006 Action:2 Back:7"));
}

// Only result 1 replaces the lists. Any other result is a failure whose code is passed on, as with
// 2 and 5. A code of 0 would read as success, so a zero or missing code is reported as 255
// instead.
TEST_F(FriendProtocol, AnyResultButSuccessKeepsTheListsAndReportsAFailure) {
    cache(30, 5, 0);
    cache(31, 4, 0);
    // The field others is one expected size for three lists: 1 when the answer must leave them
    // alone, 0 after the successful answer.
    struct Case {
        const char* what;
        BodyWriter body;
        std::vector<int> friends;
        std::size_t others; // platform friends, neighbours and enemies each
        const char* reported;
    } cases[] = {
        {"result 0, error 0",
         [](CommandMessage& m) {
             m.WriteUByte(0);
             m.WriteUByte(0);
         },
         {30, 31},
         1,
         "list 255"},
        {"result 0, no error byte", [](CommandMessage& m) { m.WriteUByte(0); }, {30, 31}, 1, "list 255"},
        {"result 2, error 5",
         [](CommandMessage& m) {
             m.WriteUByte(2);
             m.WriteUByte(5);
         },
         {30, 31},
         1,
         "list 5"},
        {"result 1",
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteUShort(1);
             m.WriteInt(60);
         },
         {60},
         0,
         "list 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The successful row would otherwise leave id 60 behind, and entries from an earlier row
        // would make the counts wrong.
        store->ClearData();
        store->AddFriend(30, 0, 0);
        store->AddFriend(31, 0, 0);
        store->AddQQFriend(90, 1, 1);
        store->AddNeighbor(91);
        store->AddEnemy(92, 1, 1);
        recorder.calls.clear();
        push(4102, 2, c.body);
        EXPECT_EQ(order(), c.friends);
        EXPECT_EQ(store->GetQQFriendList().size(), c.others);
        EXPECT_EQ(static_cast<std::size_t>(store->GetNeighborNumber()), c.others);
        EXPECT_EQ(static_cast<std::size_t>(store->GetEnemySize()), c.others);
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{c.reported}));
    }
}

// A friend or neighbour list is read whole before it is applied: one whose ids end before its count does changes
// no list, is logged and reports a failure (255) to the listeners, as a refusal without a code does.
TEST_F(FriendProtocol, ListsCutShortChangeNothingAndReportAFailure) {
    // Builds a body whose announced count may differ from the ids that follow. The values are
    // captured by copy because the returned writer runs after this call has ended.
    const auto ids = [](int announced, std::vector<int> sent) {
        return [=](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUShort(static_cast<unsigned short>(announced));
            for (int id : sent)
                m.WriteInt(id);
        };
    };
    // The first row claims 60000 ids and sends two, so the count must not be believed before the
    // bytes are there. The last row holds a single byte where the two-byte count belongs.
    const struct {
        const char* what;
        BodyWriter body;
    } cases[] = {
        {"a count past the bytes", ids(60000, {1, 2})},
        {"the last id missing", ids(3, {1, 2})},
        {"no id after the count", ids(2, {})},
        {"the count cut",
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteUByte(2);
         }},
    };
    showWindows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->ClearData();
        store->AddFriend(30, 0, 0);
        store->AddNeighbor(40);
        recorder.calls.clear();
        windowCalls().clear();
        log->clear();
        // Friend and neighbour answers share one layout, so the same bytes serve actions 2 and 12.
        push(4102, 2, c.body);
        push(4102, 12, c.body);
        EXPECT_EQ(order(), (std::vector<int>{30}));
        std::vector<int> neighbours;
        store->GetNeighborList(neighbours);
        EXPECT_EQ(neighbours, (std::vector<int>{40}));
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"list 255", "neighbours 255"}));
        // The windows hear of the neighbour failure alone; the failed friend list goes to the
        // delegate and to neither window.
        EXPECT_EQ(windowCalls(), (std::vector<std::string>{"15 neighbours 255", "16 neighbours 255"}));
        EXPECT_TRUE(log->contains("FriendNetModule: answer 4102/2 is cut short; nothing is applied"));
        EXPECT_TRUE(log->contains("FriendNetModule: answer 4102/12 is cut short; nothing is applied"));
    }
}

TEST_F(FriendProtocol, PagesWalkTheSortedList) {
    // Each id gets a level equal to itself, so the sorted list runs from 15 down to 1 and the
    // expected pages can be read off directly.
    for (int id = 1; id <= 15; ++id) {
        cache(id, id, 0);
        store->AddFriend(id, 0, 0);
    }
    // Offset 10 leaves five of the ten entries asked for, offset 20 lies past the end and gives
    // none, and -4 is treated as 0.
    struct Case {
        int offset, count;
        std::vector<int> ids;
    } cases[] = {
        {10, 10, {5, 4, 3, 2, 1}},
        {20, 10, {}},
        {0, 3, {15, 14, 13}},
        {-4, 2, {15, 14}},
    };
    for (const Case& c : cases) {
        std::vector<friendsort*> out;
        // The call returns 1 for the empty page too, so a caller has to look at the vector to see
        // that the list has ended.
        EXPECT_EQ(store->GetFriendList(c.offset, c.count, out), 1);
        std::vector<int> ids;
        for (const friendsort* entry : out)
            ids.push_back(entry->playID);
        EXPECT_EQ(ids, c.ids) << c.offset << " " << c.count;
    }
}

TEST_F(FriendProtocol, AddFriendOutcomesShowTheirTextAndTellTheListeners) {
    showWindows();
    // Sets the busy display, so that the check after the answer proves the answer took it away.
    startBusy();
    push(4102, 4, [](CommandMessage& m) { m.WriteUByte(1); });
    EXPECT_FALSE(busy());
    EXPECT_EQ(alertText(), "成功发送好友请求!");
    EXPECT_EQ(windowCalls(), (std::vector<std::string>{"15 add 0"}));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"add 0"}));

    // Codes without a text of their own, here 1, 2, 9, 11 and 13, share the general request to try
    // again.
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {3, "该玩家不存在!"},         {4, "不能添加自己为好友!"},       {5, "已达最大好友数!"},
        {6, "自己的ID不存在!"},       {7, "该玩家已是你的好友!"},       {8, "已经请求过,待对方验证!"},
        {10, "添加好友失败!"},        {12, "验证失败!"},                {1, "添加好友失败,请重试!"},
        {2, "添加好友失败,请重试!"},  {9, "添加好友失败,请重试!"},     {11, "添加好友失败,请重试!"},
        {13, "添加好友失败,请重试!"},
    };
    for (const Case& c : cases) {
        recorder.calls.clear();
        // Closes the alert of the row before, so the text read next belongs to this code.
        closeAlert();
        push(4102, 4, [&](CommandMessage& m) {
            m.WriteUByte(0);
            m.WriteUByte(static_cast<unsigned char>(c.code));
        });
        EXPECT_EQ(alertText(), c.text) << c.code;
        // The listener gets the code as it was received, even where several codes show the same
        // text.
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"add " + std::to_string(c.code)})) << c.code;
    }
}

TEST_F(FriendProtocol, DeleteNeighbourValidateAndCountAnswers) {
    showWindows();
    store->AddFriend(30, 0, 0);
    store->AddFriend(31, 0, 0);
    // The total is a number of its own, not the size of the list: it is 120 while two friends are
    // stored. A confirmed removal lowers it to 119.
    store->SetFriendSize(120);
    push(4102, 8, [](CommandMessage& m) { m.WriteUByte(1); m.WriteInt(30); });
    EXPECT_EQ(store->GetFriendInfo(30), nullptr);
    EXPECT_EQ(store->GetFriendTotal(), 119) << "the server's count loses the removed friend only";
    push(4102, 8, [](CommandMessage& m) { m.WriteUByte(0); m.WriteUByte(3); });
    EXPECT_EQ(store->GetFriendTotal(), 119) << "a failed removal keeps the count";
    // A success is passed on as 0 and a failure as its code, although the success byte in the
    // packet is 1.
    EXPECT_EQ(windowCalls(), (std::vector<std::string>{"15 del 0", "15 del 3"}));

    windowCalls().clear();
    push(4102, 12, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUShort(3);
        m.WriteInt(40);
        m.WriteInt(41);
        m.WriteInt(40);
    });
    std::vector<int> neighbours;
    store->GetNeighborList(neighbours);
    // Id 40 was sent twice and is kept once, at its first place, so three ids give two neighbours.
    EXPECT_EQ(neighbours, (std::vector<int>{40, 41}));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"neighbours 0"}));
    EXPECT_EQ(windowCalls(), (std::vector<std::string>{"15 neighbours 0", "16 neighbours 0"}));

    windowCalls().clear();
    // The last byte tells whether the request was accepted. With 0 the answer itself succeeded,
    // but no friend is added and no window is told.
    push(4102, 16, [](CommandMessage& m) { m.WriteUByte(1); m.WriteInt(50); m.WriteUByte(0); });
    EXPECT_EQ(store->GetFriendInfo(50), nullptr);
    EXPECT_TRUE(windowCalls().empty());
    push(4102, 16, [](CommandMessage& m) { m.WriteUByte(1); m.WriteInt(50); m.WriteUByte(1); });
    EXPECT_NE(store->GetFriendInfo(50), nullptr);
    // An accepted request reaches the friends window through its deletion callback, with the value
    // 1, and not through the one for adding.
    EXPECT_EQ(windowCalls(), (std::vector<std::string>{"15 del 1"}));

    push(4102, 28, [](CommandMessage& m) { m.WriteUByte(1); m.WriteInt(57); });
    // A count answer sets the total outright, so 119 becomes 57 whatever the list holds.
    EXPECT_EQ(store->GetFriendTotal(), 57);
}

// The bodies name friend 30 in the layout of a successful removal, and 8 is the removal action of
// group 4102. Taking one of these packets for a removal would therefore lose the friend.
TEST_F(FriendProtocol, OtherActionsAndGroupsChangeNothing) {
    store->AddFriend(30, 0, 0);
    for (unsigned short action : {50, 54, 58})
        push(4102, action, [](CommandMessage& m) { m.WriteUByte(1); m.WriteInt(30); m.WriteUByte(1); });
    push(4103, 8, [](CommandMessage& m) { m.WriteUByte(1); m.WriteInt(30); });
    EXPECT_NE(store->GetFriendInfo(30), nullptr);
    EXPECT_TRUE(recorder.calls.empty());
    // Both numbers are hexadecimal, so action 50 appears as 32.
    EXPECT_TRUE(log->contains("FriendNetModule 指令类型 cmd =1006 action = 32"));
}

// The lists of game friends and platform friends must not overlap. Id 8 is already a game friend
// and gives 0; id 9 is new and gives 1.
TEST_F(FriendProtocol, APlatformFriendWhoIsAGameFriendIsNotAdded) {
    store->AddFriend(8, 0, 0);
    EXPECT_EQ(store->AddQQFriend(8, 1, 1), 0);
    EXPECT_EQ(store->AddQQFriend(9, 1, 1), 1);
    // Stops here on another size, because the next line reads element 0.
    ASSERT_EQ(store->GetQQFriendList().size(), 1u);
    EXPECT_EQ(store->GetQQFriendList()[0]->playID, 9);
}

} // namespace
