// The alliance operations' answers and the server's pushes as the alliance data cache applies them: the people who
// move between the groups with their two values, contributions, welfare, upgrade, dismissal, the lottery's
// deduction, and what each push forgets and asks again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/GameFramework/GameClass/Modules/Alliance/AllianceFixture.h"

using namespace alliance_testing;
using testing_support::bodyOf;
using testing_support::sentCommands;

namespace {

using Names = std::vector<std::string>;
using Ids = std::vector<unsigned int>;
using Values = std::vector<int>;

// The same with the player in the group: as a manager or as a member.
People withSelf(bool manager) {
    // The three lists of a group run in parallel: one index is one person. The player goes in at
    // index 1 of each, so the managers become 701, kSelf, 702 with 50 between 71 and 72 and 500
    // between 710 and 720. Missing one insert would give him a neighbour's value. A place in the
    // middle also lets a test tell a removal at the right index from one at an end.
    People p = fivePeople();
    if (manager) {
        p.managers.insert(p.managers.begin() + 1, kSelf);
        p.managerCntr.insert(p.managerCntr.begin() + 1, 50);
        p.managerAcc.insert(p.managerAcc.begin() + 1, 500);
    } else {
        p.members.insert(p.members.begin() + 1, kSelf);
        p.memberCntr.insert(p.memberCntr.begin() + 1, 50);
        p.memberAcc.insert(p.memberAcc.begin() + 1, 500);
    }
    return p;
}

class AllianceOperations : public AllianceSession {
protected:
    // Expects exactly one report since the recorder was last emptied, so tests call clearSent or
    // join again between two reports. The ASSERT guards the access to operations[0]; when it fails
    // it leaves this helper, and the calling test goes on.
    void expectReport(int code, int result = 1, int error = 0) {
        ASSERT_EQ(observer.operations.size(), 1u) << code;
        EXPECT_EQ(observer.operations[0], operationMap(code, result, error));
    }
    void applicants(std::initializer_list<unsigned int> ids) {
        std::vector<unsigned int> list(ids);
        std::vector<unsigned int> out;
        cache->GetAAppedList(out);
        answer(16, withResult(1, [list](CommandMessage& m) {
                   m.WriteUInt(kAID);
                   m.WriteInt(static_cast<int>(list.size()));
                   for (unsigned int id : list)
                       m.WriteUInt(id);
               }));
        clearSent();
    }
};

// 801 applies twice. Approving him removes the first of his two entries, so 802, 801 stays and the
// rejection below has the second to remove. He joins at the end of the three member lists with 0
// and 0, and the number of people goes from 6 (president, two managers, three members) to 7.
TEST_F(AllianceOperations, ApprovingAnApplicantMakesHimAMemberWithNoContribution) {
    joinAlliance(kSelf, fivePeople());
    applicants({801, 802, 801});
    cache->ApproveApp(801);
    clearSent();
    answer(92, withResult(1, u32s({kSelf, 801, kAID})));
    EXPECT_EQ(own().mMemberIDs, (Ids{601, 602, 603, 801}));
    EXPECT_EQ(own().mMemberCntr, (Values{61, 62, 63, 0}));
    EXPECT_EQ(own().mMemberCntrAcc, (Values{610, 620, 630, 0}));
    EXPECT_EQ(own().mMemberNum, 7);
    EXPECT_EQ(cache->mAppList, (Ids{802, 801}));
    EXPECT_EQ(sent(), Names{"4108/13"});
    expectReport(5);

    // Rejecting and removing.
    clearSent();
    answer(94, withResult(1, u32s({kSelf, 801, kAID})));
    EXPECT_EQ(cache->mAppList, (Ids{802}));
    expectReport(6);
    EXPECT_TRUE(sent().empty());
    clearSent();
    // 602 stands at index 1, so 62 and 620 must go with him; if the id alone were erased, 603
    // would show 62 as his own.
    answer(96, withResult(1, u32s({kSelf, 602, kAID})));
    EXPECT_EQ(own().mMemberIDs, (Ids{601, 603, 801}));
    EXPECT_EQ(own().mMemberCntr, (Values{61, 63, 0}));
    EXPECT_EQ(own().mMemberCntrAcc, (Values{610, 630, 0}));
    EXPECT_EQ(own().mMemberNum, 6);
    EXPECT_EQ(sent(), Names{"4108/13"});
    expectReport(7);
}

TEST_F(AllianceOperations, AManagerMovesToTheMembersWithHisValues) {
    // Demoted by the president.
    joinAlliance(kSelf, fivePeople());
    answer(90, withResult(1, u32s({kSelf, 701, kAID})));
    EXPECT_EQ(own().mManagerIDs, (Ids{702}));
    EXPECT_EQ(own().mManagerCntr, (Values{72}));
    EXPECT_EQ(own().mManagerCntrAcc, (Values{720}));
    EXPECT_EQ(own().mMemberIDs, (Ids{601, 602, 603, 701}));
    EXPECT_EQ(own().mMemberCntr, (Values{61, 62, 63, 71}));
    EXPECT_EQ(own().mMemberCntrAcc, (Values{610, 620, 630, 710}));
    expectReport(4);
}

TEST_F(AllianceOperations, AResigningManagerMovesToTheEndOfTheMembers) {
    joinAlliance(900, withSelf(true));
    answer(122, withResult(1, u32s({kSelf, kAID})));
    EXPECT_EQ(own().mManagerIDs, (Ids{701, 702}));
    EXPECT_EQ(own().mManagerCntr, (Values{71, 72}));
    EXPECT_EQ(own().mManagerCntrAcc, (Values{710, 720}));
    EXPECT_EQ(own().mMemberIDs, (Ids{601, 602, 603, kSelf}));
    EXPECT_EQ(own().mMemberCntr, (Values{61, 62, 63, 50}));
    EXPECT_EQ(own().mMemberCntrAcc, (Values{610, 620, 630, 500}));
    EXPECT_EQ(sent(), Names{"4108/13"});
    expectReport(13);
}

TEST_F(AllianceOperations, AContributionAddsItsPointsEverywhere) {
    // The points are the amount divided by 100 and rounded down: 1000 gives 10, 99 gives 0 and
    // 1050 gives 10. The rows put the player among the members, among the managers, and in the
    // last one both at the head and in the member list.
    const struct {
        unsigned int head;
        bool manager;
        int amount, points;
    } rows[] = {{900, false, 1000, 10}, {900, false, 99, 0}, {900, true, 1000, 10}, {kSelf, false, 1050, 10}};
    for (const auto& row : rows) {
        cache->ClearAInfo();
        joinAlliance(row.head, withSelf(row.manager), 3, 500, 30);
        answer(108, withResult(1, [&row](CommandMessage& m) {
                   m.WriteUInt(kSelf);
                   m.WriteUInt(kAID);
                   m.WriteInt(row.amount);
                   m.WriteInt(1);
               }));
        expectReport(19);
        EXPECT_EQ(cache->mMemberState.mState.mCntr, 30 + row.points) << row.amount;
        EXPECT_EQ(own().mConstruction, 500 + row.points);
        // The head takes precedence over the lists: with 1050 the head goes from 9 to 19 and from
        // 90 to 100, while the same player's entry in the member list stays at 50.
        if (row.head == kSelf) {
            EXPECT_EQ(own().mHeadCntr, 9 + row.points);
            EXPECT_EQ(own().mHeadCntrAcc, 90 + row.points);
            EXPECT_EQ(own().mMemberCntr[1], 50) << "his first place only";
        } else if (row.manager) {
            EXPECT_EQ(own().mManagerCntr, (Values{71, 50 + row.points, 72}));
            EXPECT_EQ(own().mManagerCntrAcc, (Values{710, 500 + row.points, 720}));
        } else {
            EXPECT_EQ(own().mMemberCntr, (Values{61, 50 + row.points, 62, 63}));
            EXPECT_EQ(own().mMemberCntrAcc, (Values{610, 500 + row.points, 620, 630}));
            EXPECT_EQ(own().mHeadCntr, 9);
        }
    }
    // Another player's answer is dropped without a report.
    clearSent();
    answer(108, withResult(1, u32s({601, kAID, 1000, 1})));
    EXPECT_TRUE(observer.operations.empty());
}

class AllianceWithoutRate : public AllianceSession {
protected:
    int rate() const override { return 0; }
};

// With rate 0 there is nothing to divide by, so 1000 has to yield 0 points instead of a division
// by zero. The answer is still reported as a success with code 19.
TEST_F(AllianceWithoutRate, AContributionWithoutARateAddsNothing) {
    joinAlliance(900, withSelf(false), 3, 500, 30);
    answer(108, withResult(1, u32s({kSelf, kAID, 1000, 1})));
    ASSERT_EQ(observer.operations.size(), 1u);
    EXPECT_EQ(observer.operations[0], operationMap(19, 1, 0));
    EXPECT_EQ(cache->mMemberState.mState.mCntr, 30);
    EXPECT_EQ(own().mConstruction, 500);
    EXPECT_EQ(own().mMemberCntr[1], 50);
}

// Level 3 costs 50 here. The member state goes from 30 to 0 because 30 - 50 is held at 0, the
// value in the member list goes from 50 to 0, and the accumulated 500 is left alone since spending
// does not reduce it.
TEST_F(AllianceOperations, WelfareSpendsTheLevelsCostFlooredAtZero) {
    joinAlliance(900, withSelf(false), 3, 500, 30);
    answer(110, withResult(1, u32s({kSelf, kAID})));
    expectReport(20);
    EXPECT_EQ(cache->mMemberState.mState.mCntr, 0);
    EXPECT_EQ(cache->mMemberState.mState.mWelfareState, 6);
    EXPECT_EQ(own().mMemberCntr, (Values{61, 0, 62, 63})) << "50 - 50";
    EXPECT_EQ(own().mMemberCntrAcc, (Values{610, 500, 620, 630}));

    clearSent();
    // A second welfare shows that the floor belongs to the member state and not to the list: the
    // state stays at 0, whereas the list value goes 0 - 50 = -50.
    answer(110, withResult(1, u32s({kSelf, kAID})));
    EXPECT_EQ(own().mMemberCntr, (Values{61, -50, 62, 63})) << "the member's value may go below 0";
    EXPECT_EQ(cache->mMemberState.mState.mCntr, 0);

    // A failure changes nothing.
    clearSent();
    answer(110, failed(4, u32s({kSelf, kAID})));
    expectReport(20, 0, 4);
    EXPECT_EQ(own().mMemberCntr, (Values{61, -50, 62, 63}));
}

// The price is that of the level being left, and the construction is held at 0. Leaving level 3
// costs 800, so 500 - 800 ends at 0; leaving level 4 costs 1600, so 2000 - 1600 leaves 400.
TEST_F(AllianceOperations, AnUpgradePaysTheLevelsConstruction) {
    joinAlliance(kSelf, fivePeople(), 3, 500);
    answer(102, withResult(1, u32s({kSelf, kAID})));
    expectReport(16);
    EXPECT_EQ(own().mLevel, 4);
    EXPECT_EQ(own().mConstruction, 0);

    clearSent();
    cache->mInfo.mInfo.mConstruction = 2000;
    answer(102, withResult(1, u32s({kSelf, kAID})));
    EXPECT_EQ(own().mLevel, 5);
    EXPECT_EQ(own().mConstruction, 400);
}

TEST_F(AllianceOperations, ADismissalIsReportedFirstAndThenThePlayerHasNoAlliance) {
    joinAlliance(kSelf, fivePeople());
    // Read from inside the observer's callback, this is the alliance id the cache still holds
    // while it reports. Were the cache emptied first, an observer could no longer look up what was
    // dismissed.
    unsigned int heldDuringReport = 0;
    observer.onOperation = [&](AllianceMessageMap&) { heldDuringReport = cache->mAID; };
    answer(84, withResult(1, u32s({kSelf, kAID})));
    expectReport(21);
    EXPECT_EQ(heldDuringReport, kAID);
    clearSent();
    EXPECT_FALSE(cache->HaveAlliance());
    AllianceInfo info;
    // A leftover id to show that GetAInfo overwrites the caller's record with a blank one. It
    // returns 0, meaning the answer is known, and sends nothing: a player known to have no
    // alliance has nothing to wait for.
    info.mAID = 5;
    EXPECT_EQ(cache->GetAInfo(info), 0);
    EXPECT_EQ(info.mAID, 0u);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(own().mMemberIDs.empty());
    EXPECT_EQ(cache->mInfo.mMembersReqState, 0);

    // A failed dismissal is reported and changes nothing.
    cache->ClearAInfo();
    joinAlliance(kSelf, fivePeople());
    answer(84, failed(14, u32s({kSelf})));
    expectReport(21, 0, 14);
    EXPECT_TRUE(cache->HaveAlliance());
}

TEST_F(AllianceOperations, TheHandoverLeavesTheFormerPresidentAtTheEndOfTheMembers) {
    joinAlliance(kSelf, fivePeople());
    // 702 is the new president. His 72 and 720 move from the manager list to the head fields,
    // while the former head's 9 and 90 go with kSelf to the end of the members, not to the
    // managers. The player's position drops to 1, a plain member.
    answer(86, withResult(1, u32s({kSelf, 702, kAID})));
    expectReport(2);
    EXPECT_EQ(own().mHeadPID, 702u);
    EXPECT_EQ(own().mHeadCntr, 72);
    EXPECT_EQ(own().mHeadCntrAcc, 720);
    EXPECT_EQ(own().mManagerIDs, (Ids{701}));
    EXPECT_EQ(own().mManagerCntr, (Values{71}));
    EXPECT_EQ(own().mMemberIDs, (Ids{601, 602, 603, kSelf}));
    EXPECT_EQ(own().mMemberCntr, (Values{61, 62, 63, 9}));
    EXPECT_EQ(own().mMemberCntrAcc, (Values{610, 620, 630, 90}));
    EXPECT_EQ(sent(), Names{"4108/13"});
    EXPECT_EQ(cache->GetAPos(), 1);
}

TEST_F(AllianceOperations, TheTakeoverByPushLeavesTheFormerPresidentAtTheEndOfTheMembers) {
    joinAlliance(900, withSelf(true));
    // A push carries no result byte, just the new president's id and the alliance id. The player
    // rises from the managers with 50 and 500, and 900 takes 9 and 90 to the members. The
    // observers hear nothing of it; the member list is merely asked for again.
    answer(51, u32s({kSelf, kAID}));
    EXPECT_EQ(own().mHeadPID, kSelf);
    EXPECT_EQ(own().mHeadCntr, 50);
    EXPECT_EQ(own().mHeadCntrAcc, 500);
    EXPECT_EQ(own().mManagerIDs, (Ids{701, 702}));
    EXPECT_EQ(own().mManagerCntrAcc, (Values{710, 720}));
    EXPECT_EQ(own().mMemberIDs, (Ids{601, 602, 603, 900}));
    EXPECT_EQ(own().mMemberCntr, (Values{61, 62, 63, 9}));
    EXPECT_EQ(own().mMemberCntrAcc, (Values{610, 620, 630, 90}));
    EXPECT_EQ(sent(), Names{"4108/13"});
    EXPECT_EQ(cache->GetAPos(), 3);
    EXPECT_TRUE(observer.data.empty() && observer.operations.empty() && notified.pushes.empty());
}

TEST_F(AllianceOperations, TheLotteryDeductionFloorsTheContributionAndAsksForTheMemberStateAgain) {
    joinAlliance(900, withSelf(false), 3, 500, 30);
    // Called directly, without an answer from the server: 30 - 40 is held at 0 in the member
    // state, and 50 - 40 leaves 10 in the member list.
    cache->SSendAllianceDrawBack(40);
    EXPECT_EQ(cache->mMemberState.mState.mCntr, 0);
    // The state stays at 2, known, although 4108/25 has been sent, so the reduced value still
    // counts until the fresh one arrives.
    EXPECT_EQ(cache->mMemberState.mReqState, 2);
    EXPECT_EQ(own().mMemberCntr, (Values{61, 10, 62, 63}));
    const std::vector<SentCommand> commands = sentCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].name(), "4108/25");
    EXPECT_EQ(commands[0].body, bodyOf(u32s({kSelf, kAID})));
}

