// The daily-liveness net module (command group 4129): one instance for the process; the city scene registers it with
// the socket manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class LivenessNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static LivenessNetModule* GetsharedInstance();
    static void DestroyInstance();
};
