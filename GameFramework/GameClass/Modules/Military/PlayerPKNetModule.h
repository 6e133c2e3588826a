// The duel net module: the opponent list (group 4120), the duel and its cool-down (actions 64 to 67 of group 4110)
// and the card draw offered after a duel (actions 80 to 82 of group 4104). One instance for the process; the arena
// registers it while it is open, so these commands are handled only then. Requests carry the own player id as
// target. Every command offered is logged; other actions of the shared groups are left to their modules.
//   4120/1 → empty (indicator);             4120/2 ← i16 n, n × (u8 grade, i32 player, i32 wins, i32 losses,
//                                                     i16 level): the duel list replaced in order.
//   4110/64 → i32 opponent, i16 tickets (indicator); 4110/65 ← u8 result; on 1: u8 battle result (1 lost),
//             i32 opponent, i16 honours, i16 exp, i16 n × (u8 type, i32 goods, i16 count), i16 m × (u8 side,
//             u8 event type, i16 value), i32 cool-down.
//   4110/66 → empty (no indicator);          4110/67 ← i32 cool-down.
//   4104/80 ← i16 gold per draw, i16 unused, i16 draws left, i16 n × (i32 goods, i32 value) (pushed).
//   4104/81 → empty (indicator);            4104/82 ← u8 result; on 1: i32 type, i32 goods, i32 count,
//                                                     i32 gold spent, i32 gold per next draw, i16 draws left.
// Every answer is read whole before any of it is applied: a count the bytes left cannot hold, or a field read past
// the end, makes it a cut answer, which is logged and changes nothing (the list, the duel, the offer and the draw
// stay as they were); the busy indicator stops as the whole answer stops it.
// Rendering thread only.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class PlayerPKNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kListCommand = 4120;
    static constexpr unsigned short kDuelCommand = 4110;
    static constexpr unsigned short kCardsCommand = 4104;

    // The module, created at the first call.
    static PlayerPKNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    void CTS_RequestPKList();
    void CTS_SEND_PKBattle_Begin(int opponentId, int tickets);
    void CTS_RequestPKCDTime();
    void CTS_RequestRewardResult();

    void STC_RequestPKListBack(CommandMessage* message);
    void STC_GET_PKBattle_Begin_Back(CommandMessage* message);
    void STC_RequestPKCDTime_Back(CommandMessage* message);
    void STC_BeginRewardsBack(CommandMessage* message);
    void STC_RequestRewardResuleBack(CommandMessage* message);
};