TEST_F(AllianceOperations, OwnRepliesForOtherPlayersAreDroppedWithoutAReport) {
    joinAlliance(kSelf, fivePeople());
    // In these bodies the first id is the player who acted, the second the one acted upon, the
    // third the alliance. The alliance is the own one, so it is the first id that makes the cache
    // drop them. 108 is left to the contribution test.
    const unsigned short threeIds[] = {86, 88, 90, 92, 94, 96};
    for (unsigned short action : threeIds)
        answer(action, withResult(1, u32s({601, 602, kAID})));
    const unsigned short twoIds[] = {98, 100, 102, 104, 106, 110, 112, 120, 122};
    for (unsigned short action : twoIds)
        answer(action, withResult(1, u32s({601, kAID})));
    answer(84, withResult(1, u32s({601, kAID})));
    answer(82, withResult(1, [](CommandMessage& m) {
               m.WriteUInt(601);
               m.WriteString("Other");
               m.WriteUInt(44);
           }));
    EXPECT_TRUE(observer.operations.empty());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(cache->mAID, kAID);
    EXPECT_EQ(own().mMemberIDs, (Ids{601, 602, 603}));
    EXPECT_EQ(own().mHeadPID, kSelf);
    EXPECT_EQ(own().mLevel, 3);
}

