// The player's marches and the allied armies stationed in his city (the hub's GetBattleDataManagePointer). So far
// the ally list: BattleInfo records owned by the list, in the order the server sent them; a record handed out
// stays valid until the list is emptied (ClearAllyBattle, which the next ally answer runs) or the record is removed.
#pragma once

#include <vector>

class BattleInfo;

class CBattleDataManage {
public:
    CBattleDataManage() = default;
    ~CBattleDataManage();
    CBattleDataManage(const CBattleDataManage&) = delete;
    CBattleDataManage& operator=(const CBattleDataManage&) = delete;

    // Once a game second (the military feature fills it in).
    void Update() {}

    int GetAllyBattleCount() const { return static_cast<int>(m_allies.size()); }
    // The army at the index; null for an index outside the list.
    BattleInfo* GetAllyBattleInfo(int index) const;
    // The first army of the player; null when he has none in the list.
    BattleInfo* GetAllyBattleInfoByPlayer(int playerId) const;
    // Takes the record (nothing for null).
    void AddAllyBattleInfo(BattleInfo* army);
    // Deletes and removes the first army of the player; false when he has none.
    bool RemoveAllyBattleInfo(int playerId);
    // Deletes every army of the list.
    void ClearAllyBattle();

private:
    std::vector<BattleInfo*> m_allies;
};
