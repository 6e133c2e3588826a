// The player's team state, the team factory and the time-of-day helpers of the team fights.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/C33Team.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamCreateModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamModuleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightHelpers.h"
#include "Tests/GameFramework/GameClass/Modules/TeamFight/TeamFixtures.h"
#include "Tests/Support/LogCapture.h"

using team_test::posts;
using team_test::Posts;

namespace {

using team_test::kCaptain;
using team_test::kNormal;
using team_test::kVice;

// Fixture that drives one CTeamModuleData directly through its setters, CreateTeam, SetMemberData
// and SetMemberPost, then reads the result back from the current team, the member show data or the
// captured log. The hub supplies the profile of player 7, and the team factory supplies the team
// objects. Both are singletons shared by the whole process, so each test begins and ends by
// destroying them.
class TeamState : public ::testing::Test {
protected:
    // Destroying first matters because a size added to the factory or a profile added to the hub
    // would otherwise carry over from an earlier test. The factory needs no setup here, as
    // SharedIntance creates it again on demand.
    void SetUp() override {
        CTeamCreateModule::DestoryIntance();
        GeneralDataManage::DestoryIntance();
        hub = GeneralDataManage::GetIntance();
        hub->SetPlayID(7);
        PlayerInfo own;
        // This id must equal the one given to SetPlayID. The captain's name and level are taken
        // from the profile only for the player himself, as the CreateTeam test shows with captains
        // 7 and 8.
        own.playerID = 7;
        own.mName = "Aldric";
        own.level = 42;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
    }
    // TearDown runs before the fixture's members are destroyed, so the destructor of `state` runs
    // when both singletons are already gone and cannot rely on them.
    void TearDown() override {
        GeneralDataManage::DestoryIntance();
        CTeamCreateModule::DestoryIntance();
    }
    // Builds a member record as SetMemberData takes it. The second part of the id is 0 here and in
    // the ids the tests compare with; a different value would make another id.
    static _MemberData record(int player, _MemberCate cate, const char* name, int level, int power) {
        _MemberData data;
        data.id = _MemberID(player, 0);
        data.cate = cate;
        data.name = name;
        data.level = level;
        data.battlePower = power;
        return data;
    }

