// The profile cache of other players and of the player himself (the hub's GetPlayerInfoDataPointer): records
// keyed by player id, owned by the cache. At its least here: records are found, copied in and deleted.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"

class CGamePlayerInfoManage {
public:
    CGamePlayerInfoManage() = default;
    ~CGamePlayerInfoManage() { DeleteAll(); }
    CGamePlayerInfoManage(const CGamePlayerInfoManage&) = delete;
    CGamePlayerInfoManage& operator=(const CGamePlayerInfoManage&) = delete;

    // The cached record (owned by the cache), or null.
    PlayerInfo* GetPlayInfo(int playerId) const;
    // Copies the record in: a cached id is updated in place (pointers held elsewhere stay valid), a new one is
    // added; the texts are cut to their sizes. Nothing for a null record or id 0.
    void AddPlayInfo(const PlayerInfo* from);
    // Sets a profile's world coordinates, making a profile (camp 1) when there is none; nothing for id 0.
    void SetPlayerCoordinate(int playerId, int x, int y);
    void DeleteAll();

private:
    std::map<int, PlayerInfo*> m_players;
};
