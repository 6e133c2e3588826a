// The team vocabulary and team model: protocol values, record defaults, the id order, rights by category, and a
// team's joining, leaving and promotion rules.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "GameFramework/GameClass/Modules/TeamFight/C33Team.h"
#include "GameFramework/GameClass/Modules/TeamFight/CJurisdiction.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"
#include "GameFramework/GameClass/Modules/TeamFight/vecFinder.h"
#include "Tests/GameFramework/GameClass/Modules/TeamFight/TeamFixtures.h"
#include "Tests/Support/LogCapture.h"

using team_test::member;
using team_test::posts;
using team_test::team;
using team_test::Posts;

namespace {

using team_test::kCaptain;
using team_test::kNormal;
using team_test::kVice;

// Each pair sets an enumerator beside its literal number, so a value inserted or reordered in an
// enumeration shows up here. The listed TeamState values jump from 33301 to 33303 and from 33304
// to 33306, so the enumerators cannot simply count up from the first.
TEST(TeamVocabulary, EnumerationsCarryTheWireValues) {
    const std::vector<std::pair<int, int>> values = {
        {TeamFightCate_None, 50000}, {TeamFightCate_33, 50001}, {TeamFightCate_50002, 50002},
        {TeamFightCate_50003, 50003}, {TeamFightCate_50004, 50004}, {TeamFightCate_60000, 60000},
        {MemberCate_None, 55500}, {MemberCate_Captain, 55501}, {MemberCate_ViceCaptain, 55502},
        {MemberCate_Normal, 55503}, {MemberState_NotInFight, 44400}, {MemberState_SignedUp, 44401},
        {MemberState_InTeam, 44402}, {MemberState_Ready, 44403}, {MemberState_InBattle, 44404},
        {TeamState_Forming, 33300}, {TeamState_Complete, 33301}, {TeamState_Countdown, 33303},
        {TeamState_Searching, 33304}, {TeamState_InDarkRoom, 33306}, {TeamState_NotPrepared, 33307},
        {TeamState_Prepared, 33308}, {Jurisdiction_66100, 66100}, {Jurisdiction_66101, 66101},
        {Jurisdiction_ManageMembers, 66102}, {Jurisdiction_66103, 66103}, {Jurisdiction_66104, 66104},
        {Jurisdiction_66105, 66105}, {Jurisdiction_66106, 66106}, {Jurisdiction_66107, 66107},
        {SignUpCate_Team, 22200}, {SignUpCate_Single, 22201}, {LeaveTeam_Captain, 2200},
        {LeaveTeam_ViceCaptain, 2201}, {LeaveTeam_Normal, 2202}, {LeaveTeam_SmallTeam, 2203},
        {TeamCate_Attack, 10}, {TeamCate_Defence, 11}, {FightLogicCate_33, 1100},
        {BuildingState_Open, 99900}, {BuildingState_Closed, 99901}, {ModuleCate_Office, 9900},
        {ModuleCate_Arena, 9901}, {ModuleCate_TeamFactory, 9903}, {AfterAction_ApplyForTeam, 1},
        {AfterAction_CreateTeam, 2}, {ErrQual_Success, 80000}, {ErrQual_NoRight, 80001},
        {ErrQual_NoFightsToday, 80012}, {ErrQual_NoSuchTeam, 82001}, {ErrQual_NoSuchMember, 82002},
        {ErrQual_TeamFighting, 82004}, {ErrQual_OtherServer, 88001}, {ErrQual_TeamFull, 88007},
        {ErrQual_TeamNotFull, 88008}, {ErrQual_TeamTooLarge, 88009},
    };
    // The enumerator is the first of the pair, so a failure prints the value in the code before
    // the expected number.
    for (const auto& v : values)
        EXPECT_EQ(v.first, v.second);
}

TEST(TeamVocabulary, RecordDefaults) {
    _TeamData row;
    EXPECT_EQ(row.infoA, 0);
    EXPECT_EQ(row.name, "");
    EXPECT_EQ(row.infoB, 1);
    EXPECT_EQ(row.memberCount, 0);
    EXPECT_EQ(row.maxMemberCount, 3);
    EXPECT_EQ(row.teamID, _MemberID(0, 0));
    EXPECT_EQ(row.fightPower, 0);

    // A record to be shown starts at level 1 and battle power 1, while the role further down
    // starts at 0. The category differs too: _MemberData begins with none, _perCate with normal.
    _MemberData shown;
    EXPECT_EQ(shown.cate, MemberCate_None);
    EXPECT_EQ(shown.level, 1);
    EXPECT_EQ(shown.battlePower, 1);
    EXPECT_EQ(_perCate().cate, MemberCate_Normal);
    EXPECT_EQ(_ModuleID().cate, TeamFightCate_None);
    EXPECT_EQ(_ModuleID().moduleID, 0);

    // The base role answers 0 to everything, which is why the fixtures derive a role of their own
    // to give a member a compare value.
    CRoleData role;
    EXPECT_EQ(role.GetLevel(), 0);
    EXPECT_EQ(role.GetBattlePower(), 0);
    EXPECT_EQ(role.GetCompareValue(), 0);
    EXPECT_EQ(role.GetData(5), 0);
}

TEST(TeamVocabulary, MemberIdsCompareBothFieldsAndOrderByServerFirst) {
    EXPECT_EQ(_MemberID(9, 1), _MemberID(9, 1));
    EXPECT_FALSE(_MemberID(9, 1) == _MemberID(9, 2));
    EXPECT_FALSE(_MemberID(9, 1) == _MemberID(8, 1));
    // compare tests equality of both fields and is not an ordering, so it cannot stand in for
    // operator< in a sort or a map.
    EXPECT_TRUE(compare(_MemberID(3, 4), _MemberID(3, 4)));
    EXPECT_FALSE(compare(_MemberID(3, 4), _MemberID(4, 3)));

    // The server decides before the player: player 9 of server 1 comes before player 1 of server
    // 2. The player id counts only within one server.
    EXPECT_TRUE(_MemberID(9, 1) < _MemberID(1, 2));
    EXPECT_FALSE(_MemberID(1, 2) < _MemberID(9, 1));
    EXPECT_TRUE(_MemberID(1, 2) < _MemberID(2, 2));
    // An id must not be less than itself; std::map relies on this to recognise equal keys.
    EXPECT_FALSE(_MemberID(2, 2) < _MemberID(2, 2));
    // The keys go in out of order, so the order read back comes from operator< alone: 5 and 9 of
    // server 1, then 1 of server 2.
    std::map<_MemberID, int> keyed = {{_MemberID(1, 2), 0}, {_MemberID(9, 1), 0}, {_MemberID(5, 1), 0}};
    std::vector<_MemberID> order;
    for (const auto& entry : keyed)
        order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<_MemberID>{_MemberID(5, 1), _MemberID(9, 1), _MemberID(1, 2)}));

    _ModuleID a, b;
    a.moduleID = b.moduleID = 9900;
    a.cate = TeamFightCate_33;
    // The module ids already agree here, but b still has the default category, so one differing
    // field is enough to make them unequal.
    EXPECT_FALSE(compare(a, b));
    b.cate = TeamFightCate_33;
    EXPECT_TRUE(compare(a, b));

    // This member never joins a team, so the unique_ptr stays its owner. vecFinder is a predicate
    // over member pointers, and it must match the server as well as the player.
    std::unique_ptr<CMember> m(member(4, 2));
    EXPECT_TRUE(vecFinder(_MemberID(4, 2))(m.get()));
    EXPECT_FALSE(vecFinder(_MemberID(4, 0))(m.get()));
    EXPECT_TRUE(m->compare(_MemberID(4, 2)));
}

