// The matchmaking offices: the office manager, sign-ups, the forming and filling of teams, the moves between the
// lists, departures, disbanding and the running average of the complete teams.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GameFramework/GameClass/Modules/TeamFight/C33Office.h"
#include "GameFramework/GameClass/Modules/TeamFight/CArena33.h"
#include "GameFramework/GameClass/Modules/TeamFight/CArenaLogic33.h"
#include "GameFramework/GameClass/Modules/TeamFight/COfficeManager.h"
#include "GameFramework/GameClass/Modules/TeamFight/CQual33.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamCreateModule.h"
#include "Tests/GameFramework/GameClass/Modules/TeamFight/TeamFixtures.h"
#include "Tests/Support/LogCapture.h"

using team_test::member;
using team_test::posts;
using team_test::Posts;

namespace {

using team_test::kCaptain;
using team_test::kNormal;
using team_test::kVice;

class Office : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the random sequence so that a test gives the same result in every run and does not
        // depend on the tests before it.
        srand48(67);
        office = manager.GetOffice(TeamFightCate_33);
        ASSERT_NE(office, nullptr);
    }
    void TearDown() override { CTeamCreateModule::DestoryIntance(); }

    // A team of the office's category under the first member's id; members (player, server 1, compare value).
    CTeam* makeTeam(const std::vector<std::pair<int, int>>& members) {
        // The first entry gives the team its id, so the list must not be empty. The result is not
        // filed anywhere; each test chooses the list it goes to.
        CTeam* team = office->CreateTeam(_MemberID(members.front().first, 1));
        for (const auto& m : members)
            team->AddMember(member(m.first, 1, m.second));
        return team;
    }
    // Files a ready-made member with a chosen compare value, which SignUpPersonal, taking only an
    // id, gives no way to set.
    void single(int player, int value, int server = 1) { office->AddPersonal(member(player, server, value)); }
    static _MemberID id(int player, int server = 1) { return _MemberID(player, server); }

    COfficeManager manager;
    CRegistrationOffice* office = nullptr;
    testing_support::LogCapture log;
};

TEST_F(Office, TheManagerFilesAnOfficeOnlyForTheThreePlayerFight) {
    EXPECT_EQ(manager.GetOffice(TeamFightCate_33), office);
    ASSERT_NE(dynamic_cast<C33Office*>(office), nullptr);
    EXPECT_EQ(office->GetCate(), TeamFightCate_33);
    EXPECT_EQ(office->GetModuleID(), 9900);
    auto* qualification = dynamic_cast<CQual33*>(office->GetQualification());
    ASSERT_NE(qualification, nullptr);
    EXPECT_EQ(qualification->GetOfficePoint(), office);
    auto* arena = dynamic_cast<CArena33*>(office->GetArena());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->GetCate(), TeamFightCate_33);
    EXPECT_EQ(arena->GetState(), BuildingState_Closed);
    EXPECT_EQ(arena->GetOfficePoint(), office);
    EXPECT_NE(dynamic_cast<CArenaLogic33*>(arena->GetArenaLogic()), nullptr);
    EXPECT_NE(arena->GetTimeModule(), nullptr);

    for (_TeamFightCate cate : {TeamFightCate_None, TeamFightCate_50002, TeamFightCate_50003, TeamFightCate_50004,
                                TeamFightCate_60000})
        EXPECT_EQ(manager.GetOffice(cate), nullptr);
    // The categories above are known and simply have no office, so they answer null without a
    // message. Only a value outside the known categories, such as 12345, is logged.
    EXPECT_FALSE(log.contains("new office is null!"));
    EXPECT_EQ(manager.GetOffice(static_cast<_TeamFightCate>(12345)), nullptr);
    EXPECT_TRUE(log.contains("new office is null!"));
    // A null answer must not leave an entry behind: after all these lookups the manager still
    // holds just the one office.
    EXPECT_EQ(manager.GetOffices().size(), 1u);

    for (_TeamFightCate cate : {TeamFightCate_None, TeamFightCate_33, TeamFightCate_60000})
        EXPECT_EQ(manager.GetMaxFightCount(cate), 10);

    // The checks have to accept null for the member and the team and report success.
    EXPECT_EQ(office->JudgeQualifications(nullptr), ErrQual_Success);
    EXPECT_EQ(office->JudgeQualifications(nullptr, nullptr), ErrQual_Success);
    EXPECT_EQ(office->JudgeLimitedData(id(1)), ErrQual_Success);
    office->SetQualCond({{3, 40}, {3, 50}, {7, 1}});
    // Conditions with the same key are kept side by side, not overwritten: 40 and 50 both stay
    // under key 3, which makes three entries in all.
    EXPECT_EQ(qualification->GetJudgeData().count(3), 2u);
    EXPECT_EQ(qualification->GetJudgeData().size(), 3u);
}

