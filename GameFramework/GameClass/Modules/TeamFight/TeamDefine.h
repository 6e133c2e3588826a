// The vocabulary of the team fights: the enumerations (fixed protocol values, sent as 32-bit integers) and the
// plain value records that travel between the server, the team model and the lobby. Records are copyable and own
// their texts. Team ids are the `_MemberID` of the team's captain.
#pragma once

#include <map>
#include <string>

enum _TeamFightCate : int {
    TeamFightCate_None = 50000,
    // The three-player team fight: the only category with a team class, a team size and an office.
    TeamFightCate_33 = 50001,
    TeamFightCate_50002 = 50002,
    TeamFightCate_50003 = 50003,
    TeamFightCate_50004 = 50004,
    TeamFightCate_60000 = 60000,
};

enum _MemberCate : int {
    MemberCate_None = 55500,
    MemberCate_Captain = 55501,
    MemberCate_ViceCaptain = 55502,
    MemberCate_Normal = 55503,
};

enum _MemberState : int {
    MemberState_NotInFight = 44400,
    MemberState_SignedUp = 44401,
    MemberState_InTeam = 44402,
    MemberState_Ready = 44403,
    MemberState_InBattle = 44404,
};

enum _TeamState : int {
    TeamState_Forming = 33300,
    TeamState_Complete = 33301,
    TeamState_Countdown = 33303,
    TeamState_Searching = 33304,
    TeamState_InDarkRoom = 33306,
    TeamState_NotPrepared = 33307,
    TeamState_Prepared = 33308,
};

// Member rights, granted by category (CJurisdiction). Only the right to manage members is checked anywhere.
enum _MemberJurisdiction : int {
    Jurisdiction_66100 = 66100,
    Jurisdiction_66101 = 66101,
    Jurisdiction_ManageMembers = 66102,
    Jurisdiction_66103 = 66103,
    Jurisdiction_66104 = 66104,
    Jurisdiction_66105 = 66105,
    Jurisdiction_66106 = 66106,
    Jurisdiction_66107 = 66107,
};

enum _SignUpCate : int {
    SignUpCate_None = 0,
    SignUpCate_Team = 22200,
    SignUpCate_Single = 22201,
};

// What follows a successful deployment.
enum AfterAction : int {
    AfterAction_None = 0,
    AfterAction_ApplyForTeam = 1,
    AfterAction_CreateTeam = 2,
};

// The results and refusals of team requests.
enum _ErrQualification : int {
    ErrQual_Success = 80000,
    ErrQual_NoRight = 80001,
    ErrQual_NoRight2 = 80002,
    ErrQual_CannotJoin = 80003,
    ErrQual_NoRight4 = 80004,
    ErrQual_NoTeamToLeave = 80005,
    ErrQual_OtherInFight = 80006,
    ErrQual_OtherInTeam = 80007,
    ErrQual_OtherInFight8 = 80008,
    ErrQual_OtherInTeam9 = 80009,
    ErrQual_NotInTeam = 80010,
    ErrQual_TooSoon = 80011,
    ErrQual_NoFightsToday = 80012,
    ErrQual_NoSuchTeam = 82001,
    ErrQual_NoSuchMember = 82002,
    ErrQual_NoSuchFight = 82003,
    ErrQual_TeamFighting = 82004,
    ErrQual_OtherServer = 88001,
    ErrQual_NotFriend = 88002,
    ErrQual_OtherAlliance = 88003,
    ErrQual_PowerTooLow = 88004,
    ErrQual_LevelTooLow = 88005,
    ErrQual_NoChallengesLeft = 88006,
    ErrQual_TeamFull = 88007,
    ErrQual_TeamNotFull = 88008,
    ErrQual_TeamTooLarge = 88009,
};

// The results of CTeam::LeaveTeam.
enum _LeaveTeamResult {
    LeaveTeam_Captain = 2200,
    LeaveTeam_ViceCaptain = 2201,
    LeaveTeam_Normal = 2202,
    LeaveTeam_SmallTeam = 2203,
};

// The two sides of a duel; also read unchecked from team-fight report mails.
enum _TeamCate : int {
    TeamCate_Attack = 10,
    TeamCate_Defence = 11,
};

// Won (1) or lost (any other value) in a team-fight report; read unchecked from report mails.
enum _WinCate : int {
    WinCate_Lose = 0,
    WinCate_Win = 1,
};

enum _FightLogicCate {
    FightLogicCate_33 = 1100,
};

enum _BuildingState {
    BuildingState_Open = 99900,
    BuildingState_Closed = 99901,
};

// The kinds of matchmaking module.
enum _ModuleCate {
    ModuleCate_Office = 9900,
    ModuleCate_Arena = 9901,
    ModuleCate_TeamFactory = 9903,
};

// Passed through as the server and the callers give them; no value is fixed here.
typedef int _QualificationCate;
typedef int _InvateMemberCate;
typedef int _ApplyCate;

// A player's identity across servers. Ordered by server first, then player: the key order of every map keyed by
// it. Ids from the server carry only the player id (server 0).
struct _MemberID {
    int playerID = 0;
    int serverID = 0;

    _MemberID() = default;
    _MemberID(int player, int server) : playerID(player), serverID(server) {}

    bool operator==(const _MemberID& other) const {
        return playerID == other.playerID && serverID == other.serverID;
    }
    bool operator!=(const _MemberID& other) const { return !(*this == other); }
    bool operator<(const _MemberID& other) const {
        if (serverID != other.serverID) return serverID < other.serverID;
        return playerID < other.playerID;
    }
};

// One row of the team list.
struct _TeamData {
    int infoA = 0;
    std::string name;
    int infoB = 1;
    int memberCount = 0;
    int maxMemberCount = 3;
    _MemberID teamID;
    int fightPower = 0;
};

// One member as the lobby shows it.
struct _MemberData {
    _MemberID id;
    _MemberCate cate = MemberCate_None;
    std::string name;
    int level = 1;
    int battlePower = 1;
};

// A member's new post.
struct _perCate {
    _MemberID id;
    _MemberCate cate = MemberCate_Normal;
};

// The identity of a matchmaking module.
struct _ModuleID {
    int moduleID = 0;
    _TeamFightCate cate = TeamFightCate_None;

    bool operator==(const _ModuleID& other) const { return moduleID == other.moduleID && cate == other.cate; }
};

// A member's duel data (property id to value); kept with every member, filled by nothing yet.
struct _LogicData {
    _MemberID id;
    int cate = MemberCate_None;
    std::map<int, double> data;
};

// True when both fields of the two records are equal.
inline bool compare(const _MemberID& a, const _MemberID& b) {
    return a == b;
}
inline bool compare(const _ModuleID& a, const _ModuleID& b) {
    return a == b;
}
