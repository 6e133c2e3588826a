// The team protocol (group 20481) through the team control: every request byte for byte with the busy
// indicator it starts, every answer and push played back from its wire bytes with and without a listening lobby
// and with and without a current team, the refusal alerts, and answers cut short, which change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/CMember.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"
#include "Tests/GameFramework/GameClass/Modules/TeamFight/TeamFightSession.h"

namespace {

using testing_support::bodyOf;
using testing_support::BodyWriter;
using Strings = std::vector<std::string>;
using team_fight_testing::profile;

// Adds one text form of the whole model to the session, so that a table row can state its expected
// result as a string and any unexpected change shows up as a difference.
class TeamControl : public team_fight_testing::TeamFightSession {
protected:
    // The model in one line: the team (id, then id/category of each member), the model's team and member states,
    // the fight category, the fight counts, the wait and the team list.
    std::string summary() const {
        std::string text;
        if (const CTeam* t = model->GetCurTeam()) {
            text += "team " + std::to_string(t->GetTeamID().playerID) + ":";
            // The members come from the model's display data, not from the team object, so the
            // text also shows whether that data followed the change.
            for (const _MemberData& m : model->GetMemberShowData())
                text += " " + std::to_string(m.id.playerID) + "/" + std::to_string(m.cate);
        } else {
            text += "no team";
        }
        // For a team of three the text reads, for example: team 501: 501/55501 502/55502
        // 503/55503; 33304 44402 50001; 0/10 wait 0; list. The enums are printed as their numbers.
        text += "; " + std::to_string(model->GetTeamState()) + " " + std::to_string(model->GetMemberState()) + " " +
                std::to_string(model->GetFightCate()) + "; " + std::to_string(model->GetCurFightCount()) + "/" +
                std::to_string(model->GetMaxCount()) + " wait " + std::to_string(model->GetWaitTime()) + "; list";
        for (const _TeamData& t : model->GetTeamData())
            text += " " + std::to_string(t.teamID.playerID);
        return text;
    }
};

// ---- requests ----

TEST_F(TeamControl, EachRequestCarriesItsBodyAndIndicator) {
    // The requests take the team id from the current team, so there has to be one before any of
    // them is sent.
    joinTeam();
    const struct {
        const char* what;
        // Kept as a function so that the request is sent inside the loop, after the indicator and
        // the recorder have been reset.
        std::function<void()> send;
        unsigned short action;
        BodyWriter body;
        // Whether the busy indicator must be running after the request. Only leaving the team and
        // asking for the opening state start it.
        bool busy;
    } cases[] = {
        {"sign up as a team", [&] { model->SetSignUpCate(SignUpCate_Team); control->CTS_SignUp(); }, 1,
         [](CommandMessage& m) { m.WriteInt(22200); m.WriteInt(50001); m.WriteInt(501); }, false},
        {"sign up alone", [&] { model->SetSignUpCate(SignUpCate_Single); control->CTS_SignUp(); }, 1,
         [](CommandMessage& m) { m.WriteInt(22201); m.WriteInt(50001); m.WriteInt(501); profile(m); }, false},
        {"invite", [&] { control->CTS_InvateMember(777); }, 3,
         [](CommandMessage& m) { m.WriteInt(501); m.WriteInt(501); m.WriteInt(55501); m.WriteInt(777); profile(m); },
         false},
        {"answer an invitation", [&] { control->CTS_AnsInvateMember(3); }, 5,
         [](CommandMessage& m) { m.WriteInt(3); profile(m); }, false},
        {"apply", [&] { control->CTS_ApplyForTeam(_MemberID(888, 0), TeamFightCate_33); }, 7,
         [](CommandMessage& m) { m.WriteInt(50001); m.WriteInt(888); m.WriteInt(501); profile(m); }, false},
        {"answer an applicant", [&] { control->CTS_AnsApplyForTeam(_MemberID(889, 0), 2); }, 9,
         [](CommandMessage& m) { m.WriteInt(501); m.WriteInt(889); m.WriteInt(501); m.WriteInt(2); profile(m); },
         false},
        {"leave", [&] { control->CTS_MemberLeaveTeam(); }, 11,
         [](CommandMessage& m) { m.WriteInt(50001); m.WriteInt(501); m.WriteInt(501); }, true},
        {"remove", [&] { control->CTS_EliminateMember(_MemberID(503, 0)); }, 13,
         [](CommandMessage& m) { m.WriteInt(50001); m.WriteInt(501); m.WriteInt(501); m.WriteInt(503); }, false},
        {"promote", [&] { control->CTS_PromotMember(_MemberID(503, 0), MemberCate_ViceCaptain); }, 16,
         [](CommandMessage& m) {
             // The order is category, the two ids 501, the member concerned and the new post. The
             // player is captain of the team, so the team id and the player id are the same number
             // here.
             for (int v : {50001, 501, 501, 503, 55502}) m.WriteInt(v);
         },
         false},
        {"create", [&] { control->CTS_CreateTeam(TeamFightCate_33); }, 20,
         [](CommandMessage& m) { m.WriteInt(50001); profile(m); }, false},
        {"refresh the list", [&] { control->CTS_RefreshTeamList(TeamFightCate_33); }, 22,
         [](CommandMessage& m) { m.WriteInt(50001); }, false},
        {"opening state", [&] { control->CTS_GetInitData(); }, 26, [](CommandMessage& m) { m.WriteInt(50001); },
         true},
        {"begin", [&] { control->CTS_BeginFight(TeamFightCate_33, _MemberID(501, 0)); }, 30,
         [](CommandMessage& m) { m.WriteInt(50001); m.WriteInt(501); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The indicator is shared by the whole process. Without this stop, the leave request would
        // make the following request look busy too.
        CustomIndicator::sharedInstance()->StopRunning();
        testing_support::ShellRecorder::clear();
        c.send();
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        // Exactly one command may go out; the fatal form protects the accesses to sent[0] below.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].cmd, 20481u);
        EXPECT_EQ(sent[0].action, c.action);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        EXPECT_EQ(sent[0].body, bodyOf(c.body));
        EXPECT_EQ(busy(), c.busy);
    }
}

TEST_F(TeamControl, SignUpAloneNamesTheFirstMemberAndAnUnknownCategorySendsNothing) {
    joinTeam();
    // The team id is moved to 503 while 501 remains the first member, so the two differ. The body
    // must still carry 501, which shows that signing up alone does not use the team id.
    model->GetCurTeam()->SetTeamID(_MemberID(503, 0));
    model->SetSignUpCate(SignUpCate_Single);
    control->CTS_SignUp();
    std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body,
              bodyOf([](CommandMessage& m) { m.WriteInt(22201); m.WriteInt(50001); m.WriteInt(501); profile(m); }));

    // Both values lie outside the two known sign-up categories, 22200 and 22201: the unset 0 and
    // the next number after them.
    for (int cate : {0, 22202}) {
        testing_support::ShellRecorder::clear();
        log->clear();
        model->SetSignUpCate(static_cast<_SignUpCate>(cate));
        control->CTS_SignUp();
        EXPECT_TRUE(testing_support::sentCommands().empty()) << cate;
        // An unknown category sends nothing and leaves exactly one log line that names it.
        EXPECT_EQ(log->count("not found this sign up cate:" + std::to_string(cate) + "\n"), 1) << cate;
    }
}

TEST_F(TeamControl, TheProfileTailCarriesAnEmptyNameWhileTheOwnProfileIsNotCached) {
    // With the cache emptied, the player's own name cannot be found. The request must still go
    // out, with the rest of the tail unchanged and an empty string in the name's place.
    GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->DeleteAll();
    control->CTS_CreateTeam(TeamFightCate_33);
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(50001); profile(m, ""); }));
}

