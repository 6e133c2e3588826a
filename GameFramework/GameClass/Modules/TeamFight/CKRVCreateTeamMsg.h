// The team message tails of this game: the requests that introduce the player end with his profile, i32 lord
// level (lord property 5301, truncated), string own name (empty while the own profile is not cached), i32 fight
// power (GeneralDataManage::GetFightPower). The sign-up carries it only for a single player (22201); the
// init-data, leave, removal and promotion requests carry nothing. No answer has a tail.
#pragma once

#include "GameFramework/GameClass/Modules/TeamFight/CAnalyzeCreateTeamMsg.h"

class CKRVCreateTeamMsg : public CAnalyzeCreateTeamMsg {
public:
    // The player profile tail.
    static void WriteProfile(CommandMessage& body);

    void WriteMsg_GetInitData(CommandMessage&) override {}
    void ReadMsg_GetInitDataBack(CommandMessage&, void*) override {}
    void WriteMsg_CreateTeamMsg(CommandMessage& body) override { WriteProfile(body); }
    void ReadMsg_CreateTeamBack(CommandMessage&, void*) override {}
    void WriteMsg_SignUp(CommandMessage& body, _SignUpCate cate) override {
        if (cate == SignUpCate_Single) WriteProfile(body);
    }
    void ReadMsg_SignUpBack(CommandMessage&, void*) override {}
    void WriteMsg_InvateMember(CommandMessage& body) override { WriteProfile(body); }
    void ReadMsg_InvateMemberBack(CommandMessage&, void*) override {}
    void WriteMsg_AnswerInvateMember(CommandMessage& body) override { WriteProfile(body); }
    void ReadMsg_AnswerInvateMemberBack(CommandMessage&, void*) override {}
    void WriteMsg_ApplyForTeam(CommandMessage& body) override { WriteProfile(body); }
    void ReadMsg_ApplyForTeamBack(CommandMessage&, void*) override {}
    void WriteMsg_AnswerApplyForTeam(CommandMessage& body) override { WriteProfile(body); }
    void ReadMsg_AnswerApplyForTeamBack(CommandMessage&, void*) override {}
    void WriteMsg_MemberLeaveTeam(CommandMessage&) override {}
    void ReadMsg_MemberLeaveTeamBack(CommandMessage&, void*) override {}
    void WriteMsg_EliminateMember(CommandMessage&) override {}
    void ReadMsg_EliminateMemberBack(CommandMessage&, void*) override {}
    void WriteMsg_PromotMember(CommandMessage&) override {}
    void ReadMsg_PromotMemberBack(CommandMessage&, void*) override {}
};
