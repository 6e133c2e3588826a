// The alliance data cache: the one place that holds the player's alliance data (his alliance id, his alliance's
// full record and his standing in it, the alliance that invited him and the one he applied to, his alliance's
// applications, invitations, war record and support requests, the alliance ranking, other players' alliances, a
// name lookup and the number of ranked alliances).
//
// Every item carries a request state: 0 not cached, 1 requested, 2 cached (3: a looked-up name has no alliance).
// A getter answers 0 from state 2; otherwise it sends what is missing through AllianceNetManage (group 4108) and
// answers 1, pending, and the item's code reaches mDelegate through aDataRetrieved once the answers are in. A
// second call while a request is out sends it again, except for the applied-to and the inviting alliance's id
// and another player's alliance id, which are asked once. Operations send one request each; their answers correct
// the cache at once and reach mDelegate through aOperationDone. Server pushes reach mNotifyDelegate through
// aNotification. Callbacks run synchronously inside the dispatch of the answer, and may call getters again.
//
// Data codes (aDataRetrieved): 1 own alliance, 2 application list, 3 applied-to alliance, 4 invitation list,
// 5 inviting alliance, 6 rank list, 7 another player's alliance, 8 member state, 9 name lookup, 10 rank state,
// 11 support requests, 12 war record. Operation codes (aOperationDone): 1 create, 2 hand over, 3 appoint, 4 demote,
// 5 approve, 6 reject, 7 remove, 8 accept invitation, 9 decline invitation, 10 apply, 11 invite, 12 leave,
// 13 resign, 14 cancel invitation, 15 withdraw application, 16 upgrade, 17 introduction, 18 notice, 19 contribute,
// 20 welfare, 21 dismiss, 22 ask for support. Push codes (aNotification): 1 application approved, 5 removed.
//
// One instance, made on first use (it registers the net module) and destroyed when the player leaves the game
// (it unregisters it). Rendering thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceMembers.h"
#include "GameFramework/GameClass/Modules/Alliance/AMemberState.h"
#include "GameFramework/GameClass/Modules/Alliance/ARankState.h"
#include "GameFramework/GameClass/Modules/Alliance/ATroopDispatch.h"
#include "GameFramework/GameClass/Modules/Alliance/AWarInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/InnerAMemberState.h"
#include "GameFramework/GameClass/Modules/Alliance/InnerARankState.h"
#include "GameFramework/GameClass/Modules/Alliance/InnerAWarInfoState.h"
#include "GameFramework/GameClass/Modules/Alliance/InnerAllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/InnerAllianceInfo.h"

class AllianceManagerProtocol;
class AllianceNetManage;

class CAllianceInfoDataManage {
public:
    static CAllianceInfoDataManage* GetIntance();
    static void DestoryIntance();
    static bool HasIntance();

    void setDelegate(AllianceManagerProtocol* delegate) { mDelegate = delegate; }
    AllianceManagerProtocol* getDelegate() const { return mDelegate; }
    // Every id and request state (but the war record's) to 0, then ClearData.
    void InitData();
    // Empties the application and invitation lists, the rank list, other players' alliances and the support
    // requests.
    void ClearData();

    // Getters: 0 answered (the out-value holds the answer), 1 pending, 2 refused (GetARankList's bad range).
    int GetAID(unsigned int& aid);
    int GetAInfo(AllianceInfo& info);
    int GetABasicInfoOfTDPlayer(unsigned int pid, AllianceBasicInfo& info);
    // Positions first..last (at most 11), appended to `list`.
    int GetARankList(int first, int last, std::vector<AllianceBasicInfo>& list);
    int GetAIDApped(AllianceBasicInfo& info);
    int GetAIDInvited(AllianceBasicInfo& info);
    int GetAInviteList(std::vector<unsigned int>& list);
    int GetAAppedList(std::vector<unsigned int>& list);
    int GetAMState(AMemberState& state);
    int GetARankState(ARankState& state);
    int GetAWarPointInof(AWarInfo& info);
    int GetAIDByNAme(const std::string& name, unsigned int& aid);
    int GetAllianceTroopDispatch(std::vector<ATroopDispatch>& list);

