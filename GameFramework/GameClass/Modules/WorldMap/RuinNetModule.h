// The player-ruin net module (command group 4126): one instance for the process; the world-map scene registers it with
// the socket manager. It buys extra ruin attacks with item 24126 (action 15, no body) and remembers whether that
// item is used from the backpack; it handles no answer yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class RuinNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static RuinNetModule* GetSharedInstance();
    static void DestroyInstance();

    void setisusinginbag(bool inBag) { m_usingInBag = inBag; }
    bool getisusinginbag() const { return m_usingInBag; }
    void CTS_AddAttackTimes();

private:
    bool m_usingInBag = false;
};
