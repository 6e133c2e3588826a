// The arenas: dark rooms, opening and closing by the time windows, drawing opponents from an office's complete
// list, preparing and playing rooms, the three-versus-three logic and its fight orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "GameFramework/GameClass/Modules/TeamFight/C33Office.h"
#include "GameFramework/GameClass/Modules/TeamFight/CArena33.h"
#include "GameFramework/GameClass/Modules/TeamFight/CArenaLogic33.h"
#include "GameFramework/GameClass/Modules/TeamFight/COfficeManager.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamCreateModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightHelpers.h"
#include "Tests/GameFramework/GameClass/Modules/TeamFight/TeamFixtures.h"
#include "Tests/Support/LogCapture.h"

using team_test::member;

namespace {

// The three-versus-three logic, counting its duels and keeping the winner it ends with.
class CountingLogic : public CArenaLogic33 {
public:
    // The pair is recorded before the real logic runs, and its result is passed on unchanged, so
    // the counting has no influence on the score of the battle.
    int Fight(CMember* attacker, CMember* defender) override {
        ++duels;
        fighters.emplace_back(attacker, defender);
        return CArenaLogic33::Fight(attacker, defender);
    }
    // Reached from inside BeginBattle, because the base class ends a battle through this virtual
    // method. The side is kept here so that a test can read it afterwards.
    void EndBattle(_TeamCate side) override {
        winner = side;
        CArenaLogic33::EndBattle(side);
    }
    // Nothing resets these recordings between battles. They add up, so a second battle of two
    // duels is expected to leave 4 here, not 2.
    int duels = 0;
    int winner = 0;
    std::vector<std::pair<CMember*, CMember*>> fighters;
};

// Builds a window from full date strings, of which the arena compares the time of day: windows
// dated 2014 are matched by times given on a day in 2020.
_timePeriod period(int index, const char* begin, const char* end) {
    _timePeriod p;
    p.index = index;
    p.begin = begin;
    p.end = end;
    return p;
}

class Arena : public ::testing::Test {
protected:
    // The office and its arena are fetched through the manager and not deleted here. A failed
    // ASSERT in SetUp keeps the test body from running with a null pointer.
    void SetUp() override {
        office = manager.GetOffice(TeamFightCate_33);
        ASSERT_NE(office, nullptr);
        arena = dynamic_cast<CArena33*>(office->GetArena());
        ASSERT_NE(arena, nullptr);
        // The window has index 0 because that is the time module's current index, the one that
        // InPeriod looks up.
        arena->AddTimePeriod(period(0, "2014-03-05 10:00:00", "2014-03-05 12:00:00"));
    }
    // Clears the module singleton between tests. gtest calls this before it destroys the fixture,
    // so the manager and its offices still exist at this point.
    void TearDown() override { CTeamCreateModule::DestoryIntance(); }

    // A complete team of three under (first, 1).
    CTeam* completeTeam(int first) {
        // The team takes the ids first to first + 2 on server 1, so starting numbers in one test
        // must lie at least 3 apart; the tests use 1, 10, 20 and 30. The team is not filed in any
        // list yet; the caller does that with AddTeam.
        CTeam* team = office->CreateTeam(_MemberID(first, 1));
        for (int p = first; p < first + 3; ++p)
            team->AddMember(member(p, 1));
        return team;
    }
    // Opening takes two steps in this order: InPeriod tells the time module whether the time lies
    // in the window, and Update turns that into the building's state. A failed ASSERT here leaves
    // only this helper, not the calling test.
    void open() {
        arena->GetTimeModule()->InPeriod("2020-01-01 11:00:00");
        arena->Update();
        ASSERT_EQ(arena->GetState(), BuildingState_Open);
    }

