// The player-ruin net module (command group 4126): one instance for the process; the world-map scene registers it with
// the socket manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class RuinNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static RuinNetModule* GetSharedInstance();
    static void DestroyInstance();
};
