// The recharge net module (command group 4119): one instance for the process; the scene-data bootstrap registers it
// once the city's state has arrived with the socket manager. It handles no answer yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class MoremoneyNetManage : public NetModuleBase {
public:
    // The module, created at the first call.
    static MoremoneyNetManage* GetsharedInstance();
    static void DestroyInstance();

    // The normal recharge list, 4119/1 with the own player id as target and an empty body.
    void GetRechargeInfoList();
};