TEST_F(TeamControl, TheTeamRequestAfterADeploymentFollowsTheAfterAction) {
    // SendTeamMessage takes no arguments, so the category and the team applied to must be stored
    // in the model before it is called.
    model->SetFightCate(TeamFightCate_33);
    model->SetApplyForTeam(_MemberID(888, 0));
    const struct {
        // The value 1 sends the application and 2 the creation of a team; 0 and 3 stand for
        // actions without a team request and must send nothing.
        int afterAction;
        Strings sent;
        BodyWriter body;
    } cases[] = {
        {1, {"20481/7"}, [](CommandMessage& m) { m.WriteInt(50001); m.WriteInt(888); m.WriteInt(501); profile(m); }},
        {2, {"20481/20"}, [](CommandMessage& m) { m.WriteInt(50001); profile(m); }},
        {0, {}, {}},
        {3, {}, {}},
    };
    for (const auto& c : cases) {
        testing_support::ShellRecorder::clear();
        model->SetAfterAction(static_cast<AfterAction>(c.afterAction));
        control->SendTeamMessage();
        EXPECT_EQ(testing_support::sentCommandNames(), c.sent) << c.afterAction;
        // Rows that send nothing have no body to compare and no first command to read.
        if (!c.sent.empty()) {
            EXPECT_EQ(testing_support::sentCommands()[0].body, bodyOf(c.body)) << c.afterAction;
        }
    }
}

