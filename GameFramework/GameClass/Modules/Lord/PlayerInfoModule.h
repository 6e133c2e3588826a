// The net module of other players' profiles (command group 4114): one instance for the process; the three game scenes
// register it with the socket manager. It sends the players-info request and the creation of the player's
// character; it handles no answer yet.
#pragma once

#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class PlayerInfoModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static PlayerInfoModule* GetsharedInstance();
    static void DestroyInstance();

    // Players info (action 20): the count, then each id (logged "playersID[i] = %d"); the player's own id as
    // target. The busy indicator is the caller's.
    void CTS_PlayersInfo(const std::vector<int>& ids);
    // Creates the player's character (action 3): the player's own id as target, body the name (string), the
    // talent (byte) and the head picture (byte). Logs the name. The busy indicator is the caller's.
    void CTS_CreatePlayer(const std::string& name, int talent, int head);
};
