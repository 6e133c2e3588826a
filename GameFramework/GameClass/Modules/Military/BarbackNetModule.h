// The military net module (command group 4110): one instance for the process; the three game scenes register it with
// the socket manager. It handles no answer yet. Requests carry the own player id as target.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class BarbackNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static BarbackNetModule* GetsharedInstance();
    static void DestroyInstance();

    // 4110/42 with a byte relation kind (0, 1 or 2).
    void CTS_RequestAllBattleRelationList(int kind);
    // 4110/5 with a byte list kind (0 foes, 1 bookmarks).
    void CTS_ReqPlayerList(int kind);
};