    // Not owned through this pointer: it is valid from SetUp until TearDown destroys the instance.
    GeneralDataManage* hub = nullptr;
    CTeamModuleData state;
};

// Pins the values that callers see before any answer has arrived. An application for no team reads
// as the id (0, 0), and the category is None rather than some uninitialised number.
TEST_F(TeamState, StartsOutsideAnyTeam) {
    EXPECT_EQ(state.GetCurTeam(), nullptr);
    EXPECT_EQ(state.GetMemberState(), MemberState_NotInFight);
    EXPECT_EQ(state.GetFightCate(), TeamFightCate_None);
    EXPECT_EQ(state.GetCurFightCount(), 0);
    // This limit belongs to the state and is changed by SetMaxCount. It is separate from a team's
    // own GetMaxMember, which is 3 for TeamFightCate_33.
    EXPECT_EQ(state.GetMaxCount(), 10);
    EXPECT_EQ(state.GetApplyForTeam(), _MemberID(0, 0));
    EXPECT_EQ(state.GetSignUpCate(), 0);
    EXPECT_EQ(state.GetWaitTime(), 0);
    EXPECT_EQ(state.BeginTime(), 0u);
    EXPECT_EQ(state.GetAfterAction(), 0);
    EXPECT_EQ(state.GetTeamState(), TeamState_Forming);
    EXPECT_TRUE(state.GetTeamData().empty());
    EXPECT_TRUE(state.GetMemberShowData().empty());
    // Without a team there is no post to judge by, so even the player himself is refused.
    EXPECT_FALSE(state.JudgeJurisdiction(_MemberID(7, 0), Jurisdiction_66101));
}

TEST_F(TeamState, KeepsWhatTheAnswersSet) {
    state.SetTeamState(TeamState_Countdown);
    state.SetMemberState(MemberState_Ready);
    state.SetFightCate(TeamFightCate_33);
    state.SetFightCount(4);
    state.SetMaxCount(12);
    state.SetWaitTime(30);
    // 4000000000 lies above INT_MAX (2147483647), so it fits in 32 bits only as an unsigned value.
    state.SetBeginTime(4000000000u);
    state.SetApplyForTeam(_MemberID(5, 0));
    state.SetAfterAction(AfterAction_CreateTeam);
    _TeamData row;
    row.name = "wolves";
    state.AddTeamData(row);
    // A row with nothing filled in is kept too: the list does not filter what it is given. Rows
    // are appended, so "wolves" stays at the front.
    state.AddTeamData(_TeamData());
    EXPECT_EQ(state.GetTeamState(), TeamState_Countdown);
    EXPECT_EQ(state.GetMemberState(), MemberState_Ready);
    EXPECT_EQ(state.GetFightCate(), TeamFightCate_33);
    EXPECT_EQ(state.GetCurFightCount(), 4);
    EXPECT_EQ(state.GetMaxCount(), 12);
    EXPECT_EQ(state.GetWaitTime(), 30);
    EXPECT_EQ(state.BeginTime(), 4000000000u);
    EXPECT_EQ(state.GetApplyForTeam(), _MemberID(5, 0));
    EXPECT_EQ(state.GetAfterAction(), AfterAction_CreateTeam);
    ASSERT_EQ(state.GetTeamData().size(), 2u);
    EXPECT_EQ(state.GetTeamData().front().name, "wolves");
    state.ClearTeamData();
    EXPECT_TRUE(state.GetTeamData().empty());
}

// The captain's role data comes from the hub when his id is that of the player. Battle power stays
// 0 because the profile made in SetUp sets none.
TEST_F(TeamState, CreateTeamMakesThePlayerCaptainWithHisOwnProfile) {
    CTeam* team = state.CreateTeam(TeamFightCate_33, _MemberID(7, 0), _MemberID(7, 0));
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(state.GetCurTeam(), team);
    // The cast shows that the category selected the concrete class, which a check of GetCate alone
    // would not prove.
    EXPECT_NE(dynamic_cast<C33Team*>(team), nullptr);
    EXPECT_EQ(team->GetCate(), TeamFightCate_33);
    EXPECT_EQ(team->GetMaxMember(), 3);
    EXPECT_EQ(team->GetTeamID(), _MemberID(7, 0));
    CMember* captain = team->GetCaptain();
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->GetMemberID(), _MemberID(7, 0));
    EXPECT_EQ(captain->GetRoleData()->GetName(), "Aldric");
    EXPECT_EQ(captain->GetRoleData()->GetLevel(), 42);
    EXPECT_EQ(captain->GetRoleData()->GetBattlePower(), 0);
    // Rights follow the post held in the current team. The captain may manage members but lacks
    // 66107, while player 8 is no member and is refused even 66101.
    EXPECT_TRUE(state.JudgeJurisdiction(_MemberID(7, 0), Jurisdiction_ManageMembers));
    EXPECT_FALSE(state.JudgeJurisdiction(_MemberID(7, 0), Jurisdiction_66107));
    EXPECT_FALSE(state.JudgeJurisdiction(_MemberID(8, 0), Jurisdiction_66101));

    // Another captain than the player takes nothing from the profile.
    CTeam* other = state.CreateTeam(TeamFightCate_33, _MemberID(8, 0), _MemberID(8, 0));
    ASSERT_NE(other, nullptr);
    // The second CreateTeam puts its team in place of the first, so from here on the test uses
    // only `other` and leaves the earlier pointer alone.
    EXPECT_EQ(state.GetCurTeam(), other);
    EXPECT_EQ(other->GetCaptain()->GetRoleData()->GetName(), "");
    EXPECT_EQ(other->GetCaptain()->GetRoleData()->GetLevel(), 0);

    state.DelTeam();
    EXPECT_EQ(state.GetCurTeam(), nullptr);
}

