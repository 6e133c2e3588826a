// The client side of the team protocol, command group 20481: the team requests (tag 0, the player's id as
// target; the requests that introduce the player end with the profile tail of CKRVCreateTeamMsg), and every
// answer and push of the group, which keep the player's team model (CTeamModuleData, not owned) current, tell the
// lobby (TeamStateLayerDelegate, not owned, may be null) what changed and show the refusals in their words.
// The model is updated whether or not a delegate listens.
//
// Answers are read whole before any of them is applied: an answer whose list holds fewer entries than it announces
// changes nothing (logged), and an answer cut anywhere changes nothing but what the handler does first (the busy
// indicator; a flagged refusal cut before its code keeps its fight category). Rendering thread only.
#pragma once

#include <functional>

#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CAnalyzeCreateTeamMsg;
class CommandMessage;
class COfficeManager;
class CTeamModuleData;
class TeamStateLayerDelegate;

class CCreateTeamControl {
public:
    static constexpr unsigned short kCommand = 20481;

    CCreateTeamControl() = default;
    virtual ~CCreateTeamControl();
    CCreateTeamControl(const CCreateTeamControl&) = delete;
    CCreateTeamControl& operator=(const CCreateTeamControl&) = delete;

    virtual TeamStateLayerDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(TeamStateLayerDelegate* delegate) { m_delegate = delegate; }
    // One command of group 20481, routed by action; other actions are ignored.
    virtual void ResponseMessage(CommandMessage* message);

    // Keeps both pointers and makes the message writer for the player's id.
    void Init(COfficeManager* offices, CTeamModuleData* model);
    CTeamModuleData* GetTeamModuleData() const { return m_model; }

    // ---- requests ----
    void CTS_SignUp();
    void CTS_InvateMember(int player);
    void CTS_AnsInvateMember(_InvateMemberCate answer);
    void CTS_ApplyForTeam(const _MemberID& team, _TeamFightCate cate);
    void CTS_AnsApplyForTeam(const _MemberID& applicant, _ApplyCate answer);
    void CTS_MemberLeaveTeam();
    void CTS_EliminateMember(const _MemberID& member);
    void CTS_PromotMember(const _MemberID& member, _MemberCate cate);
    void CTS_CreateTeam(_TeamFightCate cate);
    void CTS_RefreshTeamList(_TeamFightCate cate);
    void CTS_GetInitData();
    void CTS_BeginFight(_TeamFightCate cate, const _MemberID& team);
    // After an accepted deployment: apply for the chosen team (after-action 1) or create one (2).
    void SendTeamMessage();

    // The one-button alert of a refusal; 80000 and unknown codes show nothing.
    static void ShowAlert(int code);
    // The alert text key of a refusal code; null for 80000 and unknown codes.
    static const char* AlertKey(int code);

private:
    void STC_SignUpBack(CommandMessage& message);
    void STC_InvateMemberBack(CommandMessage& message);
    void STC_AnsInvateMemberBack(CommandMessage& message);
    void STC_ApplyForTeamBack(CommandMessage& message);
    void STC_AnsApplyForTeamBack(CommandMessage& message);
    void STC_MemberLeaveTeamBack(CommandMessage& message);
    void STC_EliminateMemberBack(CommandMessage& message);
    void STC_PromotMemberBack(CommandMessage& message);
    void STC_SyncStateBack(CommandMessage& message);
    void STC_CreateTeamBack(CommandMessage& message);
    void STC_RefreshTeamListBack(CommandMessage& message);
    void STC_GetInitDataBack(CommandMessage& message);
    void STC_SyncTeamStateBack(CommandMessage& message);
    void STC_BeginFightBack(CommandMessage& message);

    // A member of the player's team left (the leave and removal answers): the player's own departure ends the
    // team and asks for the opening state again; another's is applied to the current team, if any.
    void memberGone(int playerId, bool tellState);
    // The leave and removal answers: the head, then the member's id, read whole before anything is kept.
    void memberGoneAnswer(CommandMessage& m, bool tellState);
    void showMembers();
    // The head of an answer: the fight category (kept in the model) and a result code, or a success byte followed
    // by the code only on failure. False, with the refusal shown, when the request failed or the head is cut. Both
    // read the rest of a successful answer with `readRest` (when given) before they keep the category: false from
    // it, for an answer cut short, changes nothing.
    bool acceptedAnswer(CommandMessage& m, const std::function<bool()>& readRest = nullptr);
    bool acceptedFlaggedAnswer(CommandMessage& m, int& cate, const std::function<bool()>& readRest = nullptr);
    // The current team's fight category and id (the model's category and 0 without a team).
    _TeamFightCate teamCate() const;
    int teamId() const;
    int ownId() const;

    TeamStateLayerDelegate* m_delegate = nullptr;
    COfficeManager* m_offices = nullptr;
    CTeamModuleData* m_model = nullptr;
    CAnalyzeCreateTeamMsg* m_writer = nullptr;
};
