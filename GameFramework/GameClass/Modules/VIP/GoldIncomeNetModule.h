// The gold-mine net module (command group 4131): one instance for the process; the farm and city scenes register it
// with the socket manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class GoldIncomeNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static GoldIncomeNetModule* GetsharedInstance();
    static void DestroyInstance();
};
