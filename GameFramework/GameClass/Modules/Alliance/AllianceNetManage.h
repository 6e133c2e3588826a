// The alliance net module (command group 4108): one instance for the process; the three game scenes register it with
// the socket manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class AllianceNetManage : public NetModuleBase {
public:
    // The module, created at the first call.
    static AllianceNetManage* GetSharedInstance();
    static void DestroyInstance();
};
