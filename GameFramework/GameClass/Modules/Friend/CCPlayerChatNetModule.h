// The chat net module (command groups 4107 and 4118): one instance for the process; the city scene registers it with
// the socket manager. It handles no command yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CCPlayerChatNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static CCPlayerChatNetModule* GetsharedInstance();
    static void DestroyInstance();
};