// ---- answers and pushes ----

struct AnswerCase {
    // Labels the trace, but is also read by the test: a name containing the words keeps the list
    // makes the test put team 900 into the list beforehand. Renaming such a case changes its
    // setup.
    const char* what;
    bool withTeam;
    unsigned short action;
    BodyWriter body;
    // The calls expected in this order while a lobby listens. Without a lobby the same row expects
    // none.
    Strings calls;
    // The expected summary, which must be the same with and without a lobby.
    std::string model;
    // Requests that the answer itself triggers; the default is none.
    Strings sent = {};
    std::string alert = "";
};

// Before each case: with a team, 501 captain, 502 vice, 503 normal; the model's states 33304 and 44402 (44400
// without a team), category 50001, counts 0/10.
std::vector<AnswerCase> answerCases() {
    using M = CommandMessage;
    return {
        {"27 with a team creates it", false, 27,
         [](M& m) {
             // The fields are category, begin time, a flag for having a team, team id, member
             // count, the members, fights used and the daily maximum. The lobby is told 44402,
             // while the state stored in the model stays 44400.
             m.WriteInt(50001);
             m.WriteUInt(120);
             m.WriteByte(1);
             m.WriteInt(601);
             m.WriteByte(3);
             team_fight_testing::member(m, 601, 55501, "Brand", 50, 9);
             team_fight_testing::member(m, 501, 55502, "Aldric", 42, 8);
             team_fight_testing::member(m, 602, 55503, "Cora", 44, 7);
             m.WriteInt(3);
             m.WriteInt(10);
         },
         {"members: 601/55501 501/55502 602/55503", "state: 44402", "count: 3 10", "begin: 120"},
         "team 601: 601/55501 501/55502 602/55503; 33300 44400 50001; 3/10 wait 0; list"},
        {"27 without a team deletes the old one", true, 27,
         [](M& m) {
             // With the flag at 0 neither team id nor members follow, and the two counts come
             // directly after it. The team goes, but the stored states 33304 and 44402 remain as
             // they were.
             m.WriteInt(50001);
             m.WriteUInt(0);
             m.WriteByte(0);
             m.WriteInt(4);
             m.WriteInt(12);
         },
         {"count: 4 12", "begin: 0"}, "no team; 33304 44402 50001; 4/12 wait 0; list"},
        {"27 without a team and none held", false, 27,
         [](M& m) {
             // Deleting the team must also work when there is none; the counts and the begin time
             // are passed on as usual.
             m.WriteInt(50001);
             m.WriteUInt(30);
             m.WriteByte(0);
             m.WriteInt(0);
             m.WriteInt(10);
         },
         {"count: 0 10", "begin: 30"}, "no team; 33304 44400 50001; 0/10 wait 0; list"},
        {"23 refills the list", true, 23,
         [](M& m) {
             m.WriteInt(50001);
             m.WriteByte(1);
             m.WriteByte(2);
             // A row consists of the id, two bytes, two numbers, the name and a last number. The
             // lobby hears of the refilled list before it hears of the begin time.
             for (int id : {701, 702}) {
                 m.WriteInt(id);
                 m.WriteByte(2);
                 m.WriteByte(3);
                 m.WriteInt(0);
                 m.WriteInt(1);
                 m.WriteString(("t" + std::to_string(id)).c_str());
                 m.WriteInt(100);
             }
         },
         {"teams: 701/t701 702/t702", "begin: 0"}, "team 501: 501/55501 502/55502 503/55503; 33304 44402 50001; 0/10 wait 0; list 701 702"},
        {"23 with an empty list", false, 23,
         [](M& m) {
             // Zero rows is a valid answer, not a refusal: the lobby is told about an empty list.
             m.WriteInt(50001);
             m.WriteByte(1);
             m.WriteByte(0);
         },
         {"teams:", "begin: 0"}, "no team; 33304 44400 50001; 0/10 wait 0; list"},
        {"23 refused keeps the list and stores the category", false, 23,
         [](M& m) {
             // The flag 0 is followed by an error code instead of rows. The category changes to
             // 50002 although the request failed, and the old entry 900 must survive.
             m.WriteInt(50002);
             m.WriteByte(0);
             m.WriteInt(82003);
         },
         {}, "no team; 33304 44400 50002; 0/10 wait 0; list 900", {}, "不存在这种战斗,请重新选择!"},
        {"21 creates the team with the player as captain", false, 21,
         [](M& m) {
             // The answer carries nothing about the player, so the new team and its captain have
             // to be built from what the client already knows.
             m.WriteInt(50001);
             m.WriteByte(1);
         },
         {"members: 501/55501", "state: 44402"}, "team 501: 501/55501; 33300 44402 50001; 0/10 wait 0; list"},
        {"21 refused stores the category", false, 21,
         [](M& m) {
             m.WriteInt(50003);
             m.WriteByte(0);
             m.WriteInt(88006);
         },
         {}, "no team; 33304 44400 50003; 0/10 wait 0; list", {}, "您今天的挑战次数不足,请明日再来!"},
        {"8 joined", false, 8,
         [](M& m) {
             // The answer has no members, so no team is created here. The team state becomes
             // 33300, and the lobby is told 44402 while the stored member state stays 44400.
             m.WriteInt(50001);
             m.WriteInt(80000);
         },
         {"state: 44402"}, "no team; 33300 44400 50001; 0/10 wait 0; list"},
        {"8 refused stores the category", false, 8,
         [](M& m) {
             m.WriteInt(50004);
             m.WriteInt(88007);
         },
         {}, "no team; 33304 44400 50004; 0/10 wait 0; list", {}, "队伍已经满了!"},
        {"12 the player left", true, 12,
         [](M& m) {
             // The leaver is the player himself: the team is deleted, and the opening state is
             // requested again with 20481/26.
             m.WriteInt(50001);
             m.WriteInt(80000);
             m.WriteInt(501);
         },
         {"state: 44400"}, "no team; 33300 44400 50001; 0/10 wait 0; list", {"20481/26"}},
        {"12 the vice captain left", true, 12,
         [](M& m) {
             // The team closes the gap: player 503 rises from normal member, 55503, to vice
             // captain, 55502.
             m.WriteInt(50001);
             m.WriteInt(80000);
             m.WriteInt(502);
         },
         {"members: 501/55501 503/55502"}, "team 501: 501/55501 503/55502; 33300 44402 50001; 0/10 wait 0; list"},
        {"12 another player left while the player has no team", false, 12,
         [](M& m) {
             // Without a team there is nothing to change, and the stored state stays 33304. The
             // lobby still gets a member call, with an empty list.
             m.WriteInt(50001);
             m.WriteInt(80000);
             m.WriteInt(502);
         },
         {"members:"}, "no team; 33304 44400 50001; 0/10 wait 0; list"},
        {"12 refused stores the category", true, 12,
         [](M& m) {
             m.WriteInt(50002);
             m.WriteInt(80005);
         },
         {}, "team 501: 501/55501 502/55502 503/55503; 33304 44402 50002; 0/10 wait 0; list", {},
         "退出队伍失败,不存在所要退出的队伍!"},
        {"14 the player was removed", true, 14,
         [](M& m) {
             // Being removed ends like leaving, with the team gone and 20481/26 sent, except that
             // the lobby gets no state call here.
             m.WriteInt(50001);
             m.WriteInt(80000);
             m.WriteInt(501);
         },
         {}, "no team; 33300 44400 50001; 0/10 wait 0; list", {"20481/26"}},
        {"14 the normal member was removed", true, 14,
         [](M& m) {
             // The removed player was the last in rank, so the captain and the vice captain keep
             // their posts.
             m.WriteInt(50001);
             m.WriteInt(80000);
             m.WriteInt(503);
         },
         {"members: 501/55501 502/55502"}, "team 501: 501/55501 502/55502; 33300 44402 50001; 0/10 wait 0; list"},
        {"14 another player removed while the player has no team", false, 14,
         [](M& m) {
             m.WriteInt(50001);
             m.WriteInt(80000);
             m.WriteInt(503);
         },
         {"members:"}, "no team; 33304 44400 50001; 0/10 wait 0; list"},
        {"14 refused stores the category", false, 14,
         [](M& m) {
             m.WriteInt(50003);
             m.WriteInt(80001);
         },
         {}, "no team; 33304 44400 50003; 0/10 wait 0; list", {}, "您没有权限完成该操作!"},
        {"17 a captain pair moves the team id", true, 17,
         [](M& m) {
             // This answer has no category: after the code come the number of pairs and then each
             // member with the new post. A pair with the captain's post 55501 also changes the
             // team id, here to 502, while the members keep their order.
             m.WriteInt(80000);
             m.WriteByte(2);
             m.WriteInt(502);
             m.WriteInt(55501);
             m.WriteInt(501);
             m.WriteInt(55502);
         },
         {"members: 501/55502 502/55501 503/55503"},
         "team 502: 501/55502 502/55501 503/55503; 33304 44402 50001; 0/10 wait 0; list"},
        {"17 refused", true, 17, [](M& m) { m.WriteInt(82002); },
         {}, "team 501: 501/55501 502/55502 503/55503; 33304 44402 50001; 0/10 wait 0; list", {}, "不存在这个人员!"},
        {"19 stores its members", false, 19,
         [](M& m) {
             // The push lists the player among the members and replaces the missing team with 701.
             // The lobby is told the state first and the members after it.
             m.WriteInt(50001);
             m.WriteInt(701);
             m.WriteByte(2);
             team_fight_testing::member(m, 701, 55501, "Dax", 60, 5);
             team_fight_testing::member(m, 501, 55502, "Aldric", 42, 4);
         },
         {"state: 44402", "members: 701/55501 501/55502"},
         "team 701: 701/55501 501/55502; 33300 44402 50001; 0/10 wait 0; list"},
        {"19 without members while the player has no team", false, 19,
         [](M& m) {
             // A team without members is not created, even though the push names the id 701.
             m.WriteInt(50001);
             m.WriteInt(701);
             m.WriteByte(0);
         },
         {"members:"}, "no team; 33304 44400 50001; 0/10 wait 0; list"},
        {"29 with the countdown", true, 29,
         [](M& m) {
             // The state 33303 is the one that comes with a countdown, so the 45 is stored as the
             // waiting time.
             m.WriteInt(33303);
             m.WriteInt(45);
         },
         {"time: 33303 45"}, "team 501: 501/55501 502/55502 503/55503; 33303 44402 50001; 0/10 wait 45; list"},
        {"29 without a countdown reads no wait", false, 29,
         [](M& m) {
             // The same 45 is ignored with the state 33304: both the model and the lobby get 0.
             m.WriteInt(33304);
             m.WriteInt(45);
         },
         {"time: 33304 0"}, "no team; 33304 44400 50001; 0/10 wait 0; list"},
        {"32 accepted", true, 32, [](M& m) { m.WriteInt(80000); }, {},
         "team 501: 501/55501 502/55502 503/55503; 33304 44402 50001; 0/10 wait 0; list"},
        {"32 refused", true, 32, [](M& m) { m.WriteInt(88008); }, {},
         "team 501: 501/55501 502/55502 503/55503; 33304 44402 50001; 0/10 wait 0; list", {},
         "队伍还需要其他成员的加入才能战斗!"},
        {"2 signed up", false, 2, [](M& m) { m.WriteByte(1); }, {"state: 44401"},
         "no team; 33304 44401 50001; 0/10 wait 0; list"},
        {"2 refused", false, 2,
         [](M& m) {
             // The flag 0 is followed by the code. An accepted answer ends after its flag, so the
             // code may be read only here.
             m.WriteByte(0);
             m.WriteInt(80003);
         },
         {}, "no team; 33304 44400 50001; 0/10 wait 0; list", {}, "您现在的状态不能加入一个队伍!"},
        {"4 invited", false, 4,
         [](M& m) {
             m.WriteByte(1);
             m.WriteInt(5);
             m.WriteString("x");
         },
         {}, "no team; 33304 44400 50001; 0/10 wait 0; list"},
        {"4 refused", false, 4,
         [](M& m) {
             // The number 5 stands between the flag and the code, so it has to be read past even
             // when the invitation is refused.
             m.WriteByte(0);
             m.WriteInt(5);
             m.WriteInt(88002);
         },
         {}, "no team; 33304 44400 50001; 0/10 wait 0; list", {}, "对方不是您的好友!"},
        {"6 accepted shows nothing", false, 6, [](M& m) { m.WriteInt(80000); }, {},
         "no team; 33304 44400 50001; 0/10 wait 0; list"},
        {"6 refused", false, 6, [](M& m) { m.WriteInt(80009); }, {}, "no team; 33304 44400 50001; 0/10 wait 0; list",
         {}, "对方已经在一个队伍当中!"},
        {"10 refused", false, 10,
         [](M& m) {
             // Here the code comes first and another number follows it, unlike in the answers that
             // begin with a flag.
             m.WriteInt(82001);
             m.WriteInt(0);
         },
         {}, "no team; 33304 44400 50001; 0/10 wait 0; list", {}, "不存在这个队伍!"},
    };
}

