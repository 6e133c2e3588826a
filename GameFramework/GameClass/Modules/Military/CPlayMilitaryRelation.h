// The player's relations with other players (the hub's GetPlayMilitaryRelationPointer): the players he declared war
// on with their 900 s count-downs (begin-battle list), those he is at war with and their 172800 s count-downs
// (battle list), those who declared war on him (passivity list), the bookmarked players (collection list) and the
// foes with a number added up per foe (enemy list). Maps run in ascending player id and the index getters count in
// that order; the relation owns its timers. Update, once a game second in the city, ends declarations in wars and
// ends wars. Rendering thread only.
#pragma once

#include <map>
#include <vector>

class CBattleTimeClass;

class CPlayMilitaryRelation {
public:
    CPlayMilitaryRelation() = default;
    ~CPlayMilitaryRelation();
    CPlayMilitaryRelation(const CPlayMilitaryRelation&) = delete;
    CPlayMilitaryRelation& operator=(const CPlayMilitaryRelation&) = delete;

    // ---- bookmarks ----
    // Appends (a repeat too).
    void AddCollectionPlayer(int playerId) { m_collection.push_back(playerId); }
    int GetCollectionPlayerCount() const { return static_cast<int>(m_collection.size()); }
    // 0 outside the list.
    int GetCollectionPlayID(int index) const { return idAt(m_collection, index); }
    bool checkPlayInCollection(int playerId) const;
    // Removes the first occurrence.
    void DeleteCollection(int playerId) { removeFirst(m_collection, playerId); }
    void ClearCollectionList() { m_collection.clear(); }
    // The bookmarked ids, in list order, whose profile is not cached.
    std::vector<int> GetUninitPlayerInfoCollectPlayer() const;

    // ---- foes ----
    // A new foe takes the number; a known one adds it.
    void AddEnemyPlayer(int playerId, int number);
    int GetEnemyPlayerCount() const { return static_cast<int>(m_enemies.size()); }
    // Both outputs 0, then the foe at the position and its number; false outside the list.
    bool GetEnemyPlayID(int index, int& playerId, int& number) const;
    // True and the number for a foe; false and 0 otherwise.
    bool GetEnemyInfoFromPlayID(int playerId, int& number) const;
    void DeleteEnemyInfo(int playerId) { m_enemies.erase(playerId); }
    void ClearEnemyList() { m_enemies.clear(); }
    // Foe ids in ascending order whose profile is not cached.
    std::vector<int> GetUninitPlayerInfoEnemyPlayer() const;

    // ---- declarations of war ----
    // Takes the timer; a player who has one keeps it and the new one is deleted.
    void InitBeginBattleTimeFromDB(int playerId, CBattleTimeClass* timer) { store(m_beginBattles, playerId, timer); }
    // False when the player has a declaration; otherwise a 900 s timer from the current game time.
    bool AddBeginBattle(int playerId);
    bool CheckPlayInBeginBattle(int playerId) const { return m_beginBattles.count(playerId) != 0; }
    int GetBeginBattleCount() const { return static_cast<int>(m_beginBattles.size()); }
    // The timer at the position and its player; null (the id untouched) outside the list.
    CBattleTimeClass* GetBeginBattleTimeClassFromIndex(int index, int& playerId) const {
        return timerAt(m_beginBattles, index, playerId);
    }
    void DeleteFromBeginBattle(int playerId) { erase(m_beginBattles, playerId); }
    void ClearBeginBattleList() { clear(m_beginBattles); }

    // ---- wars ----
    void InitBattleTimeFromDB(int playerId, CBattleTimeClass* timer) { store(m_battles, playerId, timer); }
    // Nothing when the player has a war; otherwise a 172800 s timer from the current game time.
    void AddBattle(int playerId);
    bool CheckPlayInBattle(int playerId) const { return m_battles.count(playerId) != 0; }
    int GetBattleCount() const { return static_cast<int>(m_battles.size()); }
    CBattleTimeClass* GetBattleTimeClassFromIndex(int index, int& playerId) const {
        return timerAt(m_battles, index, playerId);
    }
    // Null when absent.
    CBattleTimeClass* GetBattleTimeClassFromPlayID(int playerId) const;
    void DeleteFromBattle(int playerId) { erase(m_battles, playerId); }
    void ClearBattleList() { clear(m_battles); }

    // ---- players who declared war on the player ----
    void AddPassivityBattle(int playerId) { m_passivity.push_back(playerId); }
    bool CheckPassivityBattle(int playerId) const;
    void DeletePassivityBattle(int playerId) { removeFirst(m_passivity, playerId); }
    int GetPassivityBattleCount() const { return static_cast<int>(m_passivity.size()); }
    int GetPassivityBattlePlayID(int index) const { return idAt(m_passivity, index); }
    void ClearAllPassivityBattle() { m_passivity.clear(); }

    // The uncached ids of the begin-battle list, then of the battle list (each ascending), then of the passivity
    // list (list order); an id in two lists is given twice.
    std::vector<int> GetBattleNotInitPlayerInfoList() const;
    // Deletes every declaration and war timer.
    void ClearAllData();

    // UpdateBeginBattle, then UpdateBattle.
    void Update();
    // Ticks every declaration; each that ended starts the player's war and goes.
    void UpdateBeginBattle();
    // Ticks every war; each that ended goes.
    void UpdateBattle();

private:
    using Timers = std::map<int, CBattleTimeClass*>;
    static int idAt(const std::vector<int>& ids, int index);
    static void removeFirst(std::vector<int>& ids, int playerId);
    static void store(Timers& timers, int playerId, CBattleTimeClass* timer);
    static CBattleTimeClass* timerAt(const Timers& timers, int index, int& playerId);
    static void erase(Timers& timers, int playerId);
    static void clear(Timers& timers);
    // The ids whose profile the own hub's cache does not hold, appended to `out`.
    template <class Ids> static void appendUncached(const Ids& ids, std::vector<int>& out);

    Timers m_beginBattles;
    Timers m_battles;
    std::vector<int> m_passivity;
    std::vector<int> m_collection;
    std::map<int, int> m_enemies;
};