TEST_F(Office, PlayersSignUpAloneOnce) {
    office->SignUpPersonal(id(5));
    // The id consists of player and server, so player 5 on server 2 is a different person from
    // player 5 on server 1.
    office->SignUpPersonal(id(5, 2));
    ASSERT_EQ(office->GetSingleList().size(), 2u);
    CMember* five = office->GetSingleList().at(id(5));
    EXPECT_EQ(five->GetState(), MemberState_SignedUp);
    EXPECT_EQ(five->GetCate(), MemberCate_None);
    EXPECT_EQ(office->IsMemberInOffice(id(5)), five);
    EXPECT_EQ(manager.IsMemberInOffice(id(5)), office);
    EXPECT_EQ(manager.IsMemberInOffice(id(6)), nullptr);

    // A second sign-up is logged and dropped. The pointer compared below shows that the first
    // member object stays in place, which matters because the index refers to it too.
    office->SignUpPersonal(id(5));
    EXPECT_TRUE(log.contains("the same player and serverID in it, serverID:1,playerID = 5\n"));
    EXPECT_EQ(office->GetSingleList().size(), 2u);
    EXPECT_EQ(office->GetSingleList().at(id(5)), five);
}

TEST_F(Office, TeamsSignUpFromTheCreationList) {
    CTeam* team = makeTeam({{1, 0}, {2, 0}});
    ASSERT_TRUE(office->AddToCreateTeamList(team));
    // One id can be in the creation list only once; the second attempt is refused with false and a
    // message.
    EXPECT_FALSE(office->AddToCreateTeamList(team));
    EXPECT_TRUE(log.contains("has the create team->playerID:1,team->serverID:1\n"));
    EXPECT_EQ(office->SearchCreatTeam(id(1)), team);
    // The members are indexed as soon as their team enters the creation list, before it signs up.
    EXPECT_EQ(office->IsMemberInOffice(id(2)), team->GetMember(id(2)));

    office->SignUpTeam(id(9));
    EXPECT_TRUE(log.contains("not found this team serverID:1,playerID:9!!\n"));
    // Signing up moves the team from the creation list to the search list and sets its members to
    // ready.
    office->SignUpTeam(id(1));
    EXPECT_TRUE(office->GetCreateList().empty());
    ASSERT_EQ(office->GetSearchList().count(id(1)), 1u);
    EXPECT_EQ(manager.IsTeamInOffice(id(1)), office);
    for (int p : {1, 2})
        EXPECT_EQ(team->GetMember(id(p))->GetState(), MemberState_Ready);
    // The members were indexed when the team was created, so signing up must not index them a
    // second time, which would produce this message.
    EXPECT_FALSE(log.contains("in the office yet!"));

    // A new member joins a filed team; one already in the office does not.
    office->AddToTeam(id(3), id(1));
    EXPECT_EQ(team->GetCurMemberCount(), 3);
    EXPECT_EQ(office->IsMemberInOffice(id(3)), team->GetMember(id(3)));
    office->AddToTeam(id(3), id(1));
    EXPECT_TRUE(log.contains("in the office yet! playerID:3,serverID:1\n"));
    office->AddToTeam(id(4), id(8));
    EXPECT_TRUE(log.contains("AddToTeam doesn't exist team->playerID:8,serverID:1\n"));
}