TEST_F(AllianceOperations, TheOtherOperationsCorrectTheirItems) {
    joinAlliance(kSelf, fivePeople());
    std::vector<unsigned int> invited;
    cache->GetAInviteList(invited);
    answer(20, withResult(1, [](CommandMessage& m) {
               m.WriteUInt(kAID);
               m.WriteInt(1);
               m.WriteUInt(811);
           }));
    clearSent();
    // Invitations of any player's answer.
    answer(116, withResult(1, u32s({812, kAID})));
    expectReport(11);
    EXPECT_EQ(cache->mInviteList, (Ids{811, 812}));
    clearSent();
    // These bodies begin with the invited player's id, not with the player who acted, so they
    // cannot be matched against the own id; the alliance id decides instead. 811 is taken out, and
    // 812 below survives because 8 is not the own alliance.
    answer(118, withResult(1, u32s({811, kAID})));
    expectReport(14);
    EXPECT_EQ(cache->mInviteList, (Ids{812}));
    clearSent();
    answer(118, withResult(1, u32s({812, 8})));
    EXPECT_EQ(cache->mInviteList, (Ids{812})) << "another alliance's invitation";

    // The texts submitted.
    cache->ModifyIntorduce("New intro");
    clearSent();
    // The answer carries two ids and no text, so the new introduction has to come from the text
    // kept when ModifyIntorduce submitted it.
    answer(104, withResult(1, u32s({kSelf, kAID})));
    expectReport(17);
    EXPECT_EQ(own().mIntroduction, "New intro");
    cache->ModifyNotice("New notice");
    clearSent();
    answer(106, failed(6, u32s({kSelf, kAID})));
    expectReport(18, 0, 6);
    EXPECT_EQ(own().mNotice, "Notice");
    clearSent();
    // No second ModifyNotice precedes this success: the submitted text outlives the refusal above,
    // which left the notice itself unchanged.
    answer(106, withResult(1, u32s({kSelf, kAID})));
    EXPECT_EQ(own().mNotice, "New notice");

    // Leaving: everything forgotten and the own id asked again.
    clearSent();
    answer(120, withResult(1, u32s({kSelf, kAID})));
    expectReport(12);
    EXPECT_EQ(sent(), Names{"4108/1"});
    EXPECT_EQ(cache->mAIDReqState, 1);
    EXPECT_EQ(cache->mAID, 0u);
    EXPECT_TRUE(cache->mInviteList.empty());
    EXPECT_EQ(cache->GetAPos(), 0);
}

