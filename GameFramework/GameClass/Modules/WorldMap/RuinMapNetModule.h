// The net module of the ruins on the world map (command group 4125): one instance for the process; the world-map scene
// registers it with the socket manager. It handles no answer yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class RuinMapNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static RuinMapNetModule* GetSharedInstance();
    static void DestroyInstance();

    // The ruins on the map, 4125/1 with the own player id as target and an empty body.
    void CTS_RequestRuinList();
};
