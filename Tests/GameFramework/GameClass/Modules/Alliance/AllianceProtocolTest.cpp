// The alliance protocol (group 4108) behind the fake game server: every request's exact bytes, every answer's
// success and failure bodies as the cache sees them, the failure line, answers whose counts or lengths lie, and
// what empty and cut answers leave in the cache and tell its observers.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "Tests/GameFramework/GameClass/Modules/Alliance/AllianceFixture.h"

using namespace alliance_testing;
using testing_support::bodyOf;
using testing_support::sentCommands;

namespace {

using Bytes = std::vector<unsigned char>;

AllianceNetManage* N() {
    return AllianceNetManage::GetSharedInstance();
}
// Fetches the instance on each call. A test that destroys the cache and makes a new one gets the
// new one here, while the fixture's cache pointer has to be set again.
CAllianceInfoDataManage* C() {
    return CAllianceInfoDataManage::GetIntance();
}

// Low byte first, whatever the machine's own order: 800 (0x320) becomes 20 03 00 00, and 10
// becomes 0A 00 00 00.
Bytes le32(std::initializer_list<unsigned int> values) {
    Bytes bytes;
    for (unsigned int v : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    return bytes;
}

Bytes cat(Bytes a, const Bytes& b) {
    for (unsigned char byte : b)
        a.push_back(byte);
    return a;
}

// A string field as the wire carries it: its length counts the zero.
Bytes text(const std::string& s) {
    Bytes bytes;
    // Two length bytes, the low one first: "Iron" has 4 characters and gives 5, 0, the letters and
    // the closing 0. The second byte is used from a length of 256 on.
    bytes.push_back(static_cast<unsigned char>((s.size() + 1) & 0xff));
    bytes.push_back(static_cast<unsigned char>((s.size() + 1) >> 8));
    for (char ch : s)
        bytes.push_back(static_cast<unsigned char>(ch));
    bytes.push_back(0);
    return bytes;
}

// Adds two starting points to the session. seed gives an alliance and two other alliance ids and
// suits tests that look at a single answer; seedCached fills many more of the items the cache
// holds, so that an unwanted change to one of them shows.
class AllianceProtocol : public AllianceSession {
protected:
    // The own alliance 7 at level 3, invited by 8, applied to 9.
    void seed() {
        // 7, 8 and 9 differ so that a request's body tells which id it took. The invitation and
        // the application are set in the cache directly, and clearSent then drops whatever the
        // seeding itself sent.
        AllianceInfo info;
        info.mAID = kAID;
        info.mLevel = 3;
        cache->SetAInfo(info);
        cache->mInvitedAID = 8;
        cache->mAppliedAID = 9;
        clearSent();
    }
    void seedCached();
};

TEST_F(AllianceProtocol, EachRequestCarriesItsActionTheOwnIdAndItsExactBody) {
    seed();
    // Each row names the action expected on the wire, the call and the body. The rows share one
    // cache in this order and get no answers between them, so a request by itself must leave the
    // ids alone: the dismissal of 83 is followed by rows that still expect alliance 7, and 99
    // still expects 8 after 97 has accepted that invitation.
    const struct {
        unsigned int action;
        std::function<void()> send;
        Bytes body;
    } rows[] = {
        {1, []() { N()->GetAIDOfPlayer(600); }, le32({600})},
        {5, []() { N()->GetAPosOfPlayer(3, 4); }, le32({3, 4})},
        {7, []() { N()->GetAInfo(7); }, le32({7})},
        {9, []() { N()->GetARank(7); }, le32({7})},
        {11, []() { N()->GetARankList(1, 10); }, {1, 0, 0, 0, 0x0A, 0, 0, 0}},
        {13, []() { N()->GetAMembers(7); }, le32({7})},
        {15, []() { N()->GetAppListOfAlliance(7); }, le32({7})},
        {17, []() { N()->GetAppOfPlayer(kSelf); }, le32({kSelf})},
        {19, []() { N()->GetInviteListOfAlliance(7); }, le32({7})},
        {21, []() { N()->GetAIDInviteThePlayer(kSelf); }, le32({kSelf})},
        {23, []() { N()->GetAIDofAName("Iron"); }, {5, 0, 'I', 'r', 'o', 'n', 0}},
        {25, []() { N()->GetAMemberStateOfPlayer(kSelf, 7); }, le32({kSelf, 7})},
        {27, []() { N()->GetARankState(); }, {}},
        {29, []() { N()->GetAWarPointInof(7); }, le32({7})},
        {81, []() { C()->CreateAlliance("Iron"); }, cat(le32({kSelf}), text("Iron"))},
        {83, []() { C()->DismissAlliance(); }, le32({kSelf, 7})},
        {85, []() { C()->PresidentTransfer(600); }, le32({kSelf, 600, 7})},
        {87, []() { C()->ApointManager(600); }, le32({kSelf, 600, 7})},
        {89, []() { C()->RemoveManager(600); }, le32({kSelf, 600, 7})},
        {91, []() { C()->ApproveApp(600); }, le32({kSelf, 600, 7})},
        {93, []() { C()->RejectApp(600); }, le32({kSelf, 600, 7})},
        {95, []() { C()->RemoveMember(600); }, le32({kSelf, 600, 7})},
        {97, []() { C()->ApproveInvite(); }, le32({kSelf, 8})},
        {99, []() { C()->RejectInvite(); }, le32({kSelf, 8})},
        // The construction of the current level's row (level 3: 800).
        {101, []() { C()->UpgradeAlliance(); }, le32({kSelf, 7, 800})},
        {103, []() { C()->ModifyIntorduce("Hi"); }, cat(le32({kSelf, 7}), text("Hi"))},
        {105, []() { C()->ModifyNotice("News"); }, cat(le32({kSelf, 7}), text("News"))},
        {107, []() { C()->Contribute(200, 2); }, le32({kSelf, 7, 200, 2})},
        {109, []() { C()->ReceiveWelfare(); }, le32({kSelf, 7, 3})},
        {111, []() { C()->AppAlliance(12u); }, le32({kSelf, 12})},
        {113, []() { C()->CancelAppAlliance(); }, le32({kSelf, 9})},
        {115, []() { C()->InvitePlayer(600); }, le32({600, 7})},
        // The invited player's id first, although the alliance id is passed first.
        {117, []() { N()->AIDCancelInvitePID(7, 600); }, le32({600, 7})},
        {117, []() { C()->CancelInvite(600); }, le32({600, 7})},
        {119, []() { C()->WithdrawFromAlliance(); }, le32({kSelf, 7})},
        {121, []() { C()->ManagerResign(); }, le32({kSelf, 7})},
        {145, []() { C()->AppealToAlliance(); }, le32({kSelf, 7})},
        {147,
         []() {
             std::vector<ATroopDispatch> list;
             EXPECT_EQ(C()->GetAllianceTroopDispatch(list), 1);
         },
         le32({7})},
        {149, []() { C()->AllianceDrawLevel(3); }, le32({7, 3})},
    };
    for (const auto& row : rows) {
        testing_support::ShellRecorder::clear();
        row.send();
        const std::vector<SentCommand> commands = sentCommands();
        ASSERT_EQ(commands.size(), 1u) << row.action;
        EXPECT_EQ(commands[0].cmd, 4108u) << row.action;
        EXPECT_EQ(commands[0].action, row.action);
        EXPECT_EQ(commands[0].target, kSelf) << row.action;
        EXPECT_EQ(commands[0].body, row.body) << row.action;
    }
    testing_support::ShellRecorder::clear();
    // The std::string argument picks the overload that takes a name; the table's 12u picks the one
    // that takes an id and sends 111.
    EXPECT_EQ(cache->AppAlliance(std::string("Iron")), 0);
    EXPECT_TRUE(sentCommands().empty()) << "applying by name sends nothing";
    EXPECT_EQ(cache->UpdateMemberList(), 1);
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/13"});
}

TEST_F(AllianceProtocol, EveryCommandIsLoggedAndOnlyKnownActionsOfTheGroupChangeAnything) {
    seed();
    // Group 4110 with the action and body that would set the own id to 0 in group 4108: it is
    // logged (100e is 4110 in hex, 100c is 4108) and otherwise passed over. Actions 3 and 31 come
    // in the right group but are no known answers, so alliance 7 stays there as well.
    answer(2, withResult(1, u32s({kSelf, 0})), 4110);
    EXPECT_TRUE(log->contains("AllianceNetModule 指令类型 cmd =100e action = 2"));
    answer(3, withResult(1, u32s({kSelf, 0})));
    EXPECT_TRUE(log->contains("AllianceNetModule 指令类型 cmd =100c action = 3"));
    answer(31, withResult(1, u32s({kSelf, 0})));
    EXPECT_EQ(cache->mAID, kAID);
    EXPECT_TRUE(observer.data.empty());
    EXPECT_TRUE(sent().empty());
}

// Operation answers: each reports its code with the result and error bytes; a failure is logged.
TEST_F(AllianceProtocol, OperationAnswersReportTheirCodeWithResultAndErrorAndLogFailures) {
    seed();
    // The report code does not follow from the action by a simple rule (84 gives 21, 86 gives 2,
    // 112 gives 10), so the pairs are written out.
    const struct {
        unsigned short action;
        int code;
        int ids; // 2 or 3 numbers after the bytes; 0 for the bodies of their own
    } rows[] = {
        {82, 1, 0},   {84, 21, 0},  {86, 2, 3},   {88, 3, 3},   {90, 4, 3},   {92, 5, 3},   {94, 6, 3},   {96, 7, 3},
        {98, 8, 2},   {100, 9, 2},  {102, 16, 2}, {104, 17, 2}, {106, 18, 2}, {108, 19, 0}, {110, 20, 2}, {112, 10, 2},
        {114, 15, 2}, {116, 11, 2}, {118, 14, 2}, {120, 12, 2}, {122, 13, 2}, {146, 22, 2},
    };
    for (const auto& row : rows) {
        BodyWriter rest;
        // The alliance id sent is 99, not the own 7: the report must come whether or not the
        // answer is about the alliance held.
        if (row.ids == 3) rest = u32s({kSelf, 600, 99});
        if (row.ids == 2) rest = u32s({kSelf, 99});
        // Creation carries a name after the player's id, and 84 just that id; both get their
        // alliance id further down, on success alone, because a failure body ends without one.
        if (row.action == 82)
            rest = [](CommandMessage& m) {
                m.WriteUInt(kSelf);
                m.WriteString("Iron");
            };
        if (row.action == 84) rest = u32s({kSelf});
        if (row.action == 108) rest = u32s({kSelf, 99, 1000, 1});
        for (int result : {0, 1}) {
            observer.clear();
            log->clear();
            // A successful creation or dismissal changes the own alliance: keep alliance 7 for the next rows.
            BodyWriter body = result ? withResult(1,
                                                  [rest, row](CommandMessage& m) {
                                                      rest(m);
                                                      if (row.action == 82 || row.action == 84) m.WriteUInt(99);
                                                  })
                                     : failed(5, rest);
            answer(row.action, body);
            ASSERT_EQ(observer.operations.size(), 1u) << row.action << " result " << result;
            EXPECT_EQ(observer.operations[0], operationMap(row.code, result, result ? 0 : 5)) << row.action;
            // The line shows the action in lower-case hex, so 108 appears as 6c and 146 as 92.
            // Eight characters hold these two digits and the closing zero with room to spare.
            const std::string line = "Cmd:100c Action:" + [](int a) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "%x", a);
                return std::string(hex);
            }(row.action) + " Back:0,Error:5";
            EXPECT_EQ(log->contains(line), result == 0) << line;
            seed();
        }
    }
}

