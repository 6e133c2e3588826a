// The golden-egg net module (command group 4130): one instance for the process; the city scene registers it with the
// socket manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class RechargeLotteryNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static RechargeLotteryNetModule* GetsharedInstance();
    static void DestroyInstance();
};
