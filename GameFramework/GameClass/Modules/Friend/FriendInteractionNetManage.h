// The net module of action-point gifts (command group 4102, actions 49 to 58): one instance for the process; the city
// scene registers it with the socket manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class FriendInteractionNetManage : public NetModuleBase {
public:
    // The module, created at the first call.
    static FriendInteractionNetManage* GetsharedInstance();
    static void DestroyInstance();
};
