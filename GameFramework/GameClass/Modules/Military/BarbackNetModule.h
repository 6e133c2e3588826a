// The military net module (command group 4110): one instance for the process; the three game scenes register it with
// the socket manager. Requests carry the own player id as target. Every command offered is logged; answers of
// other groups are ignored, and an answer cut short changes nothing (logged) but still stops the busy indicator.
// Promotion: PromoteArmslevelcount sends 4110/1; its answer 4110/2 pays the costs, moves the recruits into the
// class's troops at home and tells the open barracks screen (tag 2).
// Wall garrison: Garrison sends 4110/3; its answer 4110/4 sets the troops on the wall and tells the open city wall
// screen (tag 7). Allied armies: CTS_RequestAllyDispatchInfo sends 4110/35, whose answer 4110/36 rebuilds the ally
// list of CBattleDataManage; CTS_RemoveFriendDispatch sends 4110/30, whose answer 4110/32 removes that ally's army;
// both answers then refresh the open expedition (tag 8) and wall garrison (tag 27) screens. As a ViewShowRefresh the
// module keeps one screen's view delegate, dropped whenever the module registers with or leaves the socket manager.
#pragma once

#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefresh.h"

class BarbackNetModule : public NetModuleBase, public ViewShowRefresh {
public:
    static constexpr unsigned short kCommand = 4110;

    // The module, created at the first call.
    static BarbackNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    // 4110/42 with a byte relation kind (0, 1 or 2).
    void CTS_RequestAllBattleRelationList(int kind);
    // 4110/5 with a byte list kind (0 foes, 1 bookmarks).
    void CTS_ReqPlayerList(int kind);

    // Trains `count` recruits into troops of an arms class at its class level: 4110/1 with a short arms id, a byte
    // level and an int count, behind the busy indicator. A count of 0 shows the alert "士兵个数不能为0" and sends
    // nothing.
    void PromoteArmslevelcount(int armsId, int level, int count);
    // 4110/2: a result byte; on 1 an int food cost, an int silver cost, a short arms id and an int count. The
    // costs are paid (CCMilitaryAffairsManager::ComsumeStuff), the count joins the class at home
    // (AddArmsPower, held to the troop cap) and leaves the recruits (city property 5101, never below 0), the open
    // barracks screen runs STC_PromoteArmsSuccess and "Sound_Android/train.ogg" plays. Another result logs and
    // shows "士兵进阶失败".
    void PromoteArmsBack(CommandMessage* message);

    // Registering with or leaving the socket manager also drops the view delegate.
    void IntoDealNetCommand() override;
    void LeaveNetCommand() override;

    // The wall garrison: 4110/3 with each count as an int, in list order (five, class order 5102 to 5106), behind
    // the busy indicator.
    void Garrison(const std::vector<int>& counts);
    // 4110/4: a result byte; on 1 five int counts that become the wall's troops of classes 5102 to 5106 (set), and
    // the open city wall screen runs STC_GarrisonSuccess; another result logs, shows "驻军失败" and the open wall
    // screen runs refreshGarrTable.
    void GarrisonBack(CommandMessage* message);
    // 4110/35 with an empty body, behind the busy indicator.
    void CTS_RequestAllyDispatchInfo();
    // 4110/36: the ally list is emptied, then a byte n and n armies of: int player id, byte state, string begin
    // date, int seconds left, byte k and k pairs of an int count and a byte level in class order (the first five
    // kept). An answer cut short keeps the armies read whole before the cut (logged).
    void STC_AllyDispatchInfoBack(CommandMessage* message);
    // 4110/30 with two ints: the own alliance id as the alliance cache holds it (0 when it holds none) and the
    // allied player's id; behind the busy indicator.
    void CTS_RemoveFriendDispatch(int allyPlayerId);
    // 4110/32: an int player id whose first army leaves the ally list.
    void STC_RemoveFriendDispatchBack(CommandMessage* message);
};
