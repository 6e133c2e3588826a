// The player-ruin net module (command group 4126): one instance for the process; the world-map scene registers it with
// the socket manager. It buys extra ruin attacks with item 24126 (action 15, no body) and remembers whether that
// item is used from the backpack, and parses ruin battle texts into RuinDataManage (the mailbox keeps ruin battle
// mails as such texts); it handles no answer yet.
#pragma once

#include <string>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class RuinNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static RuinNetModule* GetSharedInstance();
    static void DestroyInstance();

    void setisusinginbag(bool inBag) { m_usingInBag = inBag; }
    bool getisusinginbag() const { return m_usingInBag; }
    void CTS_AddAttackTimes();
    // Reads a battle text (decimal integers joined by ","): enemy type, enemy id, result, arms shown; per side and
    // class the reserved value, level, count, loss and recovery; the relic count and that many (id, count) pairs,
    // at most five. Missing pieces read as 0; an empty text changes nothing.
    void SetBattleReuslt(const std::string& text);

private:
    bool m_usingInBag = false;
};
