// The alliance net module (command group 4108): one instance for the process; the alliance data cache and the
// three game scenes register it with the socket manager. It writes every alliance request (group 4108, an odd
// action, the own player id as target) and reads every answer and server push into the alliance records, handing
// each to one handler of the alliance data cache (the lottery answer 150 to CAllianceDraw::DrawBack). It keeps no
// alliance data.
//
// Wire rules: an answer carries its request's action plus one and, but for 148 and the pushes 48-53, starts with
// a result byte (1 success). Any other result is followed by an error byte (not in answer 2) and a shorter body;
// the failure is logged and the handler gets the numbers read and zero or empty values for the rest. A list count
// of 0 or less is an empty list.
//
// Every answer and push is read whole into local values before any of it is handed on. One cut short (a read runs
// past the body, or a list announces more records than the bytes left hold) applies nothing: the line
// "AllianceNetModule: 4108/<action> cut short; nothing of it is applied" is logged and the handler is not called.
// A cut answer still ends the wait of the screen that asked: the busy indicator stops, the observer of an
// operation hears it refused (result 0, error 0, as a plain refusal) and the lottery hears a failed draw. A cut
// push changes nothing and tells no one.
#pragma once

#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CAllianceInfoDataManage;

class AllianceNetManage : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4108;

    // The module, created at the first call.
    static AllianceNetManage* GetSharedInstance();
    static void DestroyInstance();

    // The cache the readers hand their results to; a null pointer is ignored.
    void SetDataManagerPointer(CAllianceInfoDataManage* cache);
    // Drops the cache when it is the one held (the cache calls it when it is destroyed).
    void ForgetDataManagerPointer(CAllianceInfoDataManage* cache);

    void cmdHandle(CommandMessage* message) override;

    // Requests; the body of each is named in its line.
    void GetAIDOfPlayer(unsigned int pid);                                              // 1: pid
    void GetAPosOfPlayer(unsigned int a, unsigned int b);                               // 5: a, b
    void GetAInfo(unsigned int aid);                                                    // 7: aid
    void GetARank(unsigned int aid);                                                    // 9: aid
    void GetARankList(int first, int count);                                            // 11: first, first + count - 1
    void GetAMembers(unsigned int aid);                                                 // 13: aid
    void GetAppListOfAlliance(unsigned int aid);                                        // 15: aid
    void GetAppOfPlayer(unsigned int pid);                                              // 17: pid
    void GetInviteListOfAlliance(unsigned int aid);                                     // 19: aid
    void GetAIDInviteThePlayer(unsigned int pid);                                       // 21: pid
    void GetAIDofAName(const std::string& name);                                        // 23: name
    void GetAMemberStateOfPlayer(unsigned int pid, unsigned int aid);                   // 25: pid, aid
    void GetARankState();                                                               // 27: empty
    void GetAWarPointInof(unsigned int aid);                                            // 29: aid
    void CreateAlliance(unsigned int pid, const std::string& name);                     // 81: pid, name
    void DismissAlliance(unsigned int aid, unsigned int pid);                           // 83: pid, aid
    void TransferPresident(unsigned int pid, unsigned int target, unsigned int aid);    // 85: pid, target, aid
    void AppointManager(unsigned int pid, unsigned int target, unsigned int aid);       // 87: pid, target, aid
    void RemoveManager(unsigned int pid, unsigned int target, unsigned int aid);        // 89: pid, target, aid
    void ApproveMemberShip(unsigned int pid, unsigned int applicant, unsigned int aid); // 91: pid, applicant, aid
    void RejectMemberShip(unsigned int pid, unsigned int applicant, unsigned int aid);  // 93: pid, applicant, aid
    void RemoveMember(unsigned int pid, unsigned int target, unsigned int aid);         // 95: pid, target, aid
    void ApproveInvitation(unsigned int pid, unsigned int aid);                         // 97: pid, aid
    void RejectInvitation(unsigned int pid, unsigned int aid);                          // 99: pid, aid
    void UpgradeAlliance(unsigned int pid, unsigned int aid, int cost);                 // 101: pid, aid, cost
    void SumbitIntroduction(const std::string& text, unsigned int aid, unsigned int pid); // 103: pid, aid, text
    void SumbitNotice(const std::string& text, unsigned int aid, unsigned int pid);       // 105: pid, aid, text
    void ContributeAlliance(unsigned int aid, unsigned int pid, int amount, int kind);    // 107: pid, aid, amount, kind
    void ReceiveWelfare(unsigned int aid, unsigned int pid, int level);                   // 109: pid, aid, level
    void PlayerAppAlliance(unsigned int pid, unsigned int aid);                           // 111: pid, aid
    void PIDCancelApp(unsigned int pid, unsigned int aid);                                // 113: pid, aid
    void AllianceInvitePlayer(unsigned int target, unsigned int aid);                     // 115: target, aid
    void AIDCancelInvitePID(unsigned int aid, unsigned int target);                       // 117: target, aid
    void MemberWithdrawFromAlliance(unsigned int pid, unsigned int aid);                  // 119: pid, aid
    void ManagerResignFrommAlliance(unsigned int pid, unsigned int aid);                  // 121: pid, aid
    void AppealAlliance(unsigned int aid, unsigned int pid);                              // 145: pid, aid
    void GetAllianceAppealInfo(unsigned int aid);                                         // 147: aid
    void AllianceDraw(unsigned int aid, int level);                                       // 149: aid, level