    // Queries.
    bool HaveAlliance();
    int InOneAllianceWith(unsigned int pid);
    // 3 president, 2 manager, 1 member; 0 when the id or the member lists are not cached, or the id is 0.
    int GetAPos() const;
    // The own alliance id as the cache holds it, asking nothing: 0 unless its answer is in.
    unsigned int CachedAID() const;
    // Seeds the own alliance's record as cached: its id, record, rank and member lists in state 2.
    void SetAInfo(const AllianceInfo& info);

    // Forgetting; each returns 0.
    int ClearAInfo();
    int ClearABasicInfoOfTDPlayers();
    int ClearARankList();
    int ClearAIDApped();
    int ClearAIDInvited();
    int ClearAInviteList();
    int ClearAAppedList();
    int ClearAMState();
    int ClearARankState();
    int ClearAllianceTroopDispatch();

    // Operations; each sends one request and returns 0 (UpdateMemberList 1).
    int CreateAlliance(const std::string& name);
    int DismissAlliance();
    int PresidentTransfer(unsigned int pid);
    int ApointManager(unsigned int pid);
    int RemoveManager(unsigned int pid);
    int ApproveApp(unsigned int pid);
    int RejectApp(unsigned int pid);
    int RemoveMember(unsigned int pid);
    int ApproveInvite();
    int RejectInvite();
    int UpgradeAlliance();
    int ModifyIntorduce(const std::string& text);
    int ModifyNotice(const std::string& text);
    int Contribute(int amount, int kind);
    int ReceiveWelfare();
    int AppAlliance(unsigned int aid);
    // Applying by name sends nothing.
    int AppAlliance(const std::string& name);
    int CancelAppAlliance();
    int InvitePlayer(unsigned int pid);
    int CancelInvite(unsigned int pid);
    int WithdrawFromAlliance();
    int ManagerResign();
    int AppealToAlliance();
    int AllianceDrawLevel(int level);
    int UpdateMemberList();
    // After a successful draw: spends `cost` of the player's contribution and asks for his member state again.
    void SSendAllianceDrawBack(int cost);

