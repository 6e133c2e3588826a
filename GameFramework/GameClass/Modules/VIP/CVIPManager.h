// The VIP state by player id (the hub's GetVIPDataManage): the player records and, by player, the gift packs
// received; the manager owns the records and the lists. In practice only the own player's state is held; it is
// emptied by RefreshVIP at once and filled again by the answer (VIPNetModule). Rendering thread only.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/VIP/CVIPGiftRev.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPPlayer.h"
#include "GameFramework/GameClass/Modules/VIP/MapManager.h"

class CVIPManager {
public:
    using GiftList = std::vector<CVIPGiftRev*>;

    CVIPManager() = default;
    ~CVIPManager() { ClearData(); }
    CVIPManager(const CVIPManager&) = delete;
    CVIPManager& operator=(const CVIPManager&) = delete;

    // Deletes every player record, received-gift record and list.
    void ClearData();
    // Forgets the VIP state and asks for it again (VIPNetModule::GetVIPInfo).
    void RefreshVIP();
    // False for no record. A new player's record is kept; a known player's record takes the new values and
    // the given record is deleted. True otherwise.
    bool AddVIPPlayer(CVIPPlayer* record);
    // False for no record; otherwise appended (kept) to the list of its player.
    bool AddVIPGiftList(CVIPGiftRev* record);

    // The player is known and its flag is 1.
    bool IsVIP(unsigned int playerId) const;
    // 0 for an unknown player; otherwise the level of its points in the VIP configuration (the flag not asked).
    int GetVIPLevel(unsigned int playerId) const;
    int VIPPoint(unsigned int playerId) const;
    // Seconds from the server time to the end of the membership (read as local time); negative once it has
    // passed; 0 when not VIP.
    long VIPRestTime(unsigned int playerId) const;
    // VIP, a pack is current for the points and it has not been received.
    bool IsCanGetVIPGift(unsigned int playerId) const;
    // Sends the claim of the current pack when it can be claimed; whether it was sent.
    bool GetVIPGift(unsigned int playerId) const;
    // The player's current pack has that id and the player's received list holds it.
    bool IsGetVIPGift(int giftId, unsigned int playerId) const;

private:
    MapManager<unsigned int, CVIPPlayer*> m_players;
    MapManager<unsigned int, GiftList*> m_received;
};