// Data answers: a success and a failure body each, judged by one request state (or value) of the cache and the
// data codes reported; a failure is logged with its error byte (none in answer 2).
TEST_F(AllianceProtocol, DataAnswersFillTheCacheOnSuccessAndLeaveItPendingOnFailure) {
    using Probe = std::function<int(CAllianceInfoDataManage*)>;
    // One row is one answer: how to bring the cache to the point of waiting, then for each outcome
    // the body, the data codes the observer hears and the number the probe reads. The request
    // states are 0 for not asked, 1 for waiting and 2 for known. After a failure most of them stay
    // at 1, so the item is not taken for known.
    const struct {
        unsigned short action;
        // Some rows set the state by hand; others call the getter, because the request also leaves
        // something in the cache, such as the range of places or the name asked for.
        std::function<void(CAllianceInfoDataManage*)> ask;
        BodyWriter success;
        std::vector<int> successCodes;
        int successProbe;
        BodyWriter failure;
        std::vector<int> failureCodes;
        int failureProbe;
        Probe probe;
        int loggedError;
    } rows[] = {
        {2,
         [](CAllianceInfoDataManage* c) { c->mAIDReqState = 1; },
         withResult(1, u32s({kSelf, kAID})),
         {},
         2,
         withResult(0, u32s({kSelf})),
         {},
         1,
         [](CAllianceInfoDataManage* c) { return c->mAIDReqState; },
         0},
        {6,
         [](CAllianceInfoDataManage*) {},
         withResult(1, u32s({1, 2, 3})),
         {},
         2,
         failed(5, u32s({1, 2})),
         {},
         2,
         [](CAllianceInfoDataManage* c) { return c->mAIDReqState; },
         5},
        {8,
         [](CAllianceInfoDataManage* c) { c->mInfo.mInfoReqState = 1; },
         recordBody(kAID, kSelf, "Iron", 1, 3, 5),
         {1},
         2,
         failed(5, u32s({kAID})),
         {},
         1,
         [](CAllianceInfoDataManage* c) { return c->mInfo.mInfoReqState; },
         5},
        {10,
         [](CAllianceInfoDataManage* c) { c->mInfo.mRankReqState = 1; },
         withResult(1, u32s({kAID, 4})),
         {1},
         2,
         failed(5, u32s({kAID})),
         {},
         1,
         [](CAllianceInfoDataManage* c) { return c->mInfo.mRankReqState; },
         5},
        {12,
         [](CAllianceInfoDataManage* c) {
             // Asks for places 1 and 2. The success reports no code yet, since the list brings
             // just alliance ids and the record of 21 has still to be fetched; the failure reports
             // 6 at once and leaves the first place at id 0, because there is nothing more to wait
             // for.
             std::vector<AllianceBasicInfo> list;
             c->GetARankList(1, 2, list);
         },
         rankListBody(1, 2, {21}),
         {},
         21,
         failed(5, u32s({1, 2, 0})),
         {6},
         0,
         [](CAllianceInfoDataManage* c) { return static_cast<int>(c->mRankList.at(0).mInfo.mAID); },
         5},
        {14,
         [](CAllianceInfoDataManage* c) { c->mInfo.mMembersReqState = 1; },
         membersBody(kAID, fivePeople()),
         {1},
         2,
         failed(5, u32s({kAID})),
         {},
         1,
         [](CAllianceInfoDataManage* c) { return c->mInfo.mMembersReqState; },
         5},
        {16,
         [](CAllianceInfoDataManage* c) { c->mAppListReqState = 1; },
         withResult(1, u32s({kAID, 1, 801})),
         {2},
         2,
         failed(5, u32s({kAID})),
         {},
         1,
         [](CAllianceInfoDataManage* c) { return c->mAppListReqState; },
         5},
        {18,
         [](CAllianceInfoDataManage* c) {
             AllianceBasicInfo info;
             c->GetAIDApped(info);
         },
         withResult(1, u32s({kSelf, 0})),
         {3},
         2,
         failed(5, u32s({kSelf})),
         {},
         1,
         [](CAllianceInfoDataManage* c) { return c->mAppliedReqState; },
         5},
        {20,
         [](CAllianceInfoDataManage* c) { c->mInviteListReqState = 1; },
         withResult(1, u32s({kAID, 1, 811})),
         {4},
         2,
         failed(5, u32s({kAID})),
         {},
         1,
         [](CAllianceInfoDataManage* c) { return c->mInviteListReqState; },
         5},
        {22,
         [](CAllianceInfoDataManage* c) {
             AllianceBasicInfo info;
             c->GetAIDInvited(info);
         },
         withResult(1, u32s({kSelf, 0})),
         {5},
         2,
         failed(5, u32s({kSelf})),
         {},
         1,
         [](CAllianceInfoDataManage* c) { return c->mInvitedReqState; },
         5},
        {24,
         [](CAllianceInfoDataManage* c) {
             // The lookup is the one row whose failure ends in state 3 and not in 1: a refused
             // name is finished rather than pending, and it is told with the same code 9 as a
             // success.
             unsigned int aid;
             c->GetAIDByNAme("Iron", aid);
         },
         withResult(1,
                    [](CommandMessage& m) {
                        m.WriteString("Iron");
                        m.WriteUInt(31);
                    }),
         {9},
         2,
         failed(5, [](CommandMessage& m) { m.WriteString("Iron"); }),
         {9},
         3,
         [](CAllianceInfoDataManage* c) { return c->mNameReqState; },
         5},
        {26,
         [](CAllianceInfoDataManage* c) { c->mMemberState.mReqState = 1; },
         withResult(1, u32s({kSelf, kAID, 30, 1})),
         {8},
         2,
         failed(5, u32s({kSelf, kAID})),
         {},
         1,
         [](CAllianceInfoDataManage* c) { return c->mMemberState.mReqState; },
         5},
        {28,
         [](CAllianceInfoDataManage* c) {
             ARankState state;
             c->GetARankState(state);
         },
         withResult(1, u32s({12})),
         {10},
         2,
         failed(5),
         {},
         1,
         [](CAllianceInfoDataManage* c) { return c->mRankState.mReqState; },
         5},
        {30,
         [](CAllianceInfoDataManage* c) {
             // Here the observer hears code 12 for both outcomes, so the code alone does not tell
             // them apart; the state does: 2 after a success, still 1 after a failure.
             AWarInfo war;
             c->GetAWarPointInof(war);
         },
         withResult(1, u32s({kAID, 1, 2, 3})),
         {12},
         2,
         failed(5, u32s({kAID})),
         {12},
         1,
         [](CAllianceInfoDataManage* c) { return c->mWarInfo.mReqState; },
         5},
    };
    for (const auto& row : rows) {
        for (bool success : {true, false}) {
            // A new instance for each outcome keeps one row's items from satisfying the next. The
            // fixture's pointer would otherwise still point to the destroyed one, so it is set
            // before seed uses it.
            CAllianceInfoDataManage::DestoryIntance();
            cache = CAllianceInfoDataManage::GetIntance();
            seed();
            // All three parts of the own record are made known first, so that in rows 8, 10 and 14
            // the ask sets just its own part back to waiting.
            cache->mInfo.mInfoReqState = cache->mInfo.mRankReqState = cache->mInfo.mMembersReqState = 2;
            row.ask(cache);
            cache->mDelegate = &observer;
            clearSent();
            answer(row.action, success ? row.success : row.failure);
            const char* outcome = success ? " success" : " failure";
            EXPECT_EQ(row.probe(cache), success ? row.successProbe : row.failureProbe) << row.action << outcome;
            EXPECT_EQ(observer.dataCodes(), success ? row.successCodes : row.failureCodes) << row.action << outcome;
            char line[64];
            std::snprintf(line, sizeof line, "Cmd:100c Action:%x Back:0,Error:%d", row.action, row.loggedError);
            EXPECT_EQ(log->contains(line), !success) << row.action << outcome;
        }
    }
}