// A category the factory cannot build gives null, leaves the current team unset and logs the
// category's number.
TEST_F(TeamState, ACategoryWithoutATeamMakesNoTeam) {
    testing_support::LogCapture log;
    EXPECT_EQ(state.CreateTeam(TeamFightCate_50002, _MemberID(7, 0), _MemberID(7, 0)), nullptr);
    EXPECT_EQ(state.GetCurTeam(), nullptr);
    EXPECT_TRUE(log.contains("CreateTeam no team of this cate:50002"));

    // SetMemberData creates a missing team from the category stored by SetFightCate. With None
    // (50000) there is nothing to create, so the record is dropped and the show data stays empty.
    state.SetFightCate(TeamFightCate_None);
    state.SetMemberData(record(7, MemberCate_Captain, "Aldric", 42, 900));
    EXPECT_EQ(state.GetCurTeam(), nullptr);
    EXPECT_TRUE(log.contains("SetMemberData no team of this cate:50000"));
    EXPECT_TRUE(state.GetMemberShowData().empty());
}

// The first record creates the team, and posts are then handed out by order of arrival: captain,
// vice captain, normal. Player 5 is sent as normal but becomes captain, 6 is sent as captain but
// becomes vice captain, and 8 is sent as vice captain but becomes normal.
TEST_F(TeamState, SetMemberDataBuildsTheTeamInJoiningOrder) {
    testing_support::LogCapture log;
    state.SetFightCate(TeamFightCate_33);
    // The records' categories are those of the server; a new member takes its joining post.
    state.SetMemberData(record(5, MemberCate_Normal, "Bera", 30, 700));
    ASSERT_NE(state.GetCurTeam(), nullptr);
    state.SetMemberData(record(6, MemberCate_Captain, "Cato", 31, 800));
    state.SetMemberData(record(8, MemberCate_ViceCaptain, "Dain", 32, 900));
    EXPECT_EQ(posts(*state.GetCurTeam()), (Posts{{5, kCaptain}, {6, kVice}, {8, kNormal}}));
    // Three members fill a team whose maximum is 3.
    EXPECT_TRUE(state.GetCurTeam()->IsCompletedTeam());

    // A member already present is updated and keeps its place.
    state.SetMemberData(record(6, MemberCate_Normal, "Cato II", 35, 850));
    // The line is written for a repeated id only, so three first arrivals and one update give
    // exactly one.
    EXPECT_EQ(log.count("has this member already!"), 1);
    std::vector<_MemberData> shown = state.GetMemberShowData();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].id, _MemberID(5, 0));
    EXPECT_EQ(shown[0].name, "Bera");
    EXPECT_EQ(shown[0].level, 30);
    EXPECT_EQ(shown[0].battlePower, 700);
    EXPECT_EQ(shown[1].id, _MemberID(6, 0));
    // Unlike a first arrival, an update does apply the category of its record: player 6 drops from
    // vice captain to normal.
    EXPECT_EQ(shown[1].cate, MemberCate_Normal);
    EXPECT_EQ(shown[1].name, "Cato II");
    EXPECT_EQ(shown[1].level, 35);
    EXPECT_EQ(shown[1].battlePower, 850);
    EXPECT_EQ(shown[2].id, _MemberID(8, 0));
    // Player 8 was sent as vice captain, so this shows that the list reports the post held and not
    // the category received.
    EXPECT_EQ(shown[2].cate, MemberCate_Normal);
}

// Before a team exists, a post change is logged and otherwise ignored. Afterwards it changes the
// member's post without moving him in the list, and the team id goes along with the captaincy.
TEST_F(TeamState, SetMemberPostMovesPostsAndTheTeamId) {
    testing_support::LogCapture log;
    state.SetMemberPost(_perCate());
    EXPECT_TRUE(log.contains("not found team!"));

    state.SetFightCate(TeamFightCate_33);
    CTeam* team = state.CreateTeam(TeamFightCate_33, _MemberID(7, 0), _MemberID(7, 0));
    // Player 7 is already captain, so 5 joins as the second member and becomes vice captain.
    state.SetMemberData(record(5, MemberCate_None, "Bera", 30, 700));
    _perCate post;
    post.id = _MemberID(5, 0);
    post.cate = MemberCate_Captain;
    // Handing over the captaincy takes two calls: this one raises player 5, the next lowers player
    // 7. The list keeps its order 7, 5 while the posts change places.
    state.SetMemberPost(post);
    post.id = _MemberID(7, 0);
    post.cate = MemberCate_ViceCaptain;
    state.SetMemberPost(post);
    EXPECT_EQ(posts(*team), (Posts{{7, kVice}, {5, kCaptain}}));
    // The team was created under the id of player 7 and now carries that of its new captain, so
    // code that keeps a team id must read it again after a change of captain.
    EXPECT_EQ(team->GetTeamID(), _MemberID(5, 0));
    EXPECT_TRUE(state.JudgeJurisdiction(_MemberID(5, 0), Jurisdiction_ManageMembers));
    EXPECT_FALSE(state.JudgeJurisdiction(_MemberID(7, 0), Jurisdiction_ManageMembers));

    post.id = _MemberID(44, 0);
    state.SetMemberPost(post);
    // The line break in the expected text ends the number, so an id such as 440 would not match.
    EXPECT_TRUE(log.contains("not found member:44\n"));
    EXPECT_EQ(team->GetTeamID(), _MemberID(5, 0));
}

