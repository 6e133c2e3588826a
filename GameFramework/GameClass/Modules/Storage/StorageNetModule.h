// The storage net module (command group 4112): one instance for the process; the city and world-map scenes register it
// with the socket manager. It handles no command yet; it sends the buy-list request.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class StorageNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static StorageNetModule* GetsharedInstance();
    static void DestroyInstance();

    // Asks for the list of goods that can be bought (4112/36, empty body); its answer opens the shop.
    void CTS_RequestCanBuyList();
};