TEST_F(TeamControl, AnswersUpdateTheModelAndTellTheLobbyWhileOneListens) {
    for (const AnswerCase& c : answerCases()) {
        // Each answer is played twice, since the model, the requests and the alerts must not
        // depend on whether a lobby is there.
        for (bool listening : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (listening ? ", lobby listening" : ", no lobby"));
            model->DelTeam();
            model->ClearTeamData();
            // Only the case with a refused list starts with an entry, so that keeping the list can
            // be seen in its summary.
            if (std::string(c.what).find("keeps the list") != std::string::npos) {
                _TeamData old;
                old.teamID = _MemberID(900, 0);
                model->AddTeamData(old);
            }
            if (c.withTeam) joinTeam();
            // Set after joinTeam, so that each case starts from these values whatever joining has
            // left in the model.
            model->SetFightCate(TeamFightCate_33);
            model->SetTeamState(TeamState_Searching);
            model->SetMemberState(c.withTeam ? MemberState_InTeam : MemberState_NotInFight);
            model->SetFightCount(0);
            model->SetMaxCount(10);
            model->SetWaitTime(0);
            model->SetBeginTime(0);
            closeAlert();
            // Cleared as the last step of the setup, so that only commands caused by the answer
            // are counted.
            testing_support::ShellRecorder::clear();
            team_fight_testing::RecordingLobby lobby;
            control->setDelegate(listening ? &lobby : nullptr);
            team(c.action, c.body);
            // The lobby is a local object, so the control must let go of it before the end of this
            // pass destroys it.
            control->setDelegate(nullptr);
            EXPECT_EQ(lobby.calls, listening ? c.calls : Strings{});
            EXPECT_EQ(summary(), c.model);
            EXPECT_EQ(testing_support::sentCommandNames(), c.sent);
            EXPECT_EQ(alertText(), c.alert);
        }
    }
}

