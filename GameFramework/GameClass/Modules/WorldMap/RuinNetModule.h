// The player-ruin net module (command group 4126): one instance for the process; the world-map scene registers it
// with the socket manager. It asks for the player's ruin status (action 1), withdraws the army from the player's
// ruin (12) and buys one extra attack with item 24126 (15), all with empty bodies, tag 0, the own id as target and
// the busy indicator started. It handles the status (2), the battle-result push (6: prizes, returning troops, the
// battle text and a status block), the troop deployment (11), the withdrawal (13) and the extra attack (16), each
// stopping the indicator first. `isUsingInBag` says whether the extra attack was bought from the backpack.
//
// Each answer is read whole before any of it is applied: one cut short, or with a count that its entries cannot
// fit in the bytes left, changes nothing (no prize, troop, report, stored army or notification) and is logged;
// only the indicator is stopped. Rendering thread only.
#pragma once

#include <string>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class RuinNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4126;
    static constexpr int kExtraAttackItem = 24126;

    // The module, created at the first call.
    static RuinNetModule* GetSharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    void setisusinginbag(bool inBag) { isUsingInBag = inBag; }
    bool getisusinginbag() const { return isUsingInBag; }
    void CTS_RequestPlayerStatus();
    void CTS_PlayerRetreat();
    void CTS_AddAttackTimes();

    // Parses a battle text ("," separated decimal integers: enemyType, enemyID, result, armsShown, for side 0 then
    // 1 and class 0 to 4 the five values reserved, level, count, loss, recover, then relicNum and its id/count
    // pairs) into the stored battle result. An empty text changes nothing; otherwise the record starts at 0,
    // armsShown and relicNum are held to 0 to 5, and reading stops at the last piece.
    void SetBattleReuslt(const std::string& text);
    // Grants one prize: equipment (4) and classes 14 and 15 one at a time, 5005 money, 5303 lord experience, 5322
    // and 5323 prize kinds 8 and 9, anything else goods into storage.
    void AddGoods(int goodsID, int count);

private:
    void STC_RequestPlayerStatusback(CommandMessage* message);
    void STC_PlayBattleResultBack(CommandMessage* message);
    void STC_PlayerDefenceBack(CommandMessage* message);
    void STC_PlayerRetreatBack(CommandMessage* message);
    void STC_AddAttackCount(CommandMessage* message);
    bool isUsingInBag = false;
};