    COfficeManager manager;
    CRegistrationOffice* office = nullptr;
    CArena33* arena = nullptr;
    testing_support::LogCapture log;
};

// Equal states are not enough for a special answer: two prepared teams give 33308, two teams in
// the dark room give 33306, and mixed states as well as two merely complete teams give 33307.
TEST(DarkRoom, IsPreparedOnlyWhenBothTeamsAre) {
    struct Case {
        _TeamState atk, def;
        int result;
    };
    const Case cases[] = {
        {TeamState_Prepared, TeamState_Prepared, 33308},   {TeamState_InDarkRoom, TeamState_InDarkRoom, 33306},
        {TeamState_InDarkRoom, TeamState_Prepared, 33307}, {TeamState_Prepared, TeamState_InDarkRoom, 33307},
        {TeamState_Complete, TeamState_Complete, 33307},
    };
    for (const Case& c : cases) {
        C33Team atk(TeamFightCate_33, 3), def(TeamFightCate_33, 3);
        atk.SetState(c.atk);
        def.SetState(c.def);
        _DarkRoom room;
        room.atkTeam = &atk;
        room.defTeam = &def;
        EXPECT_EQ(room.isPrepared(), c.result) << c.atk << " " << c.def;
    }
    // A room that was given no teams must answer like an unprepared one instead of reading through
    // its team pointers.
    EXPECT_EQ(_DarkRoom().isPrepared(), 33307);
}

TEST_F(Arena, OpensWhileTheTimeIsInItsWindowAndClosesAfter) {
    EXPECT_EQ(arena->GetState(), BuildingState_Closed);
    // No time has been reported yet, so an update alone must leave the arena closed.
    arena->Update();
    EXPECT_EQ(arena->GetState(), BuildingState_Closed);
    // The end of the window counts as inside it: 12:00:00 still opens the arena, and one second
    // later it is outside.
    arena->GetTimeModule()->InPeriod("2020-01-01 12:00:00");
    EXPECT_TRUE(arena->GetTimeModule()->GetInPeriod());
    arena->Update();
    EXPECT_EQ(arena->GetState(), BuildingState_Open);
    // A second update at the same time must keep the arena open, which rules out an implementation
    // that toggles the state.
    arena->Update();
    EXPECT_EQ(arena->GetState(), BuildingState_Open);
    arena->GetTimeModule()->InPeriod("2020-01-01 12:00:01");
    // The time module changes its answer at once, while the building keeps its old state until the
    // next Update.
    EXPECT_FALSE(arena->GetTimeModule()->GetInPeriod());
    arena->Update();
    EXPECT_EQ(arena->GetState(), BuildingState_Closed);
}

TEST_F(Arena, TimeModuleKeepsPeriodsByIndex) {
    CArenaTimeModule* time = arena->GetTimeModule();
    arena->AddTimePeriod(period(0, "2014-03-05 20:00:00", "2014-03-05 21:00:00"));
    // Index 0 was already filled by SetUp, and adding a period under a used index does not
    // overwrite it, so the begin is still 10:00 and not 20:00.
    EXPECT_EQ(time->GetPeriod(0).begin, "2014-03-05 10:00:00");
    arena->AddTimePeriod(period(3, "2014-03-05 20:00:00", "2014-03-05 21:00:00"));
    EXPECT_EQ(time->GetPeriod(3).end, "2014-03-05 21:00:00");
    // An unknown index yields a blank period whose index is 0, the same as that of the real first
    // period. Only the empty begin and the log line tell the two apart.
    _timePeriod missing = time->GetPeriod(7);
    EXPECT_TRUE(log.contains("GetPeriod not found this period:7\n"));
    EXPECT_EQ(missing.index, 0);
    EXPECT_EQ(missing.begin, "");
    time->Update();
    EXPECT_EQ(time->GetCurIndex(), 0);

    // Without a current period nothing is ever in it.
    arena->SetTimePeriod({{5, period(5, "2014-03-05 00:00:00", "2014-03-05 23:59:59")}});
    // SetTimePeriod replaced the whole map, so only index 5 is left while the current index is
    // still 0. The lookup of 0 fails and is logged, and 11:00 counts as outside although period 5
    // spans nearly the whole day.
    time->InPeriod("2020-01-01 11:00:00");
    EXPECT_FALSE(time->GetInPeriod());
    EXPECT_TRUE(log.contains("GetPeriod not found this period:0\n"));
}

TEST_F(Arena, OneOfficeUpdateShutsTwoCompleteTeamsIntoARoom) {
    srand48(5);
    CTeam* a = completeTeam(1);
    CTeam* b = completeTeam(10);
    office->AddTeam(a);
    office->AddTeam(b);
    arena->GetTimeModule()->InPeriod("2020-01-01 11:00:00");
    // A single update must open the closed arena first and then draw the opponents. In the reverse
    // order the room would appear only after the second update.
    office->Update();
    EXPECT_EQ(arena->GetState(), BuildingState_Open);
    EXPECT_TRUE(office->GetCompleteList().empty());
    ASSERT_EQ(arena->GetDarkRooms().size(), 1u);
    const _DarkRoom& room = arena->GetDarkRooms().front();
    EXPECT_TRUE((room.atkTeam == a && room.defTeam == b) || (room.atkTeam == b && room.defTeam == a));
    EXPECT_EQ(a->GetState(), TeamState_InDarkRoom);
    EXPECT_EQ(b->GetState(), TeamState_InDarkRoom);
    // The answer for two waiting teams has the same number as the team state, 33306, so the two
    // can be compared directly.
    EXPECT_EQ(room.isPrepared(), TeamState_InDarkRoom);

    // An open arena's office asks for a fight at every update, also with nobody waiting.
    office->Update();
    office->Update();
    EXPECT_EQ(arena->GetDarkRooms().size(), 1u);
    office->AddTeam(completeTeam(20));
    // The third team finds no free opponent, since the other two are already in a room. It has to
    // stay in the complete list and wait.
    office->Update();
    EXPECT_EQ(arena->GetDarkRooms().size(), 1u);
    EXPECT_EQ(office->GetCompleteList().size(), 1u);
}

TEST_F(Arena, AClosedArenaDrawsNoOpponents) {
    office->AddTeam(completeTeam(1));
    office->AddTeam(completeTeam(10));
    // No time was reported to the time module, so the update leaves the arena closed and both
    // teams stay in the complete list.
    office->Update();
    EXPECT_EQ(office->GetCompleteList().size(), 2u);
    EXPECT_TRUE(arena->GetDarkRooms().empty());
}

TEST_F(Arena, TheSeededDrawPicksTheAttackingAndTheDefendingTeam) {
    for (long seed : {1L, 2L, 3L, 99L, 12345L}) {
        SCOPED_TRACE(seed);
        COfficeManager fresh;
        // The office now belongs to a manager that lives for one seed only, while the fixture's
        // arena still belongs to the first manager. That is why the arena is reached through
        // office->GetArena() below.
        office = fresh.GetOffice(TeamFightCate_33);
        std::vector<CTeam*> teams;
        for (int first : {1, 10, 20, 30})
            teams.push_back(completeTeam(first));
        for (CTeam* t : teams)
            office->AddTeam(t);
        // The draws: position k of the list in key order, then of the shortened list.
        srand48(seed);
        std::vector<CTeam*> order = teams;
        // All teams are on server 1 and were created with rising numbers, so the vector has the
        // list's key order. If both draws gave 1, the attacker would be team 10, and the defender
        // would be team 20, at position 1 of the remaining 1, 20, 30.
        const std::size_t k1 = static_cast<std::size_t>(lrand48() % 4);
        CTeam* expectedAtk = order[k1];
        order.erase(order.begin() + static_cast<long>(k1));
        CTeam* expectedDef = order[static_cast<std::size_t>(lrand48() % 3)];

        // Seeding again lets JudgeEnemy consume the same two numbers as the prediction above. One
        // additional draw, or drawing the defender first, would shift the result.
        srand48(seed);
        _DarkRoom room;
        ASSERT_TRUE(office->GetArena()->JudgeEnemy(office->GetCompleteList(), room));
        EXPECT_EQ(room.atkTeam, expectedAtk);
        EXPECT_EQ(room.defTeam, expectedDef);
        EXPECT_EQ(office->GetCompleteList().size(), 2u);
        EXPECT_EQ(office->GetCompleteList().count(expectedAtk->GetTeamID()), 0u);
        EXPECT_EQ(office->GetCompleteList().count(expectedDef->GetTeamID()), 0u);
        // The draw has taken both teams out of the complete list, so the room naming them is
        // handed to the arena instead of being dropped.
        office->GetArena()->AddDarkRoom(room);
    }
}

TEST_F(Arena, FewerThanTwoTeamsMakeNoRoom) {
    CArena::TeamList empty;
    _DarkRoom room;
    EXPECT_FALSE(arena->JudgeEnemy(empty, room));
    arena->BeginFight(empty);
    office->AddTeam(completeTeam(1));
    // A draw that cannot succeed must not take the only team out of the list, hence the size of 1
    // checked at the end.
    arena->BeginFight(office->GetCompleteList());
    EXPECT_FALSE(arena->JudgeEnemy(office->GetCompleteList(), room));
    EXPECT_TRUE(arena->GetDarkRooms().empty());
    EXPECT_EQ(office->GetCompleteList().size(), 1u);
}

TEST_F(Arena, PreparedRoomsAreReadiedAndPlayedByTheLogic) {
    // The test holds on to this pointer only to read the recordings; it does not delete the logic
    // after giving it to the arena.
    auto* logic = new CountingLogic();
    logic->Init(FightLogicCate_33);
    arena->SetArenaLogic(logic);
    office->AddTeam(completeTeam(1));
    office->AddTeam(completeTeam(10));
    office->AddTeam(completeTeam(20));
    office->AddTeam(completeTeam(30));
    open();
    // Each call makes at most one room, so four teams need two calls.
    arena->BeginFight(office->GetCompleteList());
    arena->BeginFight(office->GetCompleteList());
    ASSERT_EQ(arena->GetDarkRooms().size(), 2u);
    // These are copies, not references: a room moves from the dark list to the ready list and then
    // disappears, while its team pointers are needed until the end of the test.
    const _DarkRoom first = arena->GetDarkRooms().front();
    const _DarkRoom second = arena->GetDarkRooms().back();

    // Both teams waiting: the room asks for its data and stays.
    arena->PrepareDarkRoom();
    EXPECT_EQ(arena->GetDarkRooms().size(), 2u);
    // One team prepared: the room still waits.
    first.atkTeam->SetState(TeamState_Prepared);
    arena->PrepareDarkRoom();
    EXPECT_EQ(arena->GetDarkRooms().size(), 2u);
    first.defTeam->SetState(TeamState_Prepared);
    arena->PrepareDarkRoom();
    ASSERT_EQ(arena->GetReadyRooms().size(), 1u);
    EXPECT_EQ(arena->GetReadyRooms().front().atkTeam, first.atkTeam);
    ASSERT_EQ(arena->GetDarkRooms().size(), 1u);
    EXPECT_EQ(arena->GetDarkRooms().front().atkTeam, second.atkTeam);

    arena->FightDarkRoom();
    EXPECT_TRUE(arena->GetReadyRooms().empty());
    EXPECT_EQ(logic->GetAtkTeam(), first.atkTeam);
    EXPECT_EQ(logic->GetDefTeam(), first.defTeam);
    // Two won duels decide the battle, so the third pair does not fight: 2 duels, score 2 to 0.
    EXPECT_EQ(logic->duels, 2);
    EXPECT_EQ(logic->winner, TeamCate_Attack);
    EXPECT_EQ(logic->GetAtkWins(), 2);
    EXPECT_EQ(logic->GetDefWins(), 0);
    EXPECT_EQ(logic->fighters[0].first, first.atkTeam->GetIndex(0));
    EXPECT_EQ(logic->fighters[0].second, first.defTeam->GetIndex(0));
    // The teams in battle have left the office.
    EXPECT_EQ(office->IsMemberInOffice(first.atkTeam->GetTeamID()), nullptr);
    EXPECT_NE(office->IsMemberInOffice(second.atkTeam->GetTeamID()), nullptr);

    // The second room, played through the arena's update; the logic takes the new pair.
    second.atkTeam->SetState(TeamState_Prepared);
    second.defTeam->SetState(TeamState_Prepared);
    // One update takes the room through both stages, from the dark list to the ready list and on
    // to the fight.
    arena->Update();
    EXPECT_TRUE(arena->GetDarkRooms().empty());
    EXPECT_EQ(logic->GetAtkTeam(), second.atkTeam);
    EXPECT_EQ(logic->duels, 4);
    // All four teams have fought by now, so the index must have lost all twelve members.
    EXPECT_EQ(office->GetMemberIndex().size(), 0u);
}

TEST(ArenaLogic, BattleEndsAfterTwoDuelsWonByTheAttackers) {
    CountingLogic logic;
    logic.Init(FightLogicCate_33);
    EXPECT_EQ(logic.GetCate(), FightLogicCate_33);
    EXPECT_EQ(logic.GetResult(), 0);
    logic.BeginBattle(team_test::team({1, 2, 3}), team_test::team({4, 5, 6}));
    EXPECT_EQ(logic.duels, 2);
    EXPECT_EQ(logic.GetAtkWins(), 2);
    EXPECT_EQ(logic.GetDefWins(), 0);
    EXPECT_EQ(logic.winner, TeamCate_Attack);
    EXPECT_EQ(logic.GetFightIndex(TeamCate_Attack)->GetMemberID(), _MemberID(1, 0));
    EXPECT_EQ(logic.GetFightIndex(TeamCate_Defence)->GetMemberID(), _MemberID(4, 0));
    // A side that is neither attack nor defence has no fighter, and the answer is null.
    EXPECT_EQ(logic.GetFightIndex(static_cast<_TeamCate>(12)), nullptr);

    // Teams without members still end the battle.
    logic.BeginBattle(team_test::team({}), team_test::team({}));
    // The duel count goes from 2 to 4, yet the wins are 2 again and not 4, so each battle starts
    // its score anew. The duels have null fighters on both sides and still count for the
    // attackers.
    EXPECT_EQ(logic.duels, 4);
    EXPECT_EQ(logic.GetAtkWins(), 2);
    EXPECT_EQ(logic.fighters.back().first, nullptr);
}

TEST(ArenaLogic, FightOrdersAreSeededRowsOfTheSixOrders) {
    const std::vector<CArenaLogic33::FightOrder> table = {
        {0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0},
    };
    EXPECT_TRUE(std::equal(table.begin(), table.end(), std::begin(CArenaLogic33::kFightOrders)));
    std::set<std::pair<int, int>> rowsSeen;
    for (long seed = 1; seed <= 40; ++seed) {
        srand48(seed);
        // The attackers' row is drawn before the defenders' row, each as a number modulo 6.
        // Exchanging the draws would fail for every seed whose two rows differ.
        const std::size_t atk = static_cast<std::size_t>(lrand48() % 6);
        const std::size_t def = static_cast<std::size_t>(lrand48() % 6);
        srand48(seed);
        // The logic is built after the seeding, so construction and Init together may use no
        // random number ahead of these two rows.
        CArenaLogic33 logic;
        logic.Init(FightLogicCate_33);
        EXPECT_EQ(logic.GetAtkFightOrder(), table[atk]) << seed;
        EXPECT_EQ(logic.GetDefFightOrder(), table[def]) << seed;
        rowsSeen.emplace(static_cast<int>(atk), static_cast<int>(def));

        // ResetData draws again.
        srand48(seed + 1000);
        const std::size_t atk2 = static_cast<std::size_t>(lrand48() % 6);
        srand48(seed + 1000);
        logic.ResetData();
        EXPECT_EQ(logic.GetAtkFightOrder(), table[atk2]);
    }
    // If the defenders always got the attackers' row, at most 6 different pairs could turn up.
    // More than 6 shows that the two rows vary separately.
    EXPECT_GT(rowsSeen.size(), 6u);
}

TEST_F(Arena, CloneCopiesStateOfficeAndTimeWindows) {
    arena->SetState(BuildingState_Open);
    arena->GetTimeModule()->InPeriod("2020-01-01 11:00:00");
    office->AddTeam(completeTeam(1));
    office->AddTeam(completeTeam(10));
    arena->BeginFight(office->GetCompleteList());
    // Clone returns a new object that the caller owns, so a unique_ptr deletes it at the end of
    // the test.
    std::unique_ptr<CArena> copy(arena->Clone(arena));
    auto* clone = dynamic_cast<CArena33*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetCate(), TeamFightCate_33);
    EXPECT_EQ(clone->GetState(), BuildingState_Open);
    EXPECT_EQ(clone->GetOfficePoint(), office);
    // The source has a room at this point, but rooms are not copied; otherwise the same two teams
    // would wait in two arenas.
    EXPECT_TRUE(clone->GetDarkRooms().empty());
    EXPECT_NE(dynamic_cast<CArenaLogic33*>(clone->GetArenaLogic()), nullptr);
    // The clone needs a logic and a time module of its own. The time module still carries over the
    // windows and the flag that the time is inside one.
    EXPECT_NE(clone->GetArenaLogic(), arena->GetArenaLogic());
    ASSERT_NE(clone->GetTimeModule(), arena->GetTimeModule());
    EXPECT_TRUE(clone->GetTimeModule()->GetInPeriod());
    EXPECT_EQ(clone->GetTimeModule()->GetPeriod(0).begin, "2014-03-05 10:00:00");
    EXPECT_EQ(arena->Clone(nullptr), nullptr);
}

TEST(ArenaTexts, ConvertStrJoinsWithAComma) {
    EXPECT_EQ(convertStr(_MemberID(7, 2)), "7,2");
    EXPECT_EQ(convertStr(_MemberID(12, 3)), "12,3");
    EXPECT_EQ(convertStr(_MemberID(-1, 0)), "-1,0");
    EXPECT_EQ(convertStr(50001, "wolves"), "50001,wolves");
    // The comma is written even when the name is empty, so the number and the name can still be
    // told apart.
    EXPECT_EQ(convertStr(0, ""), "0,");
}

} // namespace