TEST_F(Office, CompleteTeamsEnterTheCompleteListAndKeepTheRunningAverage) {
    CTeam* complete = makeTeam({{1, 100}, {2, 100}, {3, 100}});
    office->AddTeam(complete);
    EXPECT_EQ(office->GetCompleteList().count(id(1)), 1u);
    // The first complete team sets the average to its own value; there is nothing earlier to mix
    // it with.
    EXPECT_FLOAT_EQ(office->GetAverage(), 100.0f);
    for (int p : {1, 2, 3})
        EXPECT_EQ(complete->GetMember(id(p))->GetState(), MemberState_InTeam);

    CTeam* incomplete = makeTeam({{4, 10}, {5, 20}});
    office->AddTeam(incomplete);
    EXPECT_EQ(office->GetSearchList().count(id(4)), 1u);
    // An incomplete team goes to the search list and must not count towards the average, although
    // its members are indexed: 3 + 2 = 5.
    EXPECT_FLOAT_EQ(office->GetAverage(), 100.0f);
    EXPECT_EQ(incomplete->GetMember(id(5))->GetState(), MemberState_Ready);
    EXPECT_EQ(office->GetMemberIndex().size(), 5u);

    office->AddTeam(makeTeam({{6, 40}, {7, 40}, {8, 40}}));
    // Two teams of 100 and 40 give (100 + 40) / 2 = 70.
    EXPECT_FLOAT_EQ(office->GetAverage(), 70.0f);
    office->AddTeam(makeTeam({{9, 10}, {10, 10}, {11, 10}}));
    // The number of teams has to be part of the formula: (70 * 2 + 10) / 3 = 50, whereas halving
    // 70 + 10 would give 40.
    EXPECT_FLOAT_EQ(office->GetAverage(), 50.0f);
    EXPECT_EQ(office->GetCompleteList().size(), 3u);
}

TEST_F(Office, TwoSinglesFormATeamUnderTheLastKey) {
    office->SignUpPersonal(id(5));
    office->SignUpPersonal(id(9));
    office->Update();
    EXPECT_TRUE(office->GetSingleList().empty());
    ASSERT_EQ(office->GetSearchList().size(), 1u);
    // Of the two keys 5 and 9 the last one names the team and provides its captain; the other
    // player becomes vice captain.
    CTeam* team = office->GetSearchList().at(id(9));
    EXPECT_EQ(team->GetTeamID(), id(9));
    EXPECT_EQ(team->GetCate(), TeamFightCate_33);
    EXPECT_EQ(posts(*team), (Posts{{9, kCaptain}, {5, kVice}}));
    // The index must now lead to the member objects inside the team, not to the entries of the
    // emptied single list.
    EXPECT_EQ(office->IsMemberInOffice(id(5)), team->GetMember(id(5)));
    EXPECT_EQ(office->IsMemberInOffice(id(9)), team->GetMember(id(9)));
    EXPECT_FALSE(log.contains("in the office yet!"));

    // One team per update.
    for (int p : {1, 2, 3, 4})
        office->SignUpPersonal(id(p, 2));
    // Four players wait, and one call takes exactly two of them, so two remain for a later update.
    office->SingleCreateTeam();
    EXPECT_EQ(office->GetSingleList().size(), 2u);
    EXPECT_EQ(office->GetSearchList().count(id(4, 2)), 1u);
}

struct SearchCase {
    const char* name;
    // The compare value of the searching team's only member, so it is also the value that the team
    // is measured by.
    int teamValue;
    // The player number, on server 1, of the single who is expected to join.
    int chosen;
};

