// The VIP net module (command group 4121): one instance for the process; the city scene registers it with the socket
// manager. It handles no answer yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class VIPNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static VIPNetModule* GetsharedInstance();
    static void DestroyInstance();

    // The VIP state, 4121/1 with the own player id as target and an empty body.
    void GetVIPInfo();
};
