// The writer and reader of the tails of team message bodies: each WriteMsg_ appends its part of a request after
// the fields the team control wrote; each ReadMsg_ may read an answer's tail into the given object.
#pragma once

#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CommandMessage;

class CAnalyzeCreateTeamMsg {
public:
    virtual ~CAnalyzeCreateTeamMsg() = default;

    void Init(int playerId) { m_playerId = playerId; }
    int GetPlayerID() const { return m_playerId; }

    virtual void WriteMsg_GetInitData(CommandMessage& body) = 0;
    virtual void ReadMsg_GetInitDataBack(CommandMessage& body, void* into) = 0;
    virtual void WriteMsg_CreateTeamMsg(CommandMessage& body) = 0;
    virtual void ReadMsg_CreateTeamBack(CommandMessage& body, void* into) = 0;
    virtual void WriteMsg_SignUp(CommandMessage& body, _SignUpCate cate) = 0;
    virtual void ReadMsg_SignUpBack(CommandMessage& body, void* into) = 0;
    virtual void WriteMsg_InvateMember(CommandMessage& body) = 0;
    virtual void ReadMsg_InvateMemberBack(CommandMessage& body, void* into) = 0;
    virtual void WriteMsg_AnswerInvateMember(CommandMessage& body) = 0;
    virtual void ReadMsg_AnswerInvateMemberBack(CommandMessage& body, void* into) = 0;
    virtual void WriteMsg_ApplyForTeam(CommandMessage& body) = 0;
    virtual void ReadMsg_ApplyForTeamBack(CommandMessage& body, void* into) = 0;
    virtual void WriteMsg_AnswerApplyForTeam(CommandMessage& body) = 0;
    virtual void ReadMsg_AnswerApplyForTeamBack(CommandMessage& body, void* into) = 0;
    virtual void WriteMsg_MemberLeaveTeam(CommandMessage& body) = 0;
    virtual void ReadMsg_MemberLeaveTeamBack(CommandMessage& body, void* into) = 0;
    virtual void WriteMsg_EliminateMember(CommandMessage& body) = 0;
    virtual void ReadMsg_EliminateMemberBack(CommandMessage& body, void* into) = 0;
    virtual void WriteMsg_PromotMember(CommandMessage& body) = 0;
    virtual void ReadMsg_PromotMemberBack(CommandMessage& body, void* into) = 0;

protected:
    int m_playerId = 0;
};