TEST_F(TeamControl, AnswersThatEndARequestStopTheIndicatorAndLogTheirLines) {
    const struct {
        unsigned short action;
        BodyWriter body;
        // Whether the answer ends the wait. Refusals do so as well: 12 with the code 80010 and 21
        // with the code 80011 both stop the indicator.
        bool stops;
        // A log line expected exactly once; an empty string means that the log is not checked.
        std::string line;
    } cases[] = {
        {8, [](CommandMessage& m) { m.WriteInt(50001); m.WriteInt(80000); }, true, "add team success!"},
        {12, [](CommandMessage& m) { m.WriteInt(50001); m.WriteInt(80010); }, true, ""},
        {21, [](CommandMessage& m) { m.WriteInt(50001); m.WriteByte(0); m.WriteInt(80011); }, true, ""},
        {27, [](CommandMessage& m) { m.WriteInt(50001); m.WriteUInt(0); m.WriteByte(0); m.WriteInt(0); m.WriteInt(10); },
         true, ""},
        {29, [](CommandMessage& m) { m.WriteInt(33303); m.WriteInt(45); }, true, "state = 33303, time = 45, "},
        {14, [](CommandMessage& m) { m.WriteInt(50001); m.WriteInt(80010); }, false, ""},
        {23, [](CommandMessage& m) { m.WriteInt(50001); m.WriteByte(1); m.WriteByte(0); }, false, ""},
    };
    for (const auto& c : cases) {
        // Started anew for each case, because an earlier answer may have stopped it and a stopped
        // indicator would prove nothing.
        startBusy();
        log->clear();
        team(c.action, c.body);
        EXPECT_EQ(busy(), !c.stops) << c.action;
        if (!c.line.empty()) {
            EXPECT_EQ(log->count(c.line), 1) << c.action;
        }
        // Refused answers open an alert, which must not stay open for the next case.
        closeAlert();
    }
}

