// The net module of other players' profiles (command group 4114): one instance for the process; the three game scenes
// register it with the socket manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class PlayerInfoModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static PlayerInfoModule* GetsharedInstance();
    static void DestroyInstance();
};
