// The relics and saints net module (command group 4124): one instance for the process; the world-map scene registers it
// with the socket manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class SaintNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static SaintNetModule* GetSharedInstance();
    static void DestroyInstance();
};