private:
    // Data answers.
    void GetAIDOfPlayerBack(CommandMessage* m);
    void GetAPosOfPlayerBack(CommandMessage* m);
    void GetAInfoBack(CommandMessage* m);
    void GetARankBack(CommandMessage* m);
    void GetARankListBack(CommandMessage* m);
    void GetAMembersBack(CommandMessage* m);
    void GetAppListOfAllianceBack(CommandMessage* m);
    void GetAppOfPlayerBack(CommandMessage* m);
    void GetInviteListOfAllianceBack(CommandMessage* m);
    void GetAIDInviteThePlayerBack(CommandMessage* m);
    void GetAIDofANameBack(CommandMessage* m);
    void GetAMemberStateOfPlayerBack(CommandMessage* m);
    void GetARankStateBack(CommandMessage* m);
    void WarInfoBack(CommandMessage* m);
    void GetAllianceAppealInfoBack(CommandMessage* m);
    void AllianceDrawBack(CommandMessage* m);
    // Operation answers.
    void CreateAllianceBack(CommandMessage* m);
    void DismissAllianceBack(CommandMessage* m);
    void ContributeAllianceBack(CommandMessage* m);
    // The operation answers whose body is the same two (player id, alliance id) or three (player id, the other
    // player, alliance id) numbers on success and on failure, each handed to its cache handler.
    // `operation` is the code the cache reports the operation under (for a cut answer's refusal).
    using TwoIdsHandler = void (CAllianceInfoDataManage::*)(unsigned char, unsigned char, unsigned int, unsigned int);
    using ThreeIdsHandler = void (CAllianceInfoDataManage::*)(unsigned char, unsigned char, unsigned int, unsigned int,
                                                              unsigned int);
    void TwoIdsBack(CommandMessage* m, TwoIdsHandler handler, int operation);
    // An id, then on success a second id (0 on failure): answers 18, 22 and 84 (operation 21; 0 for the data).
    void IdThenIdBack(CommandMessage* m, TwoIdsHandler handler, int operation = 0);
    // An alliance id, then on success an i32 count and that many u32 ids: answers 16 and 20.
    using IdListHandler = void (CAllianceInfoDataManage::*)(unsigned char, unsigned char, unsigned int,
                                                            const std::vector<unsigned int>&);
    void IdListBack(CommandMessage* m, IdListHandler handler);
    void ThreeIdsBack(CommandMessage* m, ThreeIdsHandler handler, int operation);
    // The pushes 48-53: u32 player id, u32 alliance id.
    using PushHandler = void (CAllianceInfoDataManage::*)(unsigned int, unsigned int);
    void PushBack(CommandMessage* m, PushHandler handler);

    // Whether the answer was read whole (`listsFit`: every list's count fitted the bytes left). A whole refusal
    // logs the failure line. A cut answer is logged and applies nothing; an answer to a request (not a push) then
    // stops the busy indicator and, for an operation (`operation` > 0), tells the observer it was refused.
    bool readWhole(CommandMessage* m, unsigned char result, unsigned char error, bool listsFit = true,
                   int operation = 0);

    CAllianceInfoDataManage* m_cache = nullptr;
};
