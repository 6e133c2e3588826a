// The alliance protocol (group 4108) behind the fake game server: every request's exact bytes, every answer's
// success and failure bodies as the cache sees them, the failure line, and answers whose counts or lengths lie.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "Tests/GameFramework/GameClass/Modules/Alliance/AllianceFixture.h"

using namespace alliance_testing;
using testing_support::bodyOf;
using testing_support::sentCommands;

namespace {

using Bytes = std::vector<unsigned char>;

AllianceNetManage* N() {
    return AllianceNetManage::GetSharedInstance();
}
CAllianceInfoDataManage* C() {
    return CAllianceInfoDataManage::GetIntance();
}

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
    bytes.push_back(static_cast<unsigned char>((s.size() + 1) & 0xff));
    bytes.push_back(static_cast<unsigned char>((s.size() + 1) >> 8));
    for (char ch : s)
        bytes.push_back(static_cast<unsigned char>(ch));
    bytes.push_back(0);
    return bytes;
}

class AllianceProtocol : public AllianceSession {
protected:
    // The own alliance 7 at level 3, invited by 8, applied to 9.
    void seed() {
        AllianceInfo info;
        info.mAID = kAID;
        info.mLevel = 3;
        cache->SetAInfo(info);
        cache->mInvitedAID = 8;
        cache->mAppliedAID = 9;
        clearSent();
    }
};

TEST_F(AllianceProtocol, EachRequestCarriesItsActionTheOwnIdAndItsExactBody) {
    seed();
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
    EXPECT_EQ(cache->AppAlliance(std::string("Iron")), 0);
    EXPECT_TRUE(sentCommands().empty()) << "applying by name sends nothing";
    EXPECT_EQ(cache->UpdateMemberList(), 1);
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/13"});
}

TEST_F(AllianceProtocol, EveryCommandIsLoggedAndOnlyKnownActionsOfTheGroupChangeAnything) {
    seed();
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
        if (row.ids == 3) rest = u32s({kSelf, 600, 99});
        if (row.ids == 2) rest = u32s({kSelf, 99});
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
    const struct {
        unsigned short action;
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
            CAllianceInfoDataManage::DestoryIntance();
            cache = CAllianceInfoDataManage::GetIntance();
            seed();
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
    EXPECT_TRUE(log->contains("Cmd:100c Action:2 Back:0,Error:0"));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{7});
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
               m.WriteInt(77);
           }));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{6});
    EXPECT_EQ(cache->GetARankList(1, 3, list), 0);
    ASSERT_EQ(list.size(), 3u);
    for (const AllianceBasicInfo& place : list)
        EXPECT_EQ(place.mAID, 0u);
}

TEST_F(AllianceProtocol, TheMemberAnswerPutsTheFirstListsToTheManagers) {
    seed();
    cache->mInfo.mMembersReqState = 1;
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
    answer(148, [](CommandMessage& m) { m.WriteUShort(0); });
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{11});
    ASSERT_EQ(cache->GetAllianceTroopDispatch(list), 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(AllianceProtocol, TheDrawAnswerGoesToTheLotteryNotTheCache) {
    CAllianceDraw* draw = CAllianceDraw::GetIntance();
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
    answer(150, failed(2));
    EXPECT_EQ(draw->LastDrawBack().calls, before + 2);
    EXPECT_FALSE(draw->LastDrawBack().success);
    EXPECT_EQ(draw->LastDrawBack().level, 0);
    EXPECT_EQ(draw->LastDrawBack().id, 0);
    EXPECT_EQ(draw->LastDrawBack().extra, 0);
    EXPECT_TRUE(observer.data.empty());
    EXPECT_TRUE(observer.operations.empty());
}

// Counts past the bytes left stop the list where the body ends: no spin, no -1 ids.
TEST_F(AllianceProtocol, ListCountsBeyondTheBodyStopWhereTheBodyEnds) {
    seed();
    cache->mAppListReqState = 1;
    cache->mInviteListReqState = 1;
    const int huge = INT_MAX;
    answer(16, withResult(1, [huge](CommandMessage& m) {
               m.WriteUInt(kAID);
               m.WriteInt(huge);
               m.WriteUInt(601);
               m.WriteUInt(602);
           }));
    EXPECT_EQ(cache->mAppList, (std::vector<unsigned int>{601, 602}));
    EXPECT_TRUE(log->contains("cut to 2"));
    answer(20, withResult(1, [huge](CommandMessage& m) {
               m.WriteUInt(kAID);
               m.WriteInt(huge);
           }));
    EXPECT_EQ(cache->mInviteListReqState, 2);
    EXPECT_TRUE(cache->mInviteList.empty());

    // Six lists of 14, each with a lying count: every group stays parallel.
    cache->mInfo.mMembersReqState = 1;
    answer(14, withResult(1, [huge](CommandMessage& m) {
               m.WriteUInt(kAID);
               m.WriteUInt(0);
               m.WriteUInt(0);
               m.WriteInt(2);
               m.WriteUInt(601);
               m.WriteUInt(602);
               m.WriteInt(huge); // ordinary members: the rest of the body read as ids
               m.WriteUInt(701);
           }));
    EXPECT_EQ(cache->mInfo.mMembersReqState, 2);
    EXPECT_EQ(own().mManagerIDs, (std::vector<unsigned int>{601, 602}));
    EXPECT_EQ(own().mMemberIDs, (std::vector<unsigned int>{701}));
    EXPECT_EQ(own().mManagerCntr.size(), 2u);
    EXPECT_EQ(own().mManagerCntrAcc.size(), 2u);
    EXPECT_EQ(own().mMemberCntr.size(), 1u);
    EXPECT_EQ(own().mMemberCntrAcc.size(), 1u);

    // The rank list: a huge count and a huge range.
    std::vector<AllianceBasicInfo> list;
    EXPECT_EQ(cache->GetARankList(1, 2, list), 1);
    clearSent();
    answer(12, withResult(1, [huge](CommandMessage& m) {
               m.WriteInt(1);
               m.WriteInt(huge);
               m.WriteInt(huge);
               m.WriteUInt(21);
           }));
    EXPECT_LE(cache->mRankList.size(), 11u);
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/7"});
    EXPECT_EQ(cache->mRankList[0].mInfo.mAID, 21u);

    // Support requests: at least 7 bytes each.
    answer(148, [](CommandMessage& m) {
        m.WriteUShort(65535);
        m.WriteUInt(601);
        m.WriteString("Ann");
        m.WriteUByte(1);
        m.WriteUInt(602); // cut short inside the second record
    });
    std::vector<ATroopDispatch> requests;
    ASSERT_EQ(cache->GetAllianceTroopDispatch(requests), 0);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].mName, "Ann");
}

TEST_F(AllianceProtocol, EmptyAndTruncatedAnswersGiveFixedValuesWithoutCrashing) {
    seed();
    for (unsigned short action = 2; action <= 150; action += 2) {
        answer(action);
        answer(action, [](CommandMessage& m) { m.WriteUByte(1); });
        answer(action, [](CommandMessage& m) { m.WriteUByte(0); });
    }
    for (unsigned short push = 48; push <= 53; ++push)
        answer(push, [](CommandMessage& m) { m.WriteUByte(1); });
    SUCCEED();
}

} // namespace