    // Data answers.
    void SSendAIDBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendAPosBack(unsigned char result, unsigned char error, unsigned int first, unsigned int second, int third);
    void SSendAInfoBack(unsigned char result, unsigned char error, unsigned int aid, const AllianceBasicInfo& info);
    void SSendARankBack(unsigned char result, unsigned char error, unsigned int aid, int rank);
    void SSendARankListBack(unsigned char result, unsigned char error, int first, int last,
                            const std::vector<unsigned int>& ids);
    void SSendAMemberListBack(unsigned char result, unsigned char error, unsigned int aid,
                              const AllianceMembers& members);
    void SSendAAppListBack(unsigned char result, unsigned char error, unsigned int aid,
                           const std::vector<unsigned int>& ids);
    void SSendAppOfPlayerBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendAllianceInviteListBack(unsigned char result, unsigned char error, unsigned int aid,
                                     const std::vector<unsigned int>& ids);
    void SSendAIDInviteThePlayerBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendAIDByANameBack(unsigned char result, unsigned char error, const std::string& name, unsigned int aid);
    void SSendAMemberStateBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid,
                               const AMemberState& state);
    void SSendARankStateBack(unsigned char result, unsigned char error, const ARankState& state);
    void SSendAWarInfoBack(unsigned char result, unsigned char error, unsigned int aid, const AWarInfo& info);
    void SSendAllianceTroopDispatchBack(unsigned char result, unsigned char error, unsigned int aid,
                                        const std::vector<ATroopDispatch>& list);

    // Operation answers.
    void SSendCreateAllianceBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid,
                                 const std::string& name);
    void SSendDismissAllianceBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendTPresidentBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int target,
                             unsigned int aid);
    void SSendApointManagerBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int target,
                                unsigned int aid);
    void SSendRemoveManagerBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int target,
                                unsigned int aid);
    void SSendAproveMemberShipBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int applicant,
                                   unsigned int aid);
    void SSendRejectMemberShipBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int applicant,
                                   unsigned int aid);
    void SSendRemoveMemberShipBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int target,
                                   unsigned int aid);
    void SSendApproveInvitationBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendRejectInvitationBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendUpgradeAllianceBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendSubmitIntroBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendSubmitNoticeBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendAllianceContributionBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid,
                                       int amount, int kind);
    void SSendReceiveWelfareBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendPlayerAppAllianceBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendPIDCancelAppToAIDBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendAllianceInvitePlayerBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendAIDCancelInvitePIDBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendPIDWithdrawAIDBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendManagerResignAIDBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    void SSendAppealToAllianceBack(unsigned char result, unsigned char error, unsigned int pid, unsigned int aid);
    // An operation answer that came cut short: the data observer hears operation `code` refused (result 0,
    // error 0) and nothing else changes.
    void ReportCutOperation(int code);

    // Pushes.
    void SSendApproveApplicationNotify(unsigned int pid, unsigned int aid);
    void PromoteToManagerNotify(unsigned int pid, unsigned int aid);
    void DemoteToMemberNotify(unsigned int pid, unsigned int aid);
    void PromoteToPresidentNotify(unsigned int pid, unsigned int aid);
    void RemovedByAllianceNotify(unsigned int pid, unsigned int aid);
    void InvitedByAllianceNotify(unsigned int pid, unsigned int aid);

    AllianceManagerProtocol* mDelegate = nullptr;       // data and operations; not owned
    AllianceManagerProtocol* mNotifyDelegate = nullptr; // server pushes; not owned
    unsigned int mAID = 0;                              // 0: no alliance
    int mAIDReqState = 0;
    unsigned int mInvitedAID = 0;
    int mInvitedReqState = 0;
    InnerAllianceBasicInfo mInvitedInfo;
    unsigned int mAppliedAID = 0;
    int mAppliedReqState = 0;
    InnerAllianceBasicInfo mAppliedInfo;
    std::vector<unsigned int> mAppList;
    int mAppListReqState = 0;
    std::vector<unsigned int> mInviteList;
    int mInviteListReqState = 0;
    InnerAllianceInfo mInfo;
    std::vector<InnerAllianceBasicInfo> mRankList; // positions by their mRank, in insertion order
    int mRankFirst = 0;
    int mRankLast = 0;
    std::map<unsigned int, InnerAllianceBasicInfo> mTDPlayers; // other players' alliances by player id
    InnerAMemberState mMemberState;
    int mNameReqState = 0; // 2 found, 3 not found
    unsigned int mNameAID = 0;
    std::string mText; // the last looked-up name, or the introduction or notice submitted
    InnerARankState mRankState;
    int mTroopDispatchReqState = 0;
    std::vector<ATroopDispatch> mTroopDispatch;
    InnerAWarInfoState mWarInfo;

    static CAllianceInfoDataManage* mIntance;

private:
    CAllianceInfoDataManage();
    ~CAllianceInfoDataManage();
    CAllianceInfoDataManage(const CAllianceInfoDataManage&) = delete;
    CAllianceInfoDataManage& operator=(const CAllianceInfoDataManage&) = delete;

    // Registers the net module with the socket manager.
    void StartIntoDealNetCmmd();
    static AllianceNetManage* net();
    static unsigned int ownID();

    void reportData(int code);
    void reportOperation(int code, unsigned char result, unsigned char error);
    void notify(int code);
    // The player's id, record state and member-list state are cached and `aid` is his alliance.
    bool listsReady(unsigned int aid) const;
    // Asks for the member lists again without touching their request state.
    void refreshMembers();
    // The other alliance summaries take the fields of an answered record.
    static void takeRecord(AllianceBasicInfo& into, const AllianceBasicInfo& from);
    // A scratch GetAInfo / GetAIDApped / ... call: only for the requests it sends.
    void askAInfo();
    // Forgets the own alliance's record and lists, the member state and the invitation and application.
    void forgetOwnAlliance();
    // The player's two values: the president's, or at his first index among the managers, else the members.
    bool valuesOf(unsigned int pid, int*& cntr, int*& acc);
    // The president's contribution, or the player's first manager's or member's, lowered by `cost`.
    void spendContribution(unsigned int pid, int cost);
};
