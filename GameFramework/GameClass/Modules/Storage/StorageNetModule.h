// The storage net module (command group 4112): one instance for the process; the city and world-map scenes register it
// with the socket manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class StorageNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static StorageNetModule* GetsharedInstance();
    static void DestroyInstance();
};
