// The VIP state by player id (the hub's GetVIPDataManage). At its least here: the player records (owned)
// and the two questions the hub's VIP bonus asks.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/VIP/CVIPPlayer.h"

class CVIPManager {
public:
    CVIPManager() = default;
    ~CVIPManager() { ClearData(); }
    CVIPManager(const CVIPManager&) = delete;
    CVIPManager& operator=(const CVIPManager&) = delete;

    void ClearData();
    // Forgets the VIP records and asks for them again (VIPNetModule::GetVIPInfo).
    void RefreshVIP();
    // False for no record. A new player's record is kept; a known player's record takes the new values and
    // the given record is deleted. True otherwise.
    bool AddVIPPlayer(CVIPPlayer* record);
    // The player is known and its flag is 1.
    bool IsVIP(unsigned int playerId) const;
    // 0 for an unknown player; otherwise the level of its points in the VIP configuration.
    int GetVIPLevel(unsigned int playerId) const;
    int VIPPoint(unsigned int playerId) const;

private:
    std::map<unsigned int, CVIPPlayer*> m_players;
};