TEST_F(AllianceProtocol, AFailedIdAnswerHasNoErrorByteAndCompletesAnotherPlayerAsWithoutAlliance) {
    AllianceBasicInfo info;
    EXPECT_EQ(cache->GetABasicInfoOfTDPlayer(600, info), 1);
    clearSent();
    // Result 0 followed at once by the player id.
    answer(2, withResult(0, u32s({600})));
    // Error:0 stands for the missing error byte. failed() would have put one between the result
    // and the id, and 600 would then be read one byte off; hence withResult with 0.
    EXPECT_TRUE(log->contains("Cmd:100c Action:2 Back:0,Error:0"));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{7});
    // 55 is a leftover that the second call has to overwrite with 0. The call now returns 0, not
    // 1, so the refused answer has completed player 600 as one without an alliance.
    info.mAID = 55;
    EXPECT_EQ(cache->GetABasicInfoOfTDPlayer(600, info), 0);
    EXPECT_EQ(info.mAID, 0u);
    EXPECT_EQ(cache->mAIDReqState, 0) << "the own id is untouched";
}

TEST_F(AllianceProtocol, AFailedRankListAnswerReadsThreeNumbersAndCompletesItsPositionsEmpty) {
    std::vector<AllianceBasicInfo> list;
    EXPECT_EQ(cache->GetARankList(1, 3, list), 1);
    answer(12, failed(4, [](CommandMessage& m) {
               m.WriteInt(1);
               m.WriteInt(3);
               // In a success the third number is the count of ids that follow; here 77 is
               // followed by nothing, so it has to be read and then left unused. Were it taken as
               // a count, the answer would overrun its body and be dropped as cut, and places 1 to
               // 3 would go on waiting.
               m.WriteInt(77);
           }));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{6});
    // Returning 0 with three blank places means the range is settled: the list's length comes from
    // places 1 to 3, not from ids in the answer.
    EXPECT_EQ(cache->GetARankList(1, 3, list), 0);
    ASSERT_EQ(list.size(), 3u);
    for (const AllianceBasicInfo& place : list)
        EXPECT_EQ(place.mAID, 0u);
}

