// The military net module (command group 4110): one instance for the process; the three game scenes register it with
// the socket manager. Requests carry the own player id as target (45: the other player's) and, but for 5 and 42,
// start the busy indicator. Answers carry the request's action plus one (30 is answered by 32); other groups and
// other actions of 4110 (the general pushes and the duels) are left to their modules. Every command offered is
// logged. Answers fill the troops (CCMilitaryAffairsManager), the marches (CBattleDataManage), the relations
// (CPlayMilitaryRelation), the ratings and the honour list, and tell the open screens found by their tags, or the one
// view delegate a screen set (dropped whenever the module registers with or leaves the socket manager).
// Every answer is read whole before any of it is applied: a count the bytes left cannot hold, or a field read past
// the end, makes it a cut answer, which is logged and changes nothing (no list emptied, no entry kept). The busy
// indicator stops where the answer's handler stops it, cut short or not; a cut player list stops it whatever its
// kind. Rendering thread only.
#pragma once

#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefresh.h"

class BattleInfo;

class BarbackNetModule : public NetModuleBase, public ViewShowRefresh {
public:
    static constexpr unsigned short kCommand = 4110;
    static constexpr int kClasses = 5;

    // The module, created at the first call (remembered army id 0).
    static BarbackNetModule* GetsharedInstance();
    static void DestroyInstance();
    static bool HasInstance();

    void cmdHandle(CommandMessage* message) override;
    // Registering with or leaving the socket manager also drops the view delegate.
    void IntoDealNetCommand() override;
    void LeaveNetCommand() override;

    // The monster army id the expedition window had chosen when it closed.
    void setIntArmyID(int armyId) { m_armyId = armyId; }
    int getIntArmyID() const { return m_armyId; }
    // The march time and the troop counts of the last campaign or support request.
    int GetMarchTime() const { return m_marchTime; }
    const std::vector<int>& GetSentCounts() const { return m_sentCounts; }

    // The march time to a monster as shown and sent: above 600 s a VIP bonus of kind 4 takes 60 s per minute
    // off, never below 0.
    static int MonsterMarchTime(int time);

    // ---- requests ----
    // 1: short class, byte level, int count. A count of 0 shows "士兵个数不能为0" and sends nothing.
    void PromoteArmslevelcount(int armsId, int level, int count);
    // 3: the five garrison counts of classes 5102 to 5106 as ints (missing ones 0).
    void Garrison(const std::vector<int>& counts);
    // 5 (no indicator): byte list kind, 0 foes, 1 bookmarks.
    void CTS_ReqPlayerList(int kind);
    // 7: byte list kind, int player.
    void CTS_DelPlayerFromListPlayerID(int kind, int playerId);
    // 9: int player to bookmark.
    void CTS_StoragePlayer(int playerId);
    // 11: int player.
    void CTS_DeclareWar(int playerId);
    // 13: byte attack type, int target, byte 5, five int counts, int travel time. A march to a monster (type 0)
    // above 600 s loses 60 s per minute of the VIP bonus of kind 4, never below 0. The time sent and the counts
    // are kept for the answer.
    void CTS_Campaign_BPlayerID_Army_LeftTime(int type, int target, const std::vector<int>& counts, int time);
    // 16 and 18: empty.
    void CTS_ReqCampaignList();
    void CTS_ReqBeCampaignList();
    // 21: string begin date, int target.
    void CTS_ReCallCampainer_attackID(const char* beginDate, int target);
    // 26: int alliance id, int ally, byte 5, five of (int count, byte class level, int attack and int defence
    // power of one troop), int travel time. The counts are kept for the answer.
    void CTS_SendDispatch_LeftTime_Army(int allyId, int time, const std::vector<int>& counts);
    // 28: int alliance id, int ally.
    void CTS_CallBackDispatch(int allyId);
    // 30: int alliance id, int ally whose army is sent away.
    void CTS_RemoveFriendDispatch(int allyPlayerId);
    // 35: empty.
    void CTS_RequestAllyDispatchInfo();
    // 42 (no indicator): byte relation kind (0, 1 or 2).
    void CTS_RequestAllBattleRelationList(int kind);
    // 45: target the other player; body the own id.
    void CTS_RequestPlayAttack(int playerId);
    // 54: short honour id.
    void CTS_RechargeEquipment(int honourId);
    // 60 and 68: empty.
    void CTS_RequestMonsterRatingList();
    void CTS_ReqHonorList();

    // ---- answers ----
    // 2: costs paid, the count joins the class at home and leaves the recruits (5101), barracks told, sound.
    void PromoteArmsBack(CommandMessage* message);
    // 4: the five wall counts set; the wall screen told.
    void GarrisonBack(CommandMessage* message);
    // 6: one list replaced by kind (0 foes, 2 declarations, 3 wars, other bookmarks).
    void STC_ReqPlayerListBack(CommandMessage* message);
    // 8: a foe (kind 0) or bookmark (kind 1) removed.
    void STC_DelPlayerFromListBack(CommandMessage* message);
    // 10: the bookmark appended, or the reason shown.
    void STC_StoragePlayerBack(CommandMessage* message);
    // 12: the declaration's count-down started.
    void STC_DeclareWarBack(CommandMessage* message);
    // 14: the march set out with the kept counts; an action point spent.
    void STC_CampaignBack(CommandMessage* message);
    // 17 and 19: the own and the passive march lists replaced.
    void STC_ReqCampaignListBack(CommandMessage* message);
    void STC_ReqBeCampaignListBack(CommandMessage* message);
    // 22: the own march turned back.
    void STC_ReCallCampaignerBack(CommandMessage* message);
    // 27: the support march set out with the kept counts.
    void STC_SenderDispatchBack(CommandMessage* message);
    // 29: the support march turned back.
    void STC_CallBackDispatchBack(CommandMessage* message);
    // 32: the ally's army removed from the ally list.
    void STC_RemoveFriendDispatchBack(CommandMessage* message);
    // 36: the ally list rebuilt (at most five class pairs kept per army).
    void STC_AllyDispatchInfoBack(CommandMessage* message);
    // 43: the declarations (kinds 0, 2), the wars (all) and the players at war with the player (kinds 1, 2).
    void STC_RequestAllBattleRelationList(CommandMessage* message);
    // 46: the army detail popup filled.
    void STC_RequestPlayAttackBack(CommandMessage* message);
    // 55: the honour equipment bought.
    void STC_RechargeEquipmentBack(CommandMessage* message);
    // 61: the ratings merged, then "REQUEST_RATINGLIST_SUCCESS_REFRESHVIEW" posted.
    void STC_RequestMonsterRatingListBack(CommandMessage* message);
    // 69: the honour list replaced.
    void STC_ReqHonorListBack(CommandMessage* message);

private:
    // Takes the kept counts off the home troops, trims the garrison to what stays home, and gives them to the
    // march (five entries).
    void sendTroopsOff(BattleInfo* march);
    void refreshDelegate();
    // Keeps the five counts of a campaign or support request (missing ones 0).
    void keepCounts(const std::vector<int>& counts);

    int m_marchTime = 0;
    std::vector<int> m_sentCounts;
    int m_armyId = 0;
};