// The factory starts out knowing the size of TeamFightCate_33 only. Sizes added later live as long
// as the instance does.
TEST_F(TeamState, FactoryKeepsSizesByCategoryAndIsRecreatedAfterDestruction) {
    testing_support::LogCapture log;
    CTeamCreateModule* factory = CTeamCreateModule::SharedIntance();
    EXPECT_EQ(CTeamCreateModule::SharedIntance(), factory);
    EXPECT_EQ(factory->GetTeamCount(TeamFightCate_33), 3);
    // A size already registered is not overwritten: the 5 is refused with a log line and 3
    // remains.
    factory->AddTeamCount(TeamFightCate_33, 5);
    EXPECT_TRUE(log.contains("AddTeamCount exist this cate:50001\n"));
    EXPECT_EQ(factory->GetTeamCount(TeamFightCate_33), 3);
    factory->AddTeamCount(TeamFightCate_50002, 5);
    EXPECT_EQ(factory->GetTeamCount(TeamFightCate_50002), 5);
    // An unregistered category falls back to 3, the same number a registered one may return, so
    // only the log tells the two apart.
    EXPECT_EQ(factory->GetTeamCount(TeamFightCate_50003), 3);
    EXPECT_TRUE(log.contains("can not found cate :50003, then the count is 3!\n"));

    // The factory returns a raw pointer and the caller has to take care of the object, here
    // through unique_ptr. The new team has no members yet; its captain is added by
    // CTeamModuleData::CreateTeam.
    std::unique_ptr<CTeam> made(factory->CreateTeam(TeamFightCate_33));
    ASSERT_NE(dynamic_cast<C33Team*>(made.get()), nullptr);
    EXPECT_EQ(made->GetCate(), TeamFightCate_33);
    EXPECT_EQ(made->GetMaxMember(), 3);
    EXPECT_EQ(made->GetState(), TeamState_Forming);
    EXPECT_EQ(made->GetCurMemberCount(), 0);
    // TeamFightCate_50002 was given a size of 5 above and still yields no team: registering a size
    // does not make a category buildable.
    for (_TeamFightCate cate : {TeamFightCate_None, TeamFightCate_50002, TeamFightCate_60000})
        EXPECT_EQ(factory->CreateTeam(cate), nullptr);

    CTeamCreateModule::DestoryIntance();
    // The old pointer dangles once the instance is destroyed, so it must be fetched again. The
    // size 5 of category 50002 went with the old instance, and the lookup below returns the
    // fallback 3.
    factory = CTeamCreateModule::SharedIntance();
    EXPECT_EQ(factory->GetTeamCount(TeamFightCate_33), 3);
    // Clearing the log makes sure that the line looked for comes from the new factory's lookup.
    log.clear();
    EXPECT_EQ(factory->GetTeamCount(TeamFightCate_50002), 3);
    EXPECT_TRUE(log.contains("can not found cate :50002"));
}

// One row of the InTimePeriod table; `name` is printed when the row fails, and the three texts
// stand in the order of the function's parameters.
struct PeriodCase {
    const char* name;
    const char* begin;
    const char* end;
    const char* now;
    bool in;
};

