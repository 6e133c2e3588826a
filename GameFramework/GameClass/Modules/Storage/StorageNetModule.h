// The storage net module (command group 4112): one instance for the process; the city and world-map scenes register it
// with the socket manager. Requests carry the own player id as target.
//   4112/16 → i16 goods id, i32 count: discard goods.
//   4112/24 → string: the new sell lock (busy indicator on); 25 ← u8 result; 1: string, the lock now held. The
//             answer stops the busy indicator and alerts "安全锁设置成功!" after storing the lock, or "修改密码失败"
//             for any other result and for a success cut short (nothing stored then). The lock is never logged.
//   4112/36 → empty: the list of goods that can be bought; its answer opens the shop.
#pragma once

#include <string>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class StorageNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4112;

    // The module, created at the first call.
    static StorageNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    void CTS_DiscardProGood(int goodsId, int count);
    void CTS_SetSellPassw(const std::string& password);
    void STC_SetSellPasswBack(CommandMessage* message);
    void CTS_RequestCanBuyList();
};