// The rule pulls teams towards the average: a team strictly above it gets the lowest single, and a
// team at or below it gets the highest. The value 100 against an average of 100 tests that
// equality belongs to the second group.
TEST_F(Office, TeamsAboveTheAverageTakeTheWeakestSingleAndOthersTheStrongest) {
    const SearchCase cases[] = {
        {"above the average", 101, 40}, // lowest value 50, the first of (1,40) and (2,1)
        {"at the average", 100, 20},    // highest value 150, the first of (1,20) and (1,30)
        {"below the average", 60, 20},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        COfficeManager fresh;
        office = fresh.GetOffice(TeamFightCate_33);
        // One complete team of value 100 fixes the average that the three cases are compared with.
        office->AddTeam(makeTeam({{1, 100}, {2, 100}, {3, 100}}));
        ASSERT_FLOAT_EQ(office->GetAverage(), 100.0f);
        CTeam* team = makeTeam({{70, c.teamValue}});
        ASSERT_TRUE(office->AddToSignTeamList(team));
        // Player 30 is filed before player 20 with the same value. Player 20 is still chosen, so
        // ties are settled by key order and not by the order of signing up.
        single(30, 150);
        single(20, 150);
        single(40, 50);
        // This player ties with player 40 at the value 50 and has the smaller number, but loses
        // because ids are ordered by server before player.
        single(1, 50, 2);
        // A value between the extremes, which must not be picked in any of the cases.
        single(50, 90);
        office->TeamSearchMember();
        ASSERT_EQ(team->GetCurMemberCount(), 2);
        EXPECT_EQ(team->GetIndex(1)->GetMemberID(), id(c.chosen));
        EXPECT_EQ(team->GetIndex(1)->GetCate(), MemberCate_ViceCaptain);
        EXPECT_EQ(office->GetSingleList().count(id(c.chosen)), 0u);
        EXPECT_EQ(office->GetSingleList().size(), 4u);
        // The index has to refer to the object the team now holds, since the player has left the
        // single list.
        EXPECT_EQ(office->IsMemberInOffice(id(c.chosen)), team->GetIndex(1));
    }
}

TEST_F(Office, EachTeamGainsOneMemberPerPassAndCompleteTeamsMoveOn) {
    CTeam* pair = makeTeam({{1, 10}, {2, 10}});
    CTeam* lone = makeTeam({{5, 10}});
    office->AddTeam(pair);
    office->AddTeam(lone);
    ASSERT_EQ(office->GetSearchList().size(), 2u);
    single(20, 1);
    single(21, 2);
    single(22, 3);
    // Both teams get one member each: the pair does not need more, and the lone player must wait
    // for the next pass. Three singles minus two leaves one.
    office->TeamSearchMember();
    EXPECT_EQ(pair->GetCurMemberCount(), 3);
    EXPECT_EQ(lone->GetCurMemberCount(), 2);
    EXPECT_EQ(office->GetSingleList().size(), 1u);
    // The filled team changes lists within the same pass, so the search list shrinks while the
    // office is working through it.
    EXPECT_EQ(office->GetCompleteList().count(id(1)), 1u);
    EXPECT_EQ(office->GetSearchList().count(id(1)), 0u);
    EXPECT_EQ(office->GetSearchList().count(id(5)), 1u);

    office->TeamSearchMember();
    EXPECT_EQ(lone->GetCurMemberCount(), 3);
    EXPECT_TRUE(office->GetSingleList().empty());
    EXPECT_TRUE(office->GetSearchList().empty());
    EXPECT_EQ(office->GetCompleteList().size(), 2u);
    office->TeamSearchMember(); // nothing left to do
}

TEST_F(Office, UpdateFillsTeamsBeforeFormingNewOnes) {
    CTeam* pair = makeTeam({{1, 10}, {2, 10}});
    office->AddTeam(pair);
    single(20, 1);
    single(21, 2);
    // The order of the steps decides the outcome. If new teams were formed first, players 20 and
    // 21 would become a team of their own, and the pair would stay at two members.
    office->Update();
    EXPECT_EQ(pair->GetCurMemberCount(), 3);
    EXPECT_EQ(office->GetCompleteList().count(id(1)), 1u);
    // The one player left over cannot form a team alone, so the search list ends up empty.
    EXPECT_EQ(office->GetSingleList().size(), 1u);
    EXPECT_TRUE(office->GetSearchList().empty());
}

