/*
 * Sends the player's team requests and applies the server's answers to the model and to the
 * delegate that shows them. A CTS_ method writes the fixed fields of a body, and for many requests
 * the writer then appends its tail. ResponseMessage routes an answer by its action number to an
 * STC_ handler, which reads the fields it needs before it changes the model with them and then
 * tells the delegate. Init has to come first, as it supplies the model and the writer. The writer
 * is owned, the offices and the model are borrowed, and the delegate may be null.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CCreateTeamControl.h"

#include <functional>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/TeamFight/CKRVCreateTeamMsg.h"
#include "GameFramework/GameClass/Modules/TeamFight/CMember.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamModuleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamStateLayerDelegate.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {

constexpr int kMemberBytes = 4 + 4 + 2 + 4 + 4; // id, category, name (at least its length), level, power
// The smallest team row, 20 bytes: id, two count bytes, two ints, the name's length and the fight
// power. These sizes go to readWholeList with the entry count, so a change to readTeamRow has to
// be matched here.
constexpr int kTeamRowBytes = 4 + 1 + 1 + 4 + 4 + 2 + 4;
// An id and a post, four bytes each.
constexpr int kPostBytes = 8;

void busy() { CustomIndicator::sharedInstance()->StartRunningWithoutText(); }
void idle() { CustomIndicator::sharedInstance()->StopRunning(); }

// The callbacks capture locals by reference, so the body has to be written before sendCommand
// returns.
template <class WriteBody> void send(unsigned short action, WriteBody write) {
    NetModuleBase::sendCommand(CCreateTeamControl::kCommand, action, OwnPlayerTargetID(), write);
}

void cutShort(const CommandMessage& message) {
    engine::log("CCreateTeamControl: answer %u/%u cut short; nothing is applied\n",
                static_cast<unsigned>(message.Cmd()), static_cast<unsigned>(message.Action()));
}

// Whether the fixed fields read so far were all there; logged when not.
bool whole(const CommandMessage& message) {
    if (!message.CheckError()) return true;
    cutShort(message);
    return false;
}

// The `count` entries of a list, read whole with `readOne(message)` before any of the answer is applied. False,
// logged, when the answer ends before them: nothing of it is to be applied.
template <class Entry, class ReadOne>
bool readList(CommandMessage& message, int count, int bytes, std::vector<Entry>& entries, ReadOne readOne) {
    // A failed read may already have put some entries into the vector; its content counts only
    // when the result is true.
    if (NetModuleBase::readWholeList(&message, count, bytes, "CCreateTeamControl",
                                     [&] { entries.push_back(readOne(message)); }))
        return true;
    cutShort(message);
    return false;
}

_MemberData readMember(CommandMessage& message) {
    _MemberData data;
    // The message carries just the player number. Ids are built with 0 as the second part here and
    // in the lookups below, so one player gives one id.
    data.id = _MemberID(message.ReadInt(), 0);
    data.cate = static_cast<_MemberCate>(message.ReadInt());
    data.name = message.ReadString();
    data.level = message.ReadInt();
    data.battlePower = message.ReadInt();
    return data;
}

_TeamData readTeamRow(CommandMessage& message) {
    _TeamData row;
    row.teamID = _MemberID(message.ReadInt(), 0);
    row.memberCount = message.ReadUByte();
    row.maxMemberCount = message.ReadUByte();
    row.infoA = message.ReadInt();
    row.infoB = message.ReadInt();
    row.name = message.ReadString();
    row.fightPower = message.ReadInt();
    return row;
}

} // namespace

CCreateTeamControl::~CCreateTeamControl() {
    m_delegate = nullptr;
    m_offices = nullptr;
    m_model = nullptr;
    delete m_writer;
    m_writer = nullptr;
}

void CCreateTeamControl::Init(COfficeManager* offices, CTeamModuleData* model) {
    m_offices = offices;
    m_model = model;
    // A repeated Init replaces the writer; on the first call the pointer is null and the delete
    // does nothing.
    delete m_writer;
    m_writer = new CKRVCreateTeamMsg();
    // The writer keeps the player id of this moment, whereas ownId() asks for it on each call.
    m_writer->Init(GeneralDataManage::GetIntance()->GetPlayID());
}

_TeamFightCate CCreateTeamControl::teamCate() const {
    // The current team's category takes precedence over the one selected in the model.
    if (const CTeam* team = m_model ? m_model->GetCurTeam() : nullptr) return team->GetCate();
    return m_model ? m_model->GetFightCate() : TeamFightCate_None;
}

int CCreateTeamControl::teamId() const {
    const CTeam* team = m_model ? m_model->GetCurTeam() : nullptr;
    // 0 goes into a request when there is no current team.
    return team ? team->GetTeamID().playerID : 0;
}

int CCreateTeamControl::ownId() const { return GeneralDataManage::GetIntance()->GetPlayID(); }

// ---- requests ----

void CCreateTeamControl::CTS_SignUp() {
    if (!m_model || !m_writer) return;
    const _SignUpCate cate = m_model->GetSignUpCate();
    // With another category nothing is sent, as the id below would have no meaning.
    if (cate != SignUpCate_Team && cate != SignUpCate_Single) {
        engine::log("not found this sign up cate:%d\n", static_cast<int>(cate));
        return;
    }
    const CTeam* team = m_model->GetCurTeam();
    // A team signs up under its team id, a single player under the id of the team's first member.
    // It stays 0 without a current team or when that team is empty.
    int who = 0;
    if (cate == SignUpCate_Team) {
        who = teamId();
    } else if (team && team->GetCurMemberCount() > 0) {
        who = team->GetIndex(0)->GetMemberID().playerID;
    }
    send(1, [&](CommandMessage& m) {
        m.WriteInt(cate);
        m.WriteInt(teamCate());
        m.WriteInt(who);
        m_writer->WriteMsg_SignUp(m, cate);
    });
}

void CCreateTeamControl::CTS_InvateMember(int player) {
    if (!m_writer) return;
    const CTeam* team = m_model ? m_model->GetCurTeam() : nullptr;
    // A sender who is not in the current team goes out with the post MemberCate_None.
    const CMember* own = team ? team->GetMember(_MemberID(ownId(), 0)) : nullptr;
    const int ownCate = own ? own->GetCate() : MemberCate_None;
    send(3, [&](CommandMessage& m) {
        m.WriteInt(teamId());
        m.WriteInt(ownId());
        m.WriteInt(ownCate);
        m.WriteInt(player);
        m_writer->WriteMsg_InvateMember(m);
    });
}

void CCreateTeamControl::CTS_AnsInvateMember(_InvateMemberCate answer) {
    if (!m_writer) return;
    send(5, [&](CommandMessage& m) {
        m.WriteInt(answer);
        m_writer->WriteMsg_AnswerInvateMember(m);
    });
}

void CCreateTeamControl::CTS_ApplyForTeam(const _MemberID& team, _TeamFightCate cate) {
    if (!m_writer) return;
    send(7, [&](CommandMessage& m) {
        m.WriteInt(cate);
        // The id of the team applied to, not teamId(), which is that of the current team.
        m.WriteInt(team.playerID);
        m.WriteInt(ownId());
        m_writer->WriteMsg_ApplyForTeam(m);
    });
}

void CCreateTeamControl::CTS_AnsApplyForTeam(const _MemberID& applicant, _ApplyCate answer) {
    if (!m_writer) return;
    send(9, [&](CommandMessage& m) {
        m.WriteInt(teamId());
        m.WriteInt(applicant.playerID);
        m.WriteInt(ownId());
        m.WriteInt(answer);
        m_writer->WriteMsg_AnswerApplyForTeam(m);
    });
}

void CCreateTeamControl::CTS_MemberLeaveTeam() {
    // STC_MemberLeaveTeamBack stops the indicator before it reads anything, so even a cut answer
    // ends it.
    busy();
    send(11, [&](CommandMessage& m) {
        m.WriteInt(teamCate());
        m.WriteInt(teamId());
        m.WriteInt(ownId());
    });
}

void CCreateTeamControl::CTS_EliminateMember(const _MemberID& member) {
    send(13, [&](CommandMessage& m) {
        m.WriteInt(teamCate());
        m.WriteInt(teamId());
        m.WriteInt(ownId());
        m.WriteInt(member.playerID);
    });
}

void CCreateTeamControl::CTS_PromotMember(const _MemberID& member, _MemberCate cate) {
    send(16, [&](CommandMessage& m) {
        m.WriteInt(teamCate());
        m.WriteInt(teamId());
        m.WriteInt(teamId()); // the sender is the captain, whose id the team id is
        m.WriteInt(member.playerID);
        m.WriteInt(cate);
    });
}

void CCreateTeamControl::CTS_CreateTeam(_TeamFightCate cate) {
    if (!m_writer) return;
    send(20, [&](CommandMessage& m) {
        m.WriteInt(cate);
        m_writer->WriteMsg_CreateTeamMsg(m);
    });
}

void CCreateTeamControl::CTS_RefreshTeamList(_TeamFightCate cate) {
    send(22, [&](CommandMessage& m) { m.WriteInt(cate); });
}

void CCreateTeamControl::CTS_GetInitData() {
    busy();
    // The category is fixed here and does not depend on the model.
    send(26, [](CommandMessage& m) { m.WriteInt(TeamFightCate_33); });
}

void CCreateTeamControl::CTS_BeginFight(_TeamFightCate cate, const _MemberID& team) {
    send(30, [&](CommandMessage& m) {
        m.WriteInt(cate);
        m.WriteInt(team.playerID);
    });
}

void CCreateTeamControl::SendTeamMessage() {
    if (!m_model) return;
    // Sends the action remembered in the model, with the category and team stored there. The
    // action is not cleared here, so a second call sends it again.
    switch (m_model->GetAfterAction()) {
    case AfterAction_ApplyForTeam: CTS_ApplyForTeam(m_model->GetApplyForTeam(), m_model->GetFightCate()); break;
    case AfterAction_CreateTeam: CTS_CreateTeam(m_model->GetFightCate()); break;
    default: break;
    }
}

// ---- alerts ----

const char* CCreateTeamControl::AlertKey(int code) {
    // The text is itself the key for the localized string. Several codes share one, such as 80006
    // and 80008. An unlisted code gives null, which ShowAlert takes as nothing to show.
    switch (code) {
    case 80001:
    case 80002:
    case 80004: return "您没有权限完成该操作!";
    case 80003: return "您现在的状态不能加入一个队伍!";
    case 80005: return "退出队伍失败,不存在所要退出的队伍!";
    case 80006:
    case 80008: return "对方已经加入了一个战斗!";
    case 80007:
    case 80009: return "对方已经在一个队伍当中!";
    case 80010: return "您已经不在一个队伍里面!";
    case 80011: return "该时间内您还不能再次战斗!";
    case 80012: return "今日您已经不能挑战了,请明日再战!";
    case 82001: return "不存在这个队伍!";
    case 82002: return "不存在这个人员!";
    case 82003: return "不存在这种战斗,请重新选择!";
    case 82004: return "队伍已经开始战斗,您不能完成该操作!";
    case 88001: return "对方不是同服务器的玩家!";
    case 88002: return "对方不是您的好友!";
    case 88003: return "对方和您不在同一个联盟里面!";
    case 88004: return "您的战斗力不足已参加这种战斗,提升实力已经再来挑战!";
    case 88005: return "您的等级不足不能参加战斗!";
    case 88006: return "您今天的挑战次数不足,请明日再来!";
    case 88007: return "队伍已经满了!";
    case 88008: return "队伍还需要其他成员的加入才能战斗!";
    case 88009: return "队伍的人员过多了!";
    default: return nullptr;
    }
}

void CCreateTeamControl::ShowAlert(int code) {
    const char* key = AlertKey(code);
    if (!key) return;
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "团战错误弹出框"), AlertTypeConfirm);
}

// ---- answers ----

void CCreateTeamControl::ResponseMessage(CommandMessage* message) {
    // Other commands are dropped, and so is everything that arrives before there is a model; the
    // handlers below therefore use m_model without a check.
    if (!message || message->Cmd() != kCommand || !m_model) return;
    CommandMessage& m = *message;
    // An answer has the number of its request plus one (11 gives 12, 16 gives 17), except that the
    // begin fight request 30 is answered by 32. 19 and 29 match no request sent here.
    switch (m.Action()) {
    case 2: STC_SignUpBack(m); break;
    case 4: STC_InvateMemberBack(m); break;
    case 6: STC_AnsInvateMemberBack(m); break;
    case 8: STC_ApplyForTeamBack(m); break;
    case 10: STC_AnsApplyForTeamBack(m); break;
    case 12: STC_MemberLeaveTeamBack(m); break;
    case 14: STC_EliminateMemberBack(m); break;
    case 17: STC_PromotMemberBack(m); break;
    case 19: STC_SyncStateBack(m); break;
    case 21: STC_CreateTeamBack(m); break;
    case 23: STC_RefreshTeamListBack(m); break;
    case 27: STC_GetInitDataBack(m); break;
    case 29: STC_SyncTeamStateBack(m); break;
    case 32: STC_BeginFightBack(m); break;
    default: break;
    }
}

// Reads the head shared by several answers: category, then code. After a success code readRest
// takes the remaining fields before the model is touched, so a cut answer changes nothing. After a
// failure code the rest is left unread, the category is still stored and the alert is shown.
bool CCreateTeamControl::acceptedAnswer(CommandMessage& m, const std::function<bool()>& readRest) {
    const int cate = m.ReadInt();
    const int code = m.ReadInt();
    if (!whole(m)) return false;
    if (code == ErrQual_Success && readRest && !readRest()) return false;
    m_model->SetFightCate(static_cast<_TeamFightCate>(cate));
    if (code == ErrQual_Success) return true;
    ShowAlert(code);
    return false;
}

// Like acceptedAnswer, but for answers with a flag byte after the category; an error code follows
// only when the flag is 0. The category is also handed back through `cate` for the caller's use.
bool CCreateTeamControl::acceptedFlaggedAnswer(CommandMessage& m, int& cate, const std::function<bool()>& readRest) {
    cate = m.ReadInt();
    const int success = m.ReadUByte();
    if (!whole(m)) return false;
    if (success != 0) {
        if (readRest && !readRest()) return false;
        m_model->SetFightCate(static_cast<_TeamFightCate>(cate));
        return true;
    }
    // Stored before the code is read, so a refusal without its code costs only the alert.
    m_model->SetFightCate(static_cast<_TeamFightCate>(cate));
    const int code = m.ReadInt();
    if (whole(m)) ShowAlert(code);
    return false;
}

void CCreateTeamControl::showMembers() {
    if (m_delegate) m_delegate->ShowTeamMemberView(m_model->GetMemberShowData());
}

void CCreateTeamControl::STC_SignUpBack(CommandMessage& m) {
    // The error code follows only when this flag is 0.
    const int success = m.ReadUByte();
    if (!whole(m)) return;
    if (success != 0) {
        m_model->SetMemberState(MemberState_SignedUp);
        if (m_delegate) m_delegate->SetState(MemberState_SignedUp);
        return;
    }
    const int code = m.ReadInt();
    if (whole(m)) ShowAlert(code);
}

void CCreateTeamControl::STC_InvateMemberBack(CommandMessage& m) {
    const int success = m.ReadUByte();
    // Read only to get past it to the error code.
    m.ReadInt();
    if (!whole(m) || success != 0) return;
    const int code = m.ReadInt();
    if (whole(m)) ShowAlert(code);
}

void CCreateTeamControl::STC_AnsInvateMemberBack(CommandMessage& m) {
    // Not compared with success here: ShowAlert stays silent unless the code is listed.
    const int code = m.ReadInt();
    if (whole(m)) ShowAlert(code);
}

void CCreateTeamControl::STC_ApplyForTeamBack(CommandMessage& m) {
    idle();
    if (!acceptedAnswer(m)) return;
    m_model->SetTeamState(TeamState_Forming);
    if (m_delegate) m_delegate->SetState(MemberState_InTeam);
    engine::log("add team success!");
}

void CCreateTeamControl::STC_AnsApplyForTeamBack(CommandMessage& m) {
    const int code = m.ReadInt();
    if (whole(m)) ShowAlert(code);
}

// Tells two cases apart. If the own player is gone, the team is dropped and the initial data is
// asked for again; if it is someone else, that member leaves the current team and the list is
// shown anew. `tellState` decides whether the delegate hears of the own new state: true after
// leaving, false after an elimination.
void CCreateTeamControl::memberGone(int playerId, bool tellState) {
    if (playerId == ownId()) {
        m_model->DelTeam();
        m_model->SetMemberState(MemberState_NotInFight);
        if (tellState && m_delegate) m_delegate->SetState(MemberState_NotInFight);
        m_model->SetTeamState(TeamState_Forming);
        // The answer refreshes the begin time and the fight counts, and starts from the team the
        // server knows of.
        CTS_GetInitData();
        return;
    }
    // Without a current team there is nobody to remove: the model stays and the lobby gets an empty list.
    if (CTeam* team = m_model->GetCurTeam()) {
        team->LeaveTeam(_MemberID(playerId, 0));
        m_model->SetTeamState(TeamState_Forming);
    }
    showMembers();
}

void CCreateTeamControl::memberGoneAnswer(CommandMessage& m, bool tellState) {
    int playerId = 0;
    // A true result means that the callback has run and read the id whole, so playerId is set
    // below.
    if (!acceptedAnswer(m, [&] {
            playerId = m.ReadInt();
            return whole(m);
        }))
        return;
    memberGone(playerId, tellState);
}

void CCreateTeamControl::STC_MemberLeaveTeamBack(CommandMessage& m) {
    idle();
    memberGoneAnswer(m, true);
}

void CCreateTeamControl::STC_EliminateMemberBack(CommandMessage& m) {
    memberGoneAnswer(m, false);
}

void CCreateTeamControl::STC_PromotMemberBack(CommandMessage& m) {
    const int code = m.ReadInt();
    if (!whole(m)) return;
    if (code != ErrQual_Success) {
        ShowAlert(code);
        return;
    }
    std::vector<_perCate> posts;
    // The count byte is read as an argument, so before the entries: two posts take 1 + 2 * 8 = 17
    // bytes.
    if (!readList(m, m.ReadUByte(), kPostBytes, posts, [](CommandMessage& message) {
            _perCate post;
            post.id = _MemberID(message.ReadInt(), 0);
            post.cate = static_cast<_MemberCate>(message.ReadInt());
            return post;
        }))
        return;
    // Applied only after the whole list was read, so a cut answer cannot leave some posts changed
    // and others not.
    for (const _perCate& post : posts)
        m_model->SetMemberPost(post);
    showMembers();
}

void CCreateTeamControl::STC_SyncStateBack(CommandMessage& m) {
    const int cate = m.ReadInt();
    const int id = m.ReadInt();
    if (!whole(m)) return;
    std::vector<_MemberData> members;
    // Still nothing is stored at this point; a cut list leaves model and delegate as they were.
    if (!readList(m, m.ReadUByte(), kMemberBytes, members, readMember)) return;
    m_model->SetFightCate(static_cast<_TeamFightCate>(cate));
    for (const _MemberData& data : members) {
        m_model->SetMemberData(data);
        // The states change only if the own player is among the members sent.
        if (data.id.playerID == ownId()) {
            m_model->SetTeamState(TeamState_Forming);
            m_model->SetMemberState(MemberState_InTeam);
            if (m_delegate) m_delegate->SetState(MemberState_InTeam);
        }
    }
    // Looked up after the members are stored, so a team that exists by then gets the id and
    // category of this answer.
    if (CTeam* team = m_model->GetCurTeam()) {
        team->SetTeamID(_MemberID(id, 0));
        team->SetCate(static_cast<_TeamFightCate>(cate));
    }
    showMembers();
}

void CCreateTeamControl::STC_CreateTeamBack(CommandMessage& m) {
    idle();
    int cate = 0;
    if (!acceptedFlaggedAnswer(m, cate)) return;
    const _MemberID self(ownId(), 0);
    // The own id is passed for both ids, in line with the team id being the captain's.
    m_model->CreateTeam(static_cast<_TeamFightCate>(cate), self, self);
    m_model->SetMemberState(MemberState_InTeam);
    m_model->SetTeamState(TeamState_Forming);
    showMembers();
    if (m_delegate) m_delegate->SetState(MemberState_InTeam);
}

void CCreateTeamControl::STC_RefreshTeamListBack(CommandMessage& m) {
    int cate = 0;
    std::vector<_TeamData> rows;
    // The rows are read through readRest, thus before the category is stored.
    if (!acceptedFlaggedAnswer(m, cate, [&] { return readList(m, m.ReadUByte(), kTeamRowBytes, rows, readTeamRow); }))
        return;
    // The old rows go only once the new ones are complete. A cut answer keeps the present list,
    // while an answer of 0 rows empties it.
    m_model->ClearTeamData();
    for (const _TeamData& row : rows)
        m_model->AddTeamData(row);
    if (m_delegate) {
        m_delegate->ShowTeamListView(m_model->GetTeamData());
        // This answer carries no begin time; the model supplies the one it holds.
        m_delegate->showTeamFightBegin(m_model->BeginTime());
    }
}

void CCreateTeamControl::STC_GetInitDataBack(CommandMessage& m) {
    idle();
    const int cate = m.ReadInt();
    const unsigned int begin = m.ReadUInt();
    const int hasTeam = m.ReadUByte();
    int id = 0;
    std::vector<_MemberData> members;
    // The team id and the member list are in the message only when the flag is set; the two fight
    // counts follow in both cases.
    if (hasTeam != 0) {
        id = m.ReadInt();
        if (!whole(m) || !readList(m, m.ReadUByte(), kMemberBytes, members, readMember)) return;
    }
    const int fought = m.ReadInt();
    const int maximum = m.ReadInt();
    // Last check before the model changes: counts missing at the end also discard the team read
    // above.
    if (!whole(m)) return;
    m_model->SetFightCate(static_cast<_TeamFightCate>(cate));
    m_model->SetBeginTime(begin);
    if (hasTeam != 0) {
        for (const _MemberData& data : members)
            m_model->SetMemberData(data);
        if (CTeam* team = m_model->GetCurTeam()) {
            team->SetTeamID(_MemberID(id, 0));
            team->SetCate(static_cast<_TeamFightCate>(cate));
        }
        m_model->SetTeamState(TeamState_Forming);
        if (m_delegate) {
            m_delegate->ShowTeamMemberView(m_model->GetMemberShowData());
            m_delegate->SetState(MemberState_InTeam);
        }
    } else if (m_model->GetCurTeam()) {
        // The answer names no team, so one still held by the model is dropped.
        m_model->DelTeam();
    }
    m_model->SetFightCount(fought);
    m_model->SetMaxCount(maximum);
    if (m_delegate) {
        m_delegate->SetFightCount(fought, maximum);
        m_delegate->showTeamFightBegin(begin);
    }
}

void CCreateTeamControl::STC_SyncTeamStateBack(CommandMessage& m) {
    idle();
    const int state = m.ReadInt();
    if (!whole(m)) return;
    int wait = 0;
    // Only a countdown carries a wait time. If it is missing, 0 is used and the state is still
    // applied, since the state itself was read whole.
    if (state == TeamState_Countdown) {
        wait = m.ReadInt();
        if (!whole(m)) wait = 0;
    }
    m_model->SetWaitTime(wait);
    m_model->SetTeamState(static_cast<_TeamState>(state));
    engine::log("state = %d, time = %d, ", state, wait);
    // The state is kept twice, in the model and in the current team, and both are set here.
    if (CTeam* team = m_model->GetCurTeam()) team->SetState(static_cast<_TeamState>(state));
    if (m_delegate) m_delegate->ShowTime(static_cast<_TeamState>(state), wait);
}

void CCreateTeamControl::STC_BeginFightBack(CommandMessage& m) {
    const int code = m.ReadInt();
    // Success shows nothing and changes nothing in the model.
    if (whole(m) && code != ErrQual_Success) ShowAlert(code);
}
