// The general net module: the commands the server pushes on its own while the city is shown (group 4110: the
// battle report 20, an army home 25, the allies' support armies 37 to 41, the end of a war relation 48, exile 49
// and the city status reset 51; 4104/33 the farm's working people, 4106/22 the new-mail count, 4116/2 the group-buy
// result, 4117/2 the daily login reward) and the requests whose answers arrive as such pushes. One instance for the
// process; the city scene alone registers it with the socket manager. Requests carry the own player id as target,
// have empty bodies and start no busy indicator. Every command offered is logged.
// Every count read stops at the message's error flag or where the bytes left cannot hold another entry; entries
// past the five of an army, wall or class list are read and dropped. A battle report that is cut short is logged
// and not applied, and its records are freed. The records of an applied report go to the screen that shows them;
// the module frees those no screen takes. Rendering thread only.
#pragma once

#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefresh.h"

class CBattleResult;

class GeneralNetModule : public NetModuleBase, public ViewShowRefresh {
public:
    static constexpr int kEntries = 5;

    // The module, created at the first call.
    static GeneralNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    // ---- requests (empty bodies, no busy indicator) ----
    // The number of new mails, 4106/21.
    void ReqNewMailNumber();
    // The daily login reward, 4117/1.
    void CTS_SendDayLogin();
    // The group-buy result, 4116/1; logs "client request groupbuy result".
    void CTS_ReqGroupBuyResult();
    // The exiled city relocated, 4110/50.
    void CTS_ResetCityStatus();

    // ---- the sides of a battle report, also read by the mailbox from a rebuilt body ----
    // i32 id, u8 flag, five (u8 level, i32 before, i32 lost): a new attacker record (the caller owns it).
    CBattleResult* AttackPlayer(CommandMessage* message);
    // i32 id, u8 flag, u8 n army entries, u8 m (i32 first value, i32 lost) wall entries: a new defender record.
    CBattleResult* BeAttackedPlayer(CommandMessage* message);
    // i16 k × (i32 ally, five army entries): one defender record per ally read whole, in order (the caller owns
    // them). Reading changes no garrison: an old report read again must not overwrite today's counts; only the
    // live report push gives each ally's support army its survivors.
    std::vector<CBattleResult*> HandleDispatch(CommandMessage* message);

private:
    // The readers; `cut` is set when a list held fewer whole entries than it announced.
    CBattleResult* readAttacker(CommandMessage* message, bool& cut);
    CBattleResult* readDefender(CommandMessage* message, bool& cut);
    std::vector<CBattleResult*> readAllies(CommandMessage* message, bool& cut);
    // Each ally's support army in the city takes the survivors (before − lost, never below 0).
    static void storeAllySurvivors(const std::vector<CBattleResult*>& allies);

    void STC_ChangeFarmPeople(CommandMessage* message);
    void ReqNewMailNumberBack(CommandMessage* message);
    void STC_ReportBattleResultBack(CommandMessage* message);
    void STC_ArmyReachHomeBack(CommandMessage* message);
    void STC_AllianceFriendCallBackDispatch(CommandMessage* message);
    void STC_AllianceFriendDemobPlayerDispatch(CommandMessage* message);
    void STC_AllianceRemovePlayer(CommandMessage* message);
    void STC_AllianceFriendDispatchReach(CommandMessage* message);
    void STC_AllianceFriendSendDispatch(CommandMessage* message);
    void STC_RemovePlayerBattleRelation(CommandMessage* message);
    void STC_PlayerIntoRoveStatus(CommandMessage* message);
    void STC_ResetPlayerCityStatusBack(CommandMessage* message);
    void STC_ReqGroupBuyResult_Back(CommandMessage* message);
    void STC_SendDayLogin_Back(CommandMessage* message);
};
