// The military net module (command group 4110): one instance for the process; the three game scenes register it with
// the socket manager. Requests carry the own player id as target. Every command offered is logged; answers of
// other groups are ignored, and an answer cut short changes nothing (logged) but still stops the busy indicator.
// Promotion: PromoteArmslevelcount sends 4110/1; its answer 4110/2 pays the costs, moves the recruits into the
// class's troops at home and tells the open barracks screen (tag 2).
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class BarbackNetModule : public NetModuleBase {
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
};
