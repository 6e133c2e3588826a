// The player's marches (the hub's GetBattleDataManagePointer): three ordered lists of BattleInfo records, each
// owning its records: the own marches of every attack type, other players' marches against the player (passive
// list) and the allies' support armies in his city (ally dispatch list). A record handed out stays valid until it
// is removed or its list is emptied. Every index-based getter gives null outside the list. Update advances the own
// and the ally lists once a game second; the passive list stays as received. Rendering thread only.
#pragma once

#include <vector>

class BattleInfo;

class CBattleDataManage {
public:
    CBattleDataManage() = default;
    ~CBattleDataManage();
    CBattleDataManage(const CBattleDataManage&) = delete;
    CBattleDataManage& operator=(const CBattleDataManage&) = delete;

    // Own list: every march updated in order; a support march then at home is deleted (the pass goes on with the
    // next). Ally list: every army updated; one then returning has left the city and is deleted.
    void Update();

    // ---- own marches ----
    // Takes the record (nothing for null).
    void AddNewBattleFromDB(BattleInfo* march);
    int GetBattleCount() const { return static_cast<int>(m_own.size()); }
    BattleInfo* GetBattleInfo(int index) const { return at(m_own, index); }
    void ClearBattleList() { clear(m_own); }
    // The first march named so: state 2 and a left time of twice the time it has been out.
    void RecallCaipaigner(int otherId, const char* beginText);
    // The first march named so returns from its arrival moment: SetBeginTime(2, begin + left time).
    void SetBattleBack(int otherId, const char* beginText);
    // Deletes the first march that is a support march to the id or is named so; at most one.
    void DeleteBattle(int otherId, const char* beginText);
    // The first support march to the ally; null when none.
    BattleInfo* GetAllySupportBattle(int allyId) const;
    // The other ids of all own marches, in list order, duplicates kept.
    std::vector<int> GetBattleNotInitPlayerInfoList() const { return ids(m_own); }

    // ---- marches against the player ----
    void AddNewPassiveBattleFromDB(BattleInfo* march);
    int GetPassiveBattleCount() const { return static_cast<int>(m_passive.size()); }
    BattleInfo* GetGetPassiveBattleInfo(int index) const { return at(m_passive, index); }
    void ClearPassiveList() { clear(m_passive); }
    // Deletes the first march named so.
    void DeletePassiveBattle(int otherId, const char* beginText);
    std::vector<int> GetPassiveBattleNotInitPlayerInfoList() const { return ids(m_passive); }

    // ---- allies' support armies ----
    void AddAllyDispatchFromDB(BattleInfo* army);
    int GetAllyBattleCount() const { return static_cast<int>(m_allies.size()); }
    BattleInfo* GetAllyBattleInfo(int index) const { return at(m_allies, index); }
    // The first army of the ally; null when he has none in the list.
    BattleInfo* GetAllyBattleInfoByPlayer(int allyId) const;
    void ClearAllyDispatchList() { clear(m_allies); }
    // Deletes the first army of the ally; false when he has none.
    bool RemoveAllyDispatch(int allyId);
    // The first army of the ally: SetBeginTime(state, the parsed text); an unreadable text changes nothing.
    void SetAllyGarrison(int allyId, const char* beginText, int state);
    // The first army of the ally takes the five counts.
    void SetAllyGarrisonArmyCount(int allyId, const int* counts);

    // Empties the three lists.
    void DeleteAllInfo();

private:
    using List = std::vector<BattleInfo*>;
    static BattleInfo* at(const List& list, int index);
    static void clear(List& list);
    static std::vector<int> ids(const List& list);
    static BattleInfo* named(const List& list, int otherId, const char* beginText);

    List m_own;
    List m_passive;
    List m_allies;
};