TEST_F(AllianceOperations, ACreatedAllianceIsLoaded) {
    answer(2, withResult(1, u32s({kSelf, 0})));
    clearSent();
    answer(82, withResult(1, [](CommandMessage& m) {
               m.WriteUInt(kSelf);
               m.WriteString("Iron");
               m.WriteUInt(44);
           }));
    expectReport(1);
    EXPECT_EQ(cache->mAID, 44u);
    EXPECT_EQ(cache->mAIDReqState, 2);
    // The four requests load the record, the rank, the members and the player's member state. The
    // own id is not asked for, as the answer brought it. The first body is checked for 44, so that
    // the loading uses the id just received and not the earlier 0.
    EXPECT_EQ(sent(), (Names{"4108/7", "4108/9", "4108/13", "4108/25"}));
    EXPECT_EQ(sentCommands()[0].body, bodyOf(u32s({44})));
}

TEST_F(AllianceOperations, TheInvitationAndApplicationAreDeclinedAndWithdrawn) {
    AllianceBasicInfo info;
    // Both getters are called to raise their requests; answers 22 and 18 then give 33 as the
    // inviting alliance and 34 as the one applied to. Different ids keep the two items apart in
    // the checks.
    cache->GetAIDInvited(info);
    cache->GetAIDApped(info);
    answer(22, withResult(1, u32s({kSelf, 33})));
    answer(18, withResult(1, u32s({kSelf, 34})));
    clearSent();
    answer(100, withResult(1, u32s({kSelf, 33})));
    expectReport(9);
    EXPECT_EQ(cache->mInvitedAID, 0u);
    EXPECT_EQ(cache->GetAIDInvited(info), 0);
    EXPECT_EQ(info.mAID, 0u);
    clearSent();
    answer(114, withResult(1, u32s({kSelf, 34})));
    expectReport(15);
    EXPECT_EQ(cache->mAppliedAID, 0u);
    info.mAID = 3;
    EXPECT_EQ(cache->GetAIDApped(info), 0);
    EXPECT_EQ(info.mAID, 0u);
    clearSent();
    answer(98, withResult(1, u32s({kSelf, 33})));
    expectReport(8);
    clearSent();
    answer(112, failed(8, u32s({kSelf, 35})));
    expectReport(10, 0, 8);
    clearSent();
    answer(146, withResult(1, u32s({601, kAID})));
    expectReport(22);
}