TEST_F(TeamControl, RefusalsShowTheirTextsAndSuccessOrUnknownCodesShowNothing) {
    const struct {
        // Codes with the same text share a row. The last row holds success, the numbers just past
        // the 80012, 82004 and 88009 of the rows above, 0 and -1, all of which must show nothing.
        std::vector<int> codes;
        const char* text;
    } cases[] = {
        {{80001, 80002, 80004}, "您没有权限完成该操作!"},
        {{80003}, "您现在的状态不能加入一个队伍!"},
        {{80005}, "退出队伍失败,不存在所要退出的队伍!"},
        {{80006, 80008}, "对方已经加入了一个战斗!"},
        {{80007, 80009}, "对方已经在一个队伍当中!"},
        {{80010}, "您已经不在一个队伍里面!"},
        {{80011}, "该时间内您还不能再次战斗!"},
        {{80012}, "今日您已经不能挑战了,请明日再战!"},
        {{82001}, "不存在这个队伍!"},
        {{82002}, "不存在这个人员!"},
        {{82003}, "不存在这种战斗,请重新选择!"},
        {{82004}, "队伍已经开始战斗,您不能完成该操作!"},
        {{88001}, "对方不是同服务器的玩家!"},
        {{88002}, "对方不是您的好友!"},
        {{88003}, "对方和您不在同一个联盟里面!"},
        {{88004}, "您的战斗力不足已参加这种战斗,提升实力已经再来挑战!"},
        {{88005}, "您的等级不足不能参加战斗!"},
        {{88006}, "您今天的挑战次数不足,请明日再来!"},
        {{88007}, "队伍已经满了!"},
        {{88008}, "队伍还需要其他成员的加入才能战斗!"},
        {{88009}, "队伍的人员过多了!"},
        {{80000, 80013, 82005, 88010, 0, -1}, ""},
    };
    for (const auto& c : cases) {
        for (int code : c.codes) {
            // The alert is shared, so the text of the previous code would otherwise remain and
            // could pass for an answer to this one.
            closeAlert();
            CCreateTeamControl::ShowAlert(code);
            EXPECT_EQ(alertText(), c.text) << code;
            if (*c.text) {
                EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirm) << code;
            }
        }
    }
}

