// The VIP net module (command group 4121): one instance for the process; the city scene registers it with the socket
// manager. Requests go to the own player id. It fills the model hub's VIP state and reports to the open VIP screen
// (tag 25).
//
// 4121/1: no body. 4121/2: u8 result (1 = success); success: u8 isVip, i32 points, string start, string end,
// i32 gift id, u8 received; failure: u8 error. 4121/3: i32 gift id. 4121/4: u8 result, then i32 gift id or u8
// error. A success answer cut short is applied nowhere.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class VIPNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static VIPNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    // The VIP state, 4121/1 with an empty body (no busy indicator).
    void GetVIPInfo();
    // Claims a gift pack, 4121/3 under the busy indicator.
    void GetVIPGift(int giftId);

private:
    void GetVIPInfoBack(CommandMessage* message);
    void GetVIPGiftBack(CommandMessage* message);
};
