// The world-map net module (command group 4113): one instance for the process; the city and world-map scenes register
// it with the socket manager. It sends the random relocation of the city (action 11, empty body, busy indicator on);
// it handles no answer yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class WorldMapNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static WorldMapNetModule* GetSharedInstance();
    static void DestroyInstance();

    void CTS_ReqRandomSetPlayerPos();
};