TEST_F(Office, AdjustTeamListMovesTeamsBothWays) {
    CTeam* team = makeTeam({{1, 0}, {2, 0}});
    ASSERT_TRUE(office->AddToSignTeamList(team));
    // The result is true only when the team ends up in the complete list; staying put gives false.
    EXPECT_FALSE(office->AdjustTeamList(id(1)));
    EXPECT_EQ(office->GetSearchList().count(id(1)), 1u);
    // Adding a member directly to the team does not move it between the lists. AdjustTeamList has
    // to be called for that.
    team->AddMember(member(3, 1));
    EXPECT_TRUE(office->AdjustTeamList(id(1)));
    EXPECT_EQ(office->GetCompleteList().count(id(1)), 1u);
    EXPECT_TRUE(office->GetSearchList().empty());

    // Only the state changes here, and the team still has its three members. It goes back to the
    // search list, so the state decides which list it belongs to; that move also returns false.
    team->SetState(TeamState_Forming);
    EXPECT_FALSE(office->AdjustTeamList(id(1)));
    EXPECT_EQ(office->GetSearchList().count(id(1)), 1u);
    EXPECT_TRUE(office->GetCompleteList().empty());

    // A team of the creation list stays there.
    CTeam* forming = makeTeam({{7, 0}, {8, 0}, {9, 0}});
    ASSERT_TRUE(office->AddToCreateTeamList(forming));
    // Even a team with all three members is not moved out of the creation list by this call;
    // signing up is what does that.
    EXPECT_FALSE(office->AdjustTeamList(id(7)));
    EXPECT_EQ(office->GetCreateList().count(id(7)), 1u);

    // Two teams filed under one id, in the search and the complete list.
    office->AddTeam(makeTeam({{1, 0}, {4, 0}, {5, 0}}));
    ASSERT_EQ(office->GetCompleteList().count(id(1)), 1u);
    // Moving a team would collide with the other one filed under the same id. The call is refused
    // and logged, and the search list keeps the team it had.
    EXPECT_FALSE(office->AdjustTeamList(id(1)));
    EXPECT_TRUE(log.contains("error !! have this team in mm_team already"));
    EXPECT_EQ(office->GetSearchList().at(id(1)), team);
}

TEST_F(Office, ACompleteTeamLosingItsCaptainReturnsToTheSearchListUnderItsNewId) {
    CTeam* team = makeTeam({{1, 0}, {2, 0}, {3, 0}});
    office->AddTeam(team);
    ASSERT_EQ(office->GetCompleteList().count(id(1)), 1u);
    // The first id is the member who leaves, the second the team. The captain's departure does
    // several things at once: player 2 becomes captain, player 3 vice captain, the team id changes
    // from 1 to 2, and the team is refiled under the new key in another list.
    office->LeaveTeam(id(1), id(1));
    EXPECT_TRUE(office->GetCompleteList().empty());
    ASSERT_EQ(office->GetSearchList().count(id(2)), 1u);
    EXPECT_EQ(office->GetSearchList().at(id(2)), team);
    EXPECT_EQ(team->GetTeamID(), id(2));
    EXPECT_EQ(posts(*team), (Posts{{2, kCaptain}, {3, kVice}}));
    EXPECT_EQ(office->IsMemberInOffice(id(1)), nullptr);
    EXPECT_EQ(office->IsTeamInOffice(id(1)), nullptr);

    // Down to one member: the last one leaves the index, the team stays in its list.
    office->LeaveTeam(id(3), id(2));
    EXPECT_EQ(office->IsMemberInOffice(id(3)), nullptr);
    EXPECT_EQ(office->IsMemberInOffice(id(2)), nullptr);
    EXPECT_EQ(office->GetSearchList().count(id(2)), 1u);
    EXPECT_EQ(posts(*team), (Posts{{2, kCaptain}}));

    office->LeaveTeam(id(9), id(2));
    EXPECT_TRUE(log.contains("AddToTeam doesn't exist team->playerID:2,serverID:1\n"));
}

TEST_F(Office, AMemberLeavingACompleteTeamSendsItBackToTheSearchList) {
    CTeam* team = makeTeam({{1, 0}, {2, 0}, {3, 0}});
    office->AddTeam(team);
    // The captain stays, so the team keeps its id 1 and only the list changes.
    office->LeaveTeam(id(3), id(1));
    EXPECT_EQ(office->GetSearchList().at(id(1)), team);
    EXPECT_TRUE(office->GetCompleteList().empty());
    // A member of another team is not taken out of this one.
    single(8, 0);
    office->LeaveTeam(id(8), id(1));
    // Player 8 is in the office but not in team 1, so he must keep his place in the single list
    // and in the index.
    EXPECT_EQ(office->IsMemberInOffice(id(8)), office->GetSingleList().at(id(8)));
    EXPECT_EQ(team->GetCurMemberCount(), 2);
}