// Right 66101 goes to every category, including values that name none, such as 12345 and 0. A
// member without a post holds 66105 and 66106, which no post grants.
TEST(TeamRights, EachCategoryHoldsItsRights) {
    const std::map<int, std::set<int>> granted = {
        {MemberCate_None, {66101, 66105, 66106}},
        {MemberCate_Captain, {66100, 66101, 66102, 66103, 66104}},
        {MemberCate_ViceCaptain, {66100, 66101, 66103, 66107}},
        {MemberCate_Normal, {66101, 66103, 66107}},
        {12345, {66101}},
        {0, {66101}},
    };
    for (const auto& row : granted) {
        // A new object for each row keeps the rights of one category from leaking into the next.
        CJurisdiction rights;
        rights.SetMemberCate(static_cast<_MemberCate>(row.first));
        EXPECT_EQ(rights.GetCate(), row.first);
        // The loop runs one past each end of the known rights, so 66099 and 66108 must be refused
        // for every category.
        for (int right = 66099; right <= 66108; ++right)
            EXPECT_EQ(rights.JudgeJurisdiction(static_cast<_MemberJurisdiction>(right)), row.second.count(right) ? 1 : 0)
                << "category " << row.first << " right " << right;
    }
}

// Before the first SetMemberCate the object reports the normal category yet refuses even 66101.
// The category read from a fresh object therefore says nothing about its rights.
TEST(TeamRights, AFreshObjectHoldsNothingAndResettingReplacesTheRights) {
    CJurisdiction rights;
    EXPECT_EQ(rights.GetCate(), MemberCate_Normal);
    for (int right = 66100; right <= 66107; ++right)
        EXPECT_EQ(rights.JudgeJurisdiction(static_cast<_MemberJurisdiction>(right)), 0);

    rights.SetMemberCate(MemberCate_Captain);
    EXPECT_EQ(rights.JudgeJurisdiction(Jurisdiction_ManageMembers), 1);
    // The captain holds 66102 and 66104 and the normal member does not; if the new rights were
    // added to the old ones, both checks below would still give 1.
    rights.SetMemberCate(MemberCate_Normal);
    EXPECT_EQ(rights.JudgeJurisdiction(Jurisdiction_ManageMembers), 0);
    EXPECT_EQ(rights.JudgeJurisdiction(Jurisdiction_66104), 0);

    // The starting state depends on the constructor: without a category the member is signed up,
    // with one it is not in the fight.
    CMember signedUp;
    EXPECT_EQ(signedUp.GetState(), MemberState_SignedUp);
    CMember outside(MemberCate_Captain);
    EXPECT_EQ(outside.GetState(), MemberState_NotInFight);
    outside.Init(_MemberID(1, 0), MemberCate_Normal);
    EXPECT_EQ(outside.GetCate(), MemberCate_Normal);
    EXPECT_EQ(outside.JudgeJurisdiction(Jurisdiction_66107), 1);
    // Changing the category must refresh the rights in the same step: 66102 arrives and 66107,
    // which a captain lacks, goes.
    outside.SetCate(MemberCate_Captain);
    EXPECT_EQ(outside.JudgeJurisdiction(Jurisdiction_ManageMembers), 1);
    EXPECT_EQ(outside.JudgeJurisdiction(Jurisdiction_66107), 0);
}