// ---- pushes ----

TEST_F(AllianceOperations, AnApprovedApplicationIsToldThenTheAllianceIsAskedAfresh) {
    answer(2, withResult(1, u32s({kSelf, 0})));
    clearSent();
    answer(48, u32s({601, kAID}));
    EXPECT_TRUE(notified.pushes.empty());
    EXPECT_TRUE(sent().empty());

    // Starts at -1, a value no request state in these tests takes, so a callback that does not run
    // fails the check. Expected is 2: observers are told while the id still counts as known, and
    // the cache drops to 1 and asks 4108/1 afterwards.
    int stateDuringPush = -1;
    notified.onPush = [&](AllianceMessageMap&) { stateDuringPush = cache->mAIDReqState; };
    answer(48, u32s({kSelf, kAID}));
    ASSERT_EQ(notified.pushes.size(), 1u);
    EXPECT_EQ(notified.pushes[0], (AllianceMessageMap{{AllianceServerTypeKey, 1}}));
    EXPECT_EQ(stateDuringPush, 2) << "told before the cache forgets";
    EXPECT_EQ(cache->mAIDReqState, 1);
    EXPECT_EQ(sent(), Names{"4108/1"});
    EXPECT_TRUE(observer.data.empty());
}

TEST_F(AllianceOperations, RemovalByPushForAnyPlayerEmptiesTheOwnAlliance) {
    joinAlliance(kSelf, fivePeople());
    answer(52, u32s({12345, 99}));
    ASSERT_EQ(notified.pushes.size(), 1u);
    EXPECT_EQ(notified.pushes[0], (AllianceMessageMap{{AllianceServerTypeKey, 5}}));
    EXPECT_EQ(cache->mAID, 0u);
    EXPECT_EQ(cache->mInfo.mInfoReqState, 0);
    EXPECT_TRUE(own().mMemberIDs.empty());
    EXPECT_EQ(sent(), Names{"4108/1"});
}

