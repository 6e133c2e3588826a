// The lord's net module (command group 4115): one instance for the process, registered with the socket manager only
// while the lord screen exists (it calls IntoDealNetCommand when built and LeaveNetCommand when destroyed), so answers
// count only in that time. Requests carry the own player id as target and start the busy indicator; each answer
// handler stops it. Answers begin with a u8 result, 1 for success.
//   1 → u8 slot: take the piece off; 2 ← u8 slot: the piece goes back to storage.
//   3 → u8 slot, i32 equipment id, u8 level, u8 n, n × {u8 gem position, i16 gem id} in ascending position: put a
//       storage piece on; 4 ← the same: a fresh piece from the answer takes the slot and the equal storage piece goes.
//   5 → i16 assigned-point property (5316 to 5319), i16 points; 6 ← the same: the points the answer names are
//       assigned.
// Success refreshes the lord screen (tag 13) when it is open; failures show "移除君主身上的装备失败",
// "给君主添加装备失败" or "君主属性点分配失败". A success cut short is logged and not applied. Other groups and
// actions are ignored.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefresh.h"

class CEquipInfo;

class LordDataNetModule : public NetModuleBase, public ViewShowRefresh {
public:
    static constexpr unsigned short kCommand = 4115;

    // The module, created at the first call.
    static LordDataNetModule* GetsharedInstance();
    static void DestroyInstance();

    // Both clear the view delegate first.
    void IntoDealNetCommand() override;
    void LeaveNetCommand() override;
    void cmdHandle(CommandMessage* message) override;

    void CTS_RemoveEquip(int slot);
    void CTS_AddEquip(int slot, const CEquipInfo* equipment);
    void CTS_AssignProCount(int assigned, int count);

    void STC_RemoveEquipBack(CommandMessage* message);
    void STC_AddEquipBack(CommandMessage* message);
    void STC_AssginPropBack(CommandMessage* message);
};