// Each text is reduced to its seconds since midnight and both ends count as inside. 10:00:00 is
// 36000 and 12:00:00 is 43200, so a time of 43200 matches whatever its date. A period across
// midnight matches nothing, since no time is both at least 79200 (22:00) and at most 7200 (02:00).
// A text that cannot be read, in any of the three places, makes the answer false.
TEST(TeamTimeHelpers, InTimePeriodComparesTimesOfDayOnly) {
    const PeriodCase cases[] = {
        {"dates ignored, end included", "2014-03-05 10:00:00", "2014-03-05 12:00:00", "2020-11-30 12:00:00", true},
        {"begin included", "2014-03-05 10:00:00", "2014-03-05 12:00:00", "2014-03-05 10:00:00", true},
        {"inside", "2014-03-05 10:00:00", "2014-03-05 12:00:00", "2014-03-09 11:59:59", true},
        {"one second early", "2014-03-05 10:00:00", "2014-03-05 12:00:00", "2014-03-05 09:59:59", false},
        {"one second late", "2014-03-05 10:00:00", "2014-03-05 12:00:01", "2014-03-05 12:00:02", false},
        {"across midnight, late", "2014-03-05 22:00:00", "2014-03-06 02:00:00", "2014-03-05 23:00:00", false},
        {"across midnight, early", "2014-03-05 22:00:00", "2014-03-06 02:00:00", "2014-03-06 01:00:00", false},
        {"empty texts", "", "", "", false},
        {"empty now", "2014-03-05 00:00:00", "2014-03-05 23:59:59", "", false},
        {"time without date", "10:00:00", "12:00:00", "11:00:00", false},
        {"garbage begin", "soon", "2014-03-05 12:00:00", "2014-03-05 11:00:00", false},
        {"hour out of range", "2014-03-05 10:00:00", "2014-03-05 25:00:00", "2014-03-05 11:00:00", false},
        {"whole day", "2014-03-05 00:00:00", "2014-03-05 23:59:59", "2014-03-05 00:00:00", true},
        // Only the first 31 characters are read: the end's time lies past them.
        {"text cut to 31 characters", "2014-03-05 10:00:00", "2014-03-05                    12:00:00",
         "2014-03-05 11:00:00", false},
        {"blanks within 31 characters", "2014-03-05 10:00:00", "2014-03-05           12:00:00",
         "2014-03-05 11:00:00", true},
    };
    for (const PeriodCase& c : cases)
        EXPECT_EQ(InTimePeriod(c.begin, c.end, c.now), c.in) << c.name;
}

// The first argument is the limit and the second the time tested. The comparison is strict: 36001
// is after 36000, but 36000 itself is not. Nine o'clock on the next day is 32400 and therefore not
// later.
TEST(TeamTimeHelpers, AfterPeriodIsLaterByTimeOfDay) {
    EXPECT_TRUE(AfterPeriod("2014-03-05 10:00:00", "2001-01-01 10:00:01"));
    EXPECT_FALSE(AfterPeriod("2014-03-05 10:00:00", "2030-01-01 10:00:00"));
    EXPECT_FALSE(AfterPeriod("2014-03-05 10:00:00", "2014-03-06 09:00:00"));
    // An unreadable text on either side also gives false, so false alone does not prove that the
    // time is still to come.
    EXPECT_FALSE(AfterPeriod("", "2014-03-05 10:00:00"));
    EXPECT_FALSE(AfterPeriod("2014-03-05 10:00:00", "late"));

    int seconds = -1;
    EXPECT_TRUE(TimeOfDayOf("1999-12-31 01:02:03", seconds));
    // 1 * 3600 + 2 * 60 + 3 = 3723.
    EXPECT_EQ(seconds, 3723);
    EXPECT_FALSE(TimeOfDayOf("", seconds));

    EXPECT_EQ(Abs(-5), 5);
    EXPECT_EQ(Abs(5), 5);
    EXPECT_EQ(Abs(0), 0);
    // The positive counterpart of INT_MIN, 2147483648, does not fit into an int, so the result is
    // held at INT_MAX, 2147483647.
    EXPECT_EQ(Abs(INT_MIN), INT_MAX);
    _timePeriod period;
    EXPECT_EQ(period.index, 0);
    EXPECT_EQ(period.begin, "");
    EXPECT_EQ(period.end, "");
}

} // namespace