TEST_F(AllianceOperations, AnInvitationByPushAsksForTheInvitingAllianceAgain) {
    AllianceBasicInfo info;
    cache->GetAIDInvited(info);
    answer(22, withResult(1, u32s({kSelf, 0})));
    // The getter returning 0 proves that the answer "no invitation" was taken as known. The
    // 4108/21 below is therefore caused by the push and not by a read.
    ASSERT_EQ(cache->GetAIDInvited(info), 0);
    clearSent();
    answer(53, u32s({777, 33}));
    EXPECT_EQ(sent(), Names{"4108/21"});
    EXPECT_EQ(cache->mInvitedReqState, 1);
    const std::vector<SentCommand> commands = sentCommands();
    EXPECT_EQ(commands[0].body, bodyOf(u32s({kSelf})));
}

TEST_F(AllianceOperations, MemberPushesActOnlyForTheOwnIdAndAllianceAndAlwaysRefresh) {
    joinAlliance(900, withSelf(false));
    // Not the own id, or not the own alliance: nothing.
    answer(49, u32s({601, kAID}));
    answer(49, u32s({kSelf, 8}));
    answer(50, u32s({601, kAID}));
    answer(51, u32s({kSelf, 8}));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(own().mMemberIDs, (Ids{601, kSelf, 602, 603}));

    answer(49, u32s({kSelf, kAID}));
    EXPECT_EQ(own().mManagerIDs, (Ids{701, 702, kSelf}));
    EXPECT_EQ(own().mManagerCntr, (Values{71, 72, 50}));
    EXPECT_EQ(own().mManagerCntrAcc, (Values{710, 720, 500}));
    EXPECT_EQ(own().mMemberIDs, (Ids{601, 602, 603}));
    EXPECT_EQ(sent(), Names{"4108/13"});
    clearSent();
    // The demotion does not restore his former place: he was second among the members and is now
    // last.
    answer(50, u32s({kSelf, kAID}));
    EXPECT_EQ(own().mMemberIDs, (Ids{601, 602, 603, kSelf}));
    EXPECT_EQ(own().mManagerIDs, (Ids{701, 702}));
    EXPECT_EQ(sent(), Names{"4108/13"});

    // With the lists not ready the refresh is still sent.
    cache->mInfo.mMembersReqState = 1;
    // State 1 means the member list is still awaited. Moving people in it could double or undo
    // what the coming answer brings, so none of the three pushes touches the lists or the head,
    // and the refresh is left to bring the change.
    for (unsigned short push : {49, 50, 51}) {
        clearSent();
        answer(push, u32s({kSelf, kAID}));
        EXPECT_EQ(sent(), Names{"4108/13"}) << push;
        EXPECT_EQ(own().mMemberIDs, (Ids{601, 602, 603, kSelf})) << push;
        EXPECT_EQ(own().mHeadPID, 900u);
    }
}

} // namespace