TEST_F(AllianceProtocol, TheMemberAnswerPutsTheFirstListsToTheManagers) {
    seed();
    cache->mInfo.mMembersReqState = 1;
    // The ids are swapped against the usual people, 60x as managers and 70x as members, so that
    // the groups can come right through the order on the wire alone. The lists have different
    // lengths, 2 and 3, which would expose a mix-up of the two.
    People people;
    people.managers = {601, 602};
    people.members = {701, 702, 703};
    people.headCntr = 5;
    people.managerCntr = {61, 62};
    people.memberCntr = {71, 72, 73};
    people.headAcc = 50;
    people.managerAcc = {610, 620};
    people.memberAcc = {710, 720, 730};
    answer(14, membersBody(kAID, people));
    EXPECT_EQ(own().mManagerIDs, (std::vector<unsigned int>{601, 602}));
    EXPECT_EQ(own().mMemberIDs, (std::vector<unsigned int>{701, 702, 703}));
    EXPECT_EQ(own().mManagerCntr, (std::vector<int>{61, 62}));
    EXPECT_EQ(own().mMemberCntr, (std::vector<int>{71, 72, 73}));
    EXPECT_EQ(own().mManagerCntrAcc, (std::vector<int>{610, 620}));
    EXPECT_EQ(own().mMemberCntrAcc, (std::vector<int>{710, 720, 730}));
    EXPECT_EQ(own().mHeadCntr, 5);
    EXPECT_EQ(own().mHeadCntrAcc, 50);
    EXPECT_EQ(own().mMemberNum, 6);
}