TEST_F(TeamControl, AListCutShortChangesNothingAndEndsOnlyTheWaitItsWholeAnswerEnds) {
    // Before each case: the team 501 of three, the list 900, category 50001, counts 0/10; each answer names
    // category 50002 so that a stored category shows.
    using M = CommandMessage;
    // Writes one whole row as answer 23 lays it out, so that the cases below can put a valid row
    // in front of the cut.
    const auto row = [](M& m, int id) {
        m.WriteInt(id);
        m.WriteByte(1);
        m.WriteByte(3);
        m.WriteInt(0);
        m.WriteInt(1);
        m.WriteString("t");
        m.WriteInt(5);
    };
    const struct {
        const char* what;
        unsigned short action;
        BodyWriter body;
        // Whether the indicator stops in spite of the cut. It follows the whole answer: 12 and 27
        // end a wait, while 14, 17, 19 and 23 do not.
        bool stops;
    } cases[] = {
        {"23 announcing 200 rows with one", 23,
         [&](M& m) {
             m.WriteInt(50002);
             m.WriteByte(1);
             // The count must be read as an unsigned byte: as a signed one, 200 would be -56 and
             // the answer would look like an empty list. The valid first row must not reach the
             // model either.
             m.WriteUByte(200);
             row(m, 701);
         },
         false},
        {"23 with its second row cut in its name", 23,
         [&](M& m) {
             m.WriteInt(50002);
             m.WriteByte(1);
             m.WriteUByte(2);
             row(m, 701);
             // Fourteen bytes follow the id 702. The two bytes and three numbers of a row already
             // need 1 + 1 + 4 + 4 + 4 = 14, which leaves nothing for the name, so the row cannot
             // be complete.
             for (int v : {702, 0, 1})
                 m.WriteInt(v);
             m.WriteShort(4);
             m.WriteByte('t');
             m.WriteByte('t');
             m.WriteByte('t');
             m.WriteByte('t');
         },
         false},
        {"19 announcing 255 members with none", 19,
         [](M& m) {
             m.WriteInt(50002);
             m.WriteInt(701);
             // The largest count a byte can hold, with no member behind it. The current team must
             // neither be emptied nor renamed to 701.
             m.WriteUByte(255);
         },
         false},
        {"19 with its second member cut", 19,
         [](M& m) {
             m.WriteInt(50002);
             m.WriteInt(701);
             m.WriteUByte(2);
             // The first member is complete and the second ends after the name. Storing members
             // while reading would already have replaced team 501, so everything has to be read
             // before anything is changed.
             team_fight_testing::member(m, 701, 55501, "Dax", 60, 5);
             m.WriteInt(501);
             m.WriteInt(55502);
             m.WriteString("Aldric");
         },
         false},
        {"17 announcing 9 pairs with one", 17,
         [](M& m) {
             m.WriteInt(80000);
             m.WriteUByte(9);
             // This pair is complete and would make 503 vice captain. It must not be applied,
             // because eight more were announced.
             m.WriteInt(503);
             m.WriteInt(55502);
         },
         false},
        {"17 with its second pair cut", 17,
         [](M& m) {
             m.WriteInt(80000);
             m.WriteUByte(2);
             m.WriteInt(503);
             m.WriteInt(55502);
             m.WriteInt(502);
         },
         false},
        {"12 accepted with the leaver's id missing", 12,
         [](M& m) {
             // The code says accepted, but not who left. No member may be taken out and no request
             // sent, yet the wait ends as it does for a whole answer 12.
             m.WriteInt(50002);
             m.WriteInt(80000);
         },
         true},
        {"14 accepted with the removed member's id cut", 14,
         [](M& m) {
             m.WriteInt(50002);
             m.WriteInt(80000);
             // A short supplies two of the four bytes of the id, so the number is there only in
             // part and must not be used.
             m.WriteShort(503);
         },
         false},
        {"27 announcing 3 members with one", 27,
         [](M& m) {
             m.WriteInt(50002);
             m.WriteUInt(5);
             m.WriteByte(1);
             m.WriteInt(601);
             m.WriteUByte(3);
             team_fight_testing::member(m, 601, 55501, "Brand", 50, 9);
         },
         true},
        {"27 with its members whole and its counts missing", 27,
         [](M& m) {
             m.WriteInt(50002);
             m.WriteUInt(5);
             m.WriteByte(1);
             m.WriteInt(601);
             m.WriteUByte(1);
             team_fight_testing::member(m, 601, 55501, "Brand", 50, 9);
             // The team is whole and the first count is present; only the daily maximum is
             // missing. Neither team 601 nor the count of 3 may be stored.
             m.WriteInt(3);
         },
         true},
        {"27 without a team and its daily maximum missing", 27,
         [](M& m) {
             m.WriteInt(50002);
             m.WriteUInt(5);
             // The flag 0 would delete the current team, so the deletion has to wait until both
             // counts have been read.
             m.WriteByte(0);
             m.WriteInt(3);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model->DelTeam();
        model->ClearTeamData();
        _TeamData old;
        old.teamID = _MemberID(900, 0);
        model->AddTeamData(old);
        joinTeam();
        model->SetFightCate(TeamFightCate_33);
        model->SetFightCount(0);
        model->SetMaxCount(10);
        // Taken after the whole setup, so it contains the team, the entry 900, the category and
        // the counts that the cut answer must leave alone.
        const std::string before = summary();
        closeAlert();
        log->clear();
        testing_support::ShellRecorder::clear();
        startBusy();
        team_fight_testing::RecordingLobby lobby;
        // A lobby listens in every case, so that a call made too early would be recorded and not
        // pass unnoticed.
        control->setDelegate(&lobby);
        team(c.action, c.body);
        control->setDelegate(nullptr);
        EXPECT_EQ(summary(), before);
        EXPECT_EQ(lobby.calls, Strings{});
        EXPECT_EQ(alertText(), "");
        EXPECT_TRUE(testing_support::sentCommands().empty());
        EXPECT_EQ(busy(), !c.stops);
        EXPECT_TRUE(log->contains("CCreateTeamControl: answer 20481/" + std::to_string(c.action) + " cut short"));
    }
}

TEST_F(TeamControl, ACutAnswerChangesNothing) {
    joinTeam();
    const std::string before = summary();
    // One byte of 0 is too short for any of these answers. All but 2 begin with a four-byte
    // number; 2 reads the byte as a refusal and then lacks the code, so it must not show an alert.
    for (unsigned short action : {2, 8, 12, 14, 17, 19, 21, 23, 27, 29}) {
        team(action, [](CommandMessage& m) { m.WriteByte(0); });
        EXPECT_EQ(summary(), before) << action;
        EXPECT_EQ(alertText(), "") << action;
    }
    EXPECT_TRUE(testing_support::sentCommands().empty());
}

} // namespace