TEST_F(Office, ReplaceTeamIdRefilesInTheSameList) {
    CTeam* team = makeTeam({{1, 0}, {2, 0}});
    ASSERT_TRUE(office->AddToCreateTeamList(team));
    // With the old and the new id equal, the entry must survive; erasing the old key after
    // inserting the new one would lose the team.
    office->ReplaceTeamID(id(1), id(1));
    EXPECT_EQ(office->GetCreateList().count(id(1)), 1u);
    // The promotion changes the team itself. The list keeps its key 1 until ReplaceTeamID moves
    // the entry to 2.
    team->PromotMember(id(2), MemberCate_Captain);
    office->ReplaceTeamID(id(1), id(2));
    EXPECT_EQ(office->GetCreateList().count(id(1)), 0u);
    EXPECT_EQ(office->GetCreateList().at(id(2)), team);
}

TEST_F(Office, DisbandTeamFromEachList) {
    struct Case {
        const char* list;
        int players;
    };
    // The number of players selects the list through AddTeam: two make an incomplete team for the
    // search list, three a complete one. The creation list needs its own call.
    for (const Case& c : {Case{"search", 2}, Case{"creation", 2}, Case{"complete", 3}}) {
        SCOPED_TRACE(c.list);
        COfficeManager fresh;
        office = fresh.GetOffice(TeamFightCate_33);
        std::vector<std::pair<int, int>> members = {{1, 0}, {2, 0}, {3, 0}};
        members.resize(static_cast<std::size_t>(c.players));
        CTeam* team = makeTeam(members);
        if (std::string(c.list) == "creation")
            office->AddToCreateTeamList(team);
        else
            office->AddTeam(team);
        // An uninvolved player shows that disbanding takes only the team's own members out of the
        // index, which must end with this one entry.
        single(9, 0);
        ASSERT_EQ(office->IsTeamInOffice(id(1)), team);
        office->DisbandTeam(id(1));
        EXPECT_EQ(office->IsTeamInOffice(id(1)), nullptr);
        for (int p : {1, 2, 3})
            EXPECT_EQ(office->IsMemberInOffice(id(p)), nullptr);
        EXPECT_NE(office->IsMemberInOffice(id(9)), nullptr);
        EXPECT_EQ(office->GetMemberIndex().size(), 1u);
        office->DisbandTeam(id(1)); // gone already: nothing
    }
}

TEST_F(Office, RemovingAndUnindexingUnknownEntriesIsLogged) {
    CTeam* team = makeTeam({{1, 0}, {2, 0}, {3, 0}});
    office->RmTeamCompletedList(team);
    EXPECT_TRUE(log.contains("RmTeamCompletedList not found this team->playerID:1, serverID:1\n"));
    office->AddTeam(team);
    // This takes the team out of the list but leaves its members in the index, so they have to be
    // taken out separately below.
    office->RmTeamCompletedList(team);
    EXPECT_TRUE(office->GetCompleteList().empty());
    std::vector<CMember*> members;
    team->GetMembersPoint(members);
    office->MemberOutOffice(members);
    EXPECT_TRUE(office->GetMemberIndex().empty());
    office->MemberOutOffice(members);
    EXPECT_TRUE(log.contains("out the office yet! playerID:1,serverID:1\n"));
    office->MemberInOffice(members);
    // A different object with the same id as player 1. The index must log it and go on pointing to
    // the first object.
    std::unique_ptr<CMember> twin(member(1, 1));
    office->MemberInOffice({twin.get()});
    EXPECT_TRUE(log.contains("in the office yet! playerID:1,serverID:1\n"));
    EXPECT_EQ(office->IsMemberInOffice(id(1)), members[0]);
    // The index holds pointers to these members, so they must leave it before the team that
    // contains them is deleted.
    office->MemberOutOffice(members);
    // The team is no longer in any list of the office, so the test has to delete it itself.
    delete team;
}

} // namespace