TEST_F(AllianceProtocol, SupportRequestsHaveNoResultByteAndAlwaysSucceed) {
    seed();
    answer(148, [](CommandMessage& m) {
        // The body starts with a two-byte count. If a result byte were read first, it would take
        // the 2 of the count for itself and shift the rest by one byte.
        m.WriteUShort(2);
        m.WriteUInt(601);
        m.WriteString("Ann");
        m.WriteUByte(3);
        m.WriteUInt(602);
        m.WriteString("Bo");
        m.WriteUByte(0);
    });
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{11});
    std::vector<ATroopDispatch> list;
    ASSERT_EQ(cache->GetAllianceTroopDispatch(list), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].mPID, 601u);
    EXPECT_EQ(list[0].mName, "Ann");
    EXPECT_EQ(list[0].mFlag, 3);
    EXPECT_EQ(list[1].mName, "Bo");

    observer.clear();
    // A count of 0 is a full answer: it replaces the two requests held with an empty, known list
    // and is reported with 11 like the first one.
    answer(148, [](CommandMessage& m) { m.WriteUShort(0); });
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{11});
    ASSERT_EQ(cache->GetAllianceTroopDispatch(list), 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(AllianceProtocol, TheDrawAnswerGoesToTheLotteryNotTheCache) {
    CAllianceDraw* draw = CAllianceDraw::GetIntance();
    // The lottery is a shared instance that other tests may have used already, so the calls are
    // compared with the number found here and not with 1 and 2.
    const int before = draw->LastDrawBack().calls;
    answer(150, withResult(1, [](CommandMessage& m) {
               m.WriteInt(3);
               m.WriteInt(42);
               m.WriteInt(9);
           }));
    EXPECT_EQ(draw->LastDrawBack().calls, before + 1);
    EXPECT_TRUE(draw->LastDrawBack().success);
    EXPECT_EQ(draw->LastDrawBack().level, 3);
    EXPECT_EQ(draw->LastDrawBack().id, 42);
    EXPECT_EQ(draw->LastDrawBack().extra, 9);
    // After the failure level, id and extra are 0, not the 3, 42 and 9 of the draw before, so a
    // failed draw cannot be mistaken for a repeat of the earlier one.
    answer(150, failed(2));
    EXPECT_EQ(draw->LastDrawBack().calls, before + 2);
    EXPECT_FALSE(draw->LastDrawBack().success);
    EXPECT_EQ(draw->LastDrawBack().level, 0);
    EXPECT_EQ(draw->LastDrawBack().id, 0);
    EXPECT_EQ(draw->LastDrawBack().extra, 0);
    EXPECT_TRUE(observer.data.empty());
    EXPECT_TRUE(observer.operations.empty());
}

// The cache's items as texts, one per field, for comparing before and after an answer.
std::map<std::string, std::string> holdings(const CAllianceInfoDataManage& c) {
    // A test takes one such map before an answer and one after it and hands both to changesFrom.
    // An item of the cache that has no entry here can change unnoticed, so a new one needs its
    // own. The support requests and the other players enter by their number, not their contents.
    auto ids = [](const std::vector<unsigned int>& list) {
        std::string text;
        for (unsigned int id : list)
            text += std::to_string(id) + " ";
        return text;
    };
    auto values = [](const std::vector<int>& list) {
        std::string text;
        for (int v : list)
            text += std::to_string(v) + " ";
        return text;
    };
    // An entry has two request states, one for its record and one for its rank, written as 2/1 and
    // the like; a change in either shows up even if the name and the ids stay the same.
    auto basic = [](const InnerAllianceBasicInfo& e) {
        return std::to_string(e.mInfo.mAID) + " rank " + std::to_string(e.mInfo.mRank) + " " + e.mInfo.mName +
               " states " + std::to_string(e.mInfoReqState) + "/" + std::to_string(e.mRankReqState);
    };
    const AllianceInfo& own = c.mInfo.mInfo;
    std::map<std::string, std::string> fields{
        {"own id", std::to_string(c.mAID) + " state " + std::to_string(c.mAIDReqState)},
        {"own record", std::to_string(own.mAID) + " level " + std::to_string(own.mLevel) + " " + own.mName +
                           " members " + std::to_string(own.mMemberNum) + ": " + ids(own.mManagerIDs) + "/ " +
                           ids(own.mMemberIDs) + "intro " + own.mIntroduction + " states " +
                           std::to_string(c.mInfo.mInfoReqState) + "/" + std::to_string(c.mInfo.mRankReqState) + "/" +
                           std::to_string(c.mInfo.mMembersReqState)},
        {"own values", "head " + std::to_string(own.mHeadPID) + " " + std::to_string(own.mHeadCntr) + "/" +
                           std::to_string(own.mHeadCntrAcc) + " managers " + values(own.mManagerCntr) + "/ " +
                           values(own.mManagerCntrAcc) + "members " + values(own.mMemberCntr) + "/ " +
                           values(own.mMemberCntrAcc) + "notice " + own.mNotice + " construction " +
                           std::to_string(own.mConstruction) + " rank " + std::to_string(own.mRank)},
        {"rank range", std::to_string(c.mRankFirst) + ".." + std::to_string(c.mRankLast)},
        {"invited",
         std::to_string(c.mInvitedAID) + " state " + std::to_string(c.mInvitedReqState) + ", " + basic(c.mInvitedInfo)},
        {"applied",
         std::to_string(c.mAppliedAID) + " state " + std::to_string(c.mAppliedReqState) + ", " + basic(c.mAppliedInfo)},
        {"applications", ids(c.mAppList) + "state " + std::to_string(c.mAppListReqState)},
        {"invitations", ids(c.mInviteList) + "state " + std::to_string(c.mInviteListReqState)},
        {"member state", std::to_string(c.mMemberState.mState.mCntr) + "/" +
                             std::to_string(c.mMemberState.mState.mWelfareState) + " state " +
                             std::to_string(c.mMemberState.mReqState)},
        {"name lookup", c.mText + " " + std::to_string(c.mNameAID) + " state " + std::to_string(c.mNameReqState)},
        {"rank state",
         std::to_string(c.mRankState.mState.mAllianceNum) + " state " + std::to_string(c.mRankState.mReqState)},
        {"support requests",
         std::to_string(c.mTroopDispatch.size()) + " state " + std::to_string(c.mTroopDispatchReqState)},
        {"war record", std::to_string(c.mWarInfo.mInfo.mWarPoint) + " state " + std::to_string(c.mWarInfo.mReqState)},
        {"others", std::to_string(c.mTDPlayers.size())},
    };
    std::string ranks;
    for (const InnerAllianceBasicInfo& entry : c.mRankList)
        ranks += "[" + basic(entry) + "]";
    fields["rank list"] = ranks;
    return fields;
}

// The fields that differ from `before`, with what they hold now.
std::map<std::string, std::string> changesFrom(const std::map<std::string, std::string>& before,
                                               const std::map<std::string, std::string>& now) {
    std::map<std::string, std::string> changed;
    // Both maps come from holdings and have the same keys, which at() relies on: it throws for a
    // key that is not there. An empty result means that nothing compared has changed.
    for (const auto& [field, text] : now)
        if (before.at(field) != text) changed[field] = text;
    return changed;
}

// What the observers heard: "data n", "operation n result error", "push n".
std::vector<std::string> heardBy(const Recorder& observer, const Recorder& notified) {
    // Grouped by kind, not by time: data first, then operations, then pushes. The list shows what
    // was told, but not in which order the kinds came.
    std::vector<std::string> heard;
    for (const AllianceMessageMap& map : observer.data)
        heard.push_back("data " + std::to_string(map.at(AllianceDataTypeKey)));
    for (const AllianceMessageMap& map : observer.operations)
        heard.push_back("operation " + std::to_string(map.at(AllianceOperationTypeKey)) + " " +
                        std::to_string(map.at(AllianceOperationRetCodeKey)) + " " +
                        std::to_string(map.at(AllianceOperationErrorCodeKey)));
    for (const AllianceMessageMap& map : notified.pushes)
        heard.push_back("push " + std::to_string(map.at(AllianceServerTypeKey)));
    return heard;
}

// A cached own alliance with its lists, standing, war record and support requests, the invitation and the
// application known, and a rank list and a name lookup waiting for their answers.
void AllianceProtocol::seedCached() {
    // Called again for each row and body within one test, so it starts from InitData and then sets
    // the name lookup and the war record itself. The order counts: a reset placed later could wipe
    // the values set here.
    cache->InitData();
    cache->mText = "Iron";
    cache->mNameReqState = 1;
    cache->mWarInfo = InnerAWarInfoState();
    AllianceInfo info;
    info.mAID = kAID;
    info.mLevel = 3;
    info.mName = "Iron";
    info.mManagerIDs = {701};
    info.mManagerCntr = {1};
    info.mManagerCntrAcc = {1};
    info.mMemberIDs = {601};
    info.mMemberCntr = {2};
    info.mMemberCntrAcc = {2};
    info.mMemberNum = 3;
    cache->SetAInfo(info);
    cache->mInvitedAID = 8;
    cache->mAppliedAID = 9;
    cache->mAppList = {600};
    cache->mAppListReqState = 2;
    cache->mInviteList = {602};
    cache->mInviteListReqState = 2;
    cache->mMemberState.mState.mCntr = 30;
    cache->mMemberState.mReqState = 2;
    cache->mRankState.mState.mAllianceNum = 12;
    cache->mRankState.mReqState = 2;
    cache->mWarInfo.mInfo.mWarPoint = 5;
    cache->mWarInfo.mReqState = 2;
    cache->mTroopDispatch.resize(1);
    cache->mTroopDispatchReqState = 2;
    std::vector<AllianceBasicInfo> ranks;
    // Leaves places 1 and 2 waiting, so that a rank answer finds something it could fill; the
    // request this sends is dropped by clearSent.
    cache->GetARankList(1, 2, ranks);
    clearSent();
}

bool indicatorRunning() {
    return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator();
}

std::string cutLine(unsigned short action) {
    return "AllianceNetModule: 4108/" + std::to_string(action) + " cut short; nothing of it is applied";
}

// A list whose count announces more than the body holds, or whose records run past it, cuts the answer: nothing of
// it is kept (not even the records read whole), no one hears of it, and the wait ends.
TEST_F(AllianceProtocol, ListsThatOverrunTheBodyCutTheAnswerAndApplyNothing) {
    // The largest int: a reader that made room for that many four-byte ids before checking the
    // body would ask for about 8 GB. The count therefore has to be held against the bytes left
    // before room is made for it.
    constexpr int huge = INT_MAX;
    const struct {
        const char* what;
        unsigned short action;
        BodyWriter body;
        bool countTooLarge; // the count alone tells the list does not fit
    } rows[] = {
        {"applications of a huge count", 16, withResult(1, u32s({kAID, static_cast<unsigned int>(huge), 601, 602})),
         true},
        {"invitations of a huge count", 20, withResult(1, u32s({kAID, static_cast<unsigned int>(huge)})), true},
        {"ordinary members of a huge count after two managers", 14,
         withResult(1, u32s({kAID, 0, 0, 2, 601, 602, static_cast<unsigned int>(huge), 701})), true},
        {"two managers announced, one sent: the lists after it run past the body", 14,
         withResult(1, u32s({kAID, 0, 0, 2, 701, 0, 0, 0, 0, 0, 0, 0})), false},
        {"rank places of a huge count", 12,
         withResult(1,
                    [](CommandMessage& m) {
                        m.WriteInt(1);
                        m.WriteInt(2);
                        m.WriteInt(huge);
                        m.WriteUInt(21);
                    }),
         true},
        {"support requests of count 65535", 148,
         [](CommandMessage& m) {
             m.WriteUShort(65535);
             m.WriteUInt(601);
             m.WriteString("Ann");
             m.WriteUByte(1);
             m.WriteUInt(602);
         },
         true},
        {"the second support request cut inside its name", 148,
         [](CommandMessage& m) {
             // The count of 2 is believable, so the cut shows up in the second record: its name
             // announces 10 bytes and 2 follow. Ann's record was complete by then and still must
             // not be kept, so records cannot go into the cache one by one as they are read.
             m.WriteUShort(2);
             m.WriteUInt(601);
             m.WriteString("Ann");
             m.WriteUByte(1);
             m.WriteUInt(602);
             m.WriteUShort(10);
             m.WriteUByte('B');
             m.WriteUByte('o');
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        seedCached();
        // The lists are put back to waiting so that a wrongly accepted answer would move them to 2
        // and show up. The picture to compare with is taken after this, or the setup itself would
        // count as a change.
        cache->mAppListReqState = cache->mInviteListReqState = cache->mInfo.mMembersReqState = 1;
        cache->mTroopDispatchReqState = 0;
        const auto before = holdings(*cache);
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        answer(row.action, row.body);
        EXPECT_EQ(changesFrom(before, holdings(*cache)), (std::map<std::string, std::string>{}));
        EXPECT_TRUE(heardBy(observer, notified).empty());
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(log->contains(cutLine(row.action)));
        // Rows whose count alone gives them away log this text as well; the others meet the end of
        // the body while reading on, and must not log it.
        EXPECT_EQ(log->contains(" entries announced, "), row.countTooLarge);
        EXPECT_FALSE(indicatorRunning());
    }
}

// Whole answers with odd lists keep their effect: a count of 0 or less is an empty list, and a rank range wider
// than one request is held to 11 positions.
TEST_F(AllianceProtocol, CountsOfZeroOrLessAreEmptyListsAndWideRankRangesAreHeld) {
    seedCached();
    cache->mAppListReqState = 1;
    // -1 goes out as FF FF FF FF and is read back as a signed count. The 600 seeded before is gone
    // afterwards, and state 2 with code 2 shows a completed list, not a cut answer.
    answer(16, withResult(1, u32s({kAID, static_cast<unsigned int>(-1)})));
    EXPECT_EQ(cache->mAppListReqState, 2);
    EXPECT_TRUE(cache->mAppList.empty());
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{2});

    cache->ClearARankList();
    std::vector<AllianceBasicInfo> list;
    EXPECT_EQ(cache->GetARankList(1, 2, list), 1);
    clearSent();
    answer(12, withResult(1, [](CommandMessage& m) {
               m.WriteInt(1);
               // The answer claims places 1 to 2147483647 with a single id. Held to 11, the range
               // becomes 1 to 11; without the limit the list would be sized by the claimed range.
               // 21 takes the first place and its record is asked for with 4108/7.
               m.WriteInt(INT_MAX);
               m.WriteInt(1);
               m.WriteUInt(21);
           }));
    EXPECT_EQ(cache->mRankList.size(), 11u);
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/7"});
    EXPECT_EQ(cache->mRankList[0].mInfo.mAID, 21u);
    EXPECT_TRUE(log->contains("held to 11 positions"));
}

// Every answer and push cut short (empty, the byte 1 alone, the byte 0 alone) leaves the cache as it was and asks
// nothing. An answer to a request still ends the wait as a refusal does: the busy indicator stops, an operation's
// observer hears it refused with result 0 and error 0, the lottery hears a failed draw; a cut data answer or push
// tells no one.
TEST_F(AllianceProtocol, EmptyAndTruncatedAnswersChangeNothingAndEndTheWait) {
    // The bodies are nothing at all, a success that ends after its result byte, and a failure that
    // ends before its error byte or id. For a push or for 148, which have no result byte, the
    // single byte is just the start of a longer number.
    enum Body { Empty, One, Zero };
    const char* const bodyNames[] = {"empty", "the byte 1 alone", "the byte 0 alone"};
    // The operation code of each operation answer.
    const std::map<unsigned short, int> operations{
        {82, 1},   {84, 21},  {86, 2},   {88, 3},   {90, 4},   {92, 5},   {94, 6},   {96, 7},
        {98, 8},   {100, 9},  {102, 16}, {104, 17}, {106, 18}, {108, 19}, {110, 20}, {112, 10},
        {114, 15}, {116, 11}, {118, 14}, {120, 12}, {122, 13}, {146, 22},
    };
    // The data answers and the draw; the operation answers and the pushes are added below. An
    // action that ends up outside this set must log no cut line.
    std::set<unsigned short> handled{2, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 148, 150};
    for (const auto& [action, code] : operations)
        handled.insert(action);
    std::vector<unsigned short> actions;
    // Answers have even numbers, so the loop takes the even ones from 2 to 150, known or not. The
    // pushes 48 to 53 are of both kinds: 48, 50 and 52 are already in, so the next loop adds just
    // 49, 51 and 53.
    for (unsigned short action = 2; action <= 150; action += 2)
        actions.push_back(action);
    for (unsigned short push = 48; push <= 53; ++push) {
        handled.insert(push);
        if (push % 2) actions.push_back(push);
    }
    for (unsigned short action : actions) {
        const bool push = action >= 48 && action <= 53;
        const bool awaited = handled.count(action) && !push;
        for (Body body : {Empty, One, Zero}) {
            SCOPED_TRACE(std::to_string(action) + ", " + bodyNames[body]);
            seedCached();
            const auto before = holdings(*cache);
            // Kept as a copy, so that it still holds the old number of calls when the lottery has
            // recorded a new outcome.
            const CAllianceDraw::DrawOutcome draw = CAllianceDraw::GetIntance()->LastDrawBack();
            // For a push or an unknown action no wait is expected to end, so the indicator is
            // stopped beforehand and the last check holds for them too.
            if (awaited)
                CustomIndicator::sharedInstance()->StartRunningWithoutText();
            else
                CustomIndicator::sharedInstance()->StopRunning();
            if (body == Empty)
                answer(action);
            else
                answer(action, withResult(body == One ? 1 : 0));

            std::vector<std::string> heard = heardBy(observer, notified);
            const CAllianceDraw::DrawOutcome& drawn = CAllianceDraw::GetIntance()->LastDrawBack();
            if (drawn.calls != draw.calls)
                heard.push_back("draw " + std::to_string(drawn.success) + " " + std::to_string(drawn.level) + " " +
                                std::to_string(drawn.id));
            std::vector<std::string> expectedHeard;
            // An operation answer still gives its code with result 0 and error 0, so whoever waits
            // for it is released: for 86 the text is "operation 2 0 0". The other actions expect
            // silence, apart from the draw below.
            if (operations.count(action))
                expectedHeard.push_back("operation " + std::to_string(operations.at(action)) + " 0 0");
            if (action == 150) expectedHeard.push_back("draw 0 0 0");
            EXPECT_EQ(changesFrom(before, holdings(*cache)), (std::map<std::string, std::string>{}));
            EXPECT_EQ(heard, expectedHeard);
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(log->contains(cutLine(action)), handled.count(action) == 1);
            EXPECT_FALSE(log->contains("Back:")) << "a cut answer is no refusal";
            EXPECT_FALSE(indicatorRunning());
        }
    }
}

} // namespace
