// The farm's net module (command group 4103): one instance for the process; the farm scene registers it with the socket
// manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class FarmNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static FarmNetModule* GetsharedInstance();
    static void DestroyInstance();
};
