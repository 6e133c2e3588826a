// The group buys' net module (command group 4116, actions 3 to 6; the result request 1 and its answer 2 belong to
// the general module). One instance for the process, registered by the special-offers window each time it builds
// its view and left only when every module is dropped at a scene switch. Requests carry the own player id as
// target and start the busy indicator; both answers stop it whatever they hold.
//   3 → empty; 4 ← u8 result (1 a list follows), u8 n, n × {i16 offer, i32 goods, u8 kind, u8 spare, i32 price,
//       i32 list price, i32 target, i32 limit, string spare, string end "%Y-%m-%d %H:%M:%S", i32 own count, i32
//       count, i32 spare}: the offers are replaced (kind 0 the group buy, 1 the discount, others dropped) with
//       their seconds left by the device clock; an own count makes the player's record of that kind.
//   5 → i16 offer id; 6 ← u8 result; 1: u8 kind (1 discount), u8 money type, i32 amount, for kind 1 also i16 goods
//       id and i16 a second number; 0: u8 code: 3 "个数达到限制", 4 "时间已到", 2
//       "团购（人数未达最小要求）打折，人数已满".
// The open special-offers window (tag 29) is told of both answers. A success cut short is logged and not applied.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CCGroupBuyManage;

class GroupBuyNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4116;

    // The module, created at the first call.
    static GroupBuyNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    void CTS_ReqTodayGroupBuyMes();
    void CTS_ReqGroupBuy(int offerId);
    void STC_ReqTodayGroupBuyMes_Back(CommandMessage* message);
    void STC_ReqGroupBuy_Back(CommandMessage* message);

private:
    // The hub's group buys, looked up at each use since the hub may rebuild its models.
    static CCGroupBuyManage* model();
};