TEST(TeamJoining, PostsFollowTheJoiningOrderAndTheThirdCompletesTheTeam) {
    testing_support::LogCapture log;
    C33Team t(TeamFightCate_33, 3);
    EXPECT_EQ(t.GetState(), TeamState_Forming);
    CMember* first = member(1);
    // The first member comes in as normal and the second as captain, the wrong way round on
    // purpose. The posts checked below show that AddMember overwrites whatever category a member
    // brings.
    first->SetCate(MemberCate_Normal);
    t.AddMember(first);
    CMember* second = member(2);
    second->SetCate(MemberCate_Captain);
    t.AddMember(second);
    EXPECT_EQ(t.GetState(), TeamState_Forming);
    t.AddMember(member(3));
    EXPECT_EQ(t.GetState(), TeamState_Complete);
    EXPECT_TRUE(t.IsCompletedTeam());
    EXPECT_EQ(posts(t), (Posts{{1, kCaptain}, {2, kVice}, {3, kNormal}}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.GetIndex(i)->GetState(), MemberState_InTeam);

    // The refused duplicate still belongs to the unique_ptr. The team must not keep the pointer,
    // or it would be left with a member that is deleted at the end of the test.
    std::unique_ptr<CMember> again(member(2));
    t.AddMember(again.get());
    EXPECT_EQ(log.count("has this member already!"), 1);
    EXPECT_EQ(t.GetCurMemberCount(), 3);
    EXPECT_NE(t.GetMember(_MemberID(2, 0)), again.get());

    // A null member is logged and ignored, and the count stays as it was.
    t.AddMember(nullptr);
    EXPECT_EQ(log.count("fun AddMember doesn't exist the _pMember!"), 1);
    EXPECT_EQ(t.GetCurMemberCount(), 3);

    // The same player of another server is another member.
    CMember* other = member(2, 5);
    // AddMember does not stop at the size of 3: a fourth member is taken and gets the normal post,
    // like any member after the second.
    t.AddMember(other);
    EXPECT_EQ(t.GetCurMemberCount(), 4);
    EXPECT_EQ(other->GetCate(), MemberCate_Normal);
}

struct LeaveCase {
    const char* name;
    // How many of the players 1, 2 and 3 join. The capacity stays 3, so a team of two is still
    // forming.
    int size;
    int leaver;
    int result;
    Posts after;
    // Player id of the expected team id, on server 0; it follows the captain.
    int teamID;
    int state;
};

// When the captain of three leaves, each remaining member moves up one post: 2 becomes captain, 3
// vice captain, and the team id changes from 1 to 2. In a team of two the result is 2203 whichever
// member leaves. An unknown id gives 2202, the same as a normal member leaving, but changes
// nothing, so the result alone does not prove that someone left.
TEST(TeamLeaving, ResultsPostsAndTeamIdByLeaverAndTeamSize) {
    const LeaveCase cases[] = {
        {"captain of three", 3, 1, 2200, {{2, kCaptain}, {3, kVice}}, 2, TeamState_Forming},
        {"vice captain of three", 3, 2, 2201, {{1, kCaptain}, {3, kVice}}, 1, TeamState_Forming},
        {"normal member of three", 3, 3, 2202, {{1, kCaptain}, {2, kVice}}, 1, TeamState_Forming},
        {"unknown in three", 3, 9, 2202, {{1, kCaptain}, {2, kVice}, {3, kNormal}}, 1, TeamState_Complete},
        {"captain of two", 2, 1, 2203, {{2, kCaptain}}, 2, TeamState_Forming},
        {"vice captain of two", 2, 2, 2203, {{1, kCaptain}}, 1, TeamState_Forming},
        {"unknown in two", 2, 9, 2202, {{1, kCaptain}, {2, kVice}}, 1, TeamState_Forming},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case, so that the message of one unknown leaver cannot satisfy a
        // later case.
        testing_support::LogCapture log;
        std::vector<int> players = {1, 2, 3};
        players.resize(static_cast<std::size_t>(c.size));
        std::unique_ptr<C33Team> t(team(players));
        EXPECT_EQ(t->LeaveTeam(_MemberID(c.leaver, 0)), c.result);
        EXPECT_EQ(posts(*t), c.after);
        EXPECT_EQ(t->GetTeamID(), _MemberID(c.teamID, 0));
        EXPECT_EQ(t->GetState(), c.state);
        // Checked both ways: the message must appear for player 9 and must be absent for a real
        // member.
        EXPECT_EQ(log.contains("LeaveTeam not have this member:playerID->9,serverID->0\n"), c.leaver == 9);
    }
}

TEST(TeamLeaving, ACaptainWithoutAViceCaptainLeavesNoCaptainBehind) {
    // Promoting the vice captain of three to captain leaves no vice captain; then the new captain leaves.
    std::unique_ptr<C33Team> t(team({1, 2, 3}));
    // In a team of three the old captain drops to normal, not to vice captain, which leaves the
    // vice post empty.
    t->PromotMember(_MemberID(2, 0), MemberCate_Captain);
    EXPECT_EQ(posts(*t), (Posts{{1, kNormal}, {2, kCaptain}, {3, kNormal}}));
    EXPECT_EQ(t->LeaveTeam(_MemberID(2, 0)), 2200);
    // Nobody holds the vice post, so nobody moves up to captain, and GetCaptain returns null while
    // members remain. The team id still names player 2, who has left, and the first remaining
    // normal member becomes vice captain.
    EXPECT_EQ(t->GetCaptain(), nullptr);
    EXPECT_EQ(t->GetTeamID(), _MemberID(2, 0));
    EXPECT_EQ(posts(*t), (Posts{{1, kVice}, {3, kNormal}}));

    // A promotion to a post nobody holds only promotes.
    t->PromotMember(_MemberID(3, 0), MemberCate_Captain);
    EXPECT_EQ(posts(*t), (Posts{{1, kVice}, {3, kCaptain}}));
    EXPECT_EQ(t->GetTeamID(), _MemberID(3, 0));

    // A lone captain leaving empties the team.
    std::unique_ptr<C33Team> alone(team({4}));
    // The last member leaving gives 2203, as in a team of two. The empty team keeps its old id, so
    // an id is no sign that the team has members.
    EXPECT_EQ(alone->LeaveTeam(_MemberID(4, 0)), 2203);
    EXPECT_EQ(alone->GetCurMemberCount(), 0);
    EXPECT_EQ(alone->GetTeamID(), _MemberID(4, 0));
}

struct PromoteCase {
    const char* name;
    int size;
    int promoted;
    _MemberCate cate;
    Posts after;
    int teamID;
};

// What happens to the old captain depends on the team size: in a team of two he becomes vice
// captain, in a team of three normal. Promoting 3 to captain therefore leaves 2 as vice captain,
// while promoting 3 to vice captain pushes 2 down to normal. The team id moves only when the
// captain's post is newly filled.
TEST(TeamPromotion, PostsAfterPromotionInTeamsOfTwoAndThree) {
    const PromoteCase cases[] = {
        {"vice to captain in two", 2, 2, MemberCate_Captain, {{1, kVice}, {2, kCaptain}}, 2},
        {"normal to captain in three", 3, 3, MemberCate_Captain, {{1, kNormal}, {2, kVice}, {3, kCaptain}}, 3},
        {"vice to captain in three", 3, 2, MemberCate_Captain, {{1, kNormal}, {2, kCaptain}, {3, kNormal}}, 2},
        {"normal to vice in three", 3, 3, MemberCate_ViceCaptain, {{1, kCaptain}, {2, kNormal}, {3, kVice}}, 1},
        {"captain to vice in two", 2, 1, MemberCate_ViceCaptain, {{1, kVice}, {2, kVice}}, 1},
        {"normal post does nothing", 3, 3, MemberCate_Normal, {{1, kCaptain}, {2, kVice}, {3, kNormal}}, 1},
        {"unknown member does nothing", 3, 9, MemberCate_Captain, {{1, kCaptain}, {2, kVice}, {3, kNormal}}, 1},
    };
    for (const PromoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> players = {1, 2, 3};
        players.resize(static_cast<std::size_t>(c.size));
        std::unique_ptr<C33Team> t(team(players));
        t->PromotMember(_MemberID(c.promoted, 0), c.cate);
        EXPECT_EQ(posts(*t), c.after);
        EXPECT_EQ(t->GetTeamID(), _MemberID(c.teamID, 0));
    }
}

TEST(TeamPromotion, APromotedMemberGainsTheCaptainsRights) {
    std::unique_ptr<C33Team> t(team({1, 2, 3}));
    const _MemberID normal(3, 0);
    EXPECT_EQ(t->JudgeJurisdiction(normal, Jurisdiction_66103), ErrQual_Success);
    EXPECT_EQ(t->JudgeJurisdiction(normal, Jurisdiction_66107), ErrQual_Success);
    EXPECT_EQ(t->JudgeJurisdiction(normal, Jurisdiction_ManageMembers), ErrQual_NoRight);
    // Player 3 of server 1 is not in the team, and that is reported apart from a member who lacks
    // the right.
    EXPECT_EQ(t->JudgeJurisdiction(_MemberID(3, 1), Jurisdiction_66103), ErrQual_NoSuchMember);
    t->PromotMember(normal, MemberCate_Captain);
    EXPECT_EQ(t->JudgeJurisdiction(normal, Jurisdiction_ManageMembers), ErrQual_Success);
    // The replaced captain loses the right to manage members in the same promotion that gives it
    // to player 3.
    EXPECT_EQ(t->JudgeJurisdiction(_MemberID(1, 0), Jurisdiction_ManageMembers), ErrQual_NoRight);
}

TEST(TeamQueries, CountsIndexPostsStatesAndCompareValue) {
    testing_support::LogCapture log;
    C33Team t(TeamFightCate_33, 3);
    // An empty team has a compare value of 0, so the average must not divide by the member count
    // in that case.
    EXPECT_EQ(t.GetCompareValue(), 0);
    t.AddMember(member(1, 0, 10));
    t.AddMember(member(2, 0, 20));
    EXPECT_EQ(t.JudgeMember(), ErrQual_TeamNotFull);
    // (10 + 20) / 2: the sum is divided by the members present, not by the team size of 3.
    EXPECT_EQ(t.GetCompareValue(), 15);
    t.AddMember(member(3, 0, 25));
    EXPECT_EQ(t.JudgeMember(), ErrQual_TeamFull);
    EXPECT_EQ(t.GetCompareValue(), 18); // 55 / 3
    t.AddMember(member(4, 0, 0));
    EXPECT_EQ(t.JudgeMember(), ErrQual_TeamTooLarge);

    EXPECT_EQ(t.GetIndex(3)->GetMemberID(), _MemberID(4, 0));
    // Indexes run from 0 in joining order, so with four members 4 is the first one out of range.
    // Both bad indexes return null and log one message each.
    EXPECT_EQ(t.GetIndex(4), nullptr);
    EXPECT_EQ(t.GetIndex(-1), nullptr);
    EXPECT_EQ(log.count("doesn't exist this index!"), 2);

    EXPECT_EQ(t.GetCaptain()->GetMemberID(), _MemberID(1, 0));
    EXPECT_EQ(t.GetViceCaptain()->GetMemberID(), _MemberID(2, 0));
    std::vector<CMember*> normal = t.GetNormalMember();
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal[0]->GetMemberID(), _MemberID(3, 0));
    EXPECT_EQ(normal[1]->GetMemberID(), _MemberID(4, 0));

    // GetMembersID appends: the id already in the list stays and four more follow, making five.
    // GetMembersPoint below replaces the contents instead, so its null entry is gone and four
    // remain. A caller reusing a list has to clear it for the first but not for the second.
    std::vector<_MemberID> ids = {_MemberID(99, 9)};
    t.GetMembersID(ids);
    EXPECT_EQ(ids.size(), 5u);
    std::vector<CMember*> pointers = {nullptr};
    t.GetMembersPoint(pointers);
    EXPECT_EQ(pointers.size(), 4u);
    EXPECT_EQ(pointers[0], t.GetCaptain());
    EXPECT_EQ(t.GetMember(_MemberID(4, 0)), pointers[3]);
    EXPECT_EQ(t.GetMember(_MemberID(4, 1)), nullptr);

    t.SetReadyState();
    for (CMember* m : pointers)
        EXPECT_EQ(m->GetState(), MemberState_Ready);
    // Registration takes every member from ready back to in team, not to the signed-up state.
    t.SetRegistrationState();
    for (CMember* m : pointers)
        EXPECT_EQ(m->GetState(), MemberState_InTeam);

    // A team made without arguments has no category and room for nobody, and asking it for a
    // captain gives null.
    CTeam bare;
    EXPECT_EQ(bare.GetCate(), TeamFightCate_None);
    EXPECT_EQ(bare.GetMaxMember(), 0);
    EXPECT_EQ(bare.GetCaptain(), nullptr);
}

} // namespace
