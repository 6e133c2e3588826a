// One side's result of a battle report: the attacker (InitiativeAttack), or the defender or one of its allies
// (InitiativeDefend). Resources are the amounts of properties 5001 to 5005 taken from the defender; the army list
// has one entry per arms class 5102 to 5106, the wall list one per wall defence 5108 to 5112. Result flag 0: the
// side won. The record owns its prize goods. Rendering thread only.
#pragma once

#include <vector>

enum InitiativeType : int {
    InitiativeAttack = 0,
    InitiativeDefend = 1,
};

struct BattleArmyEntry {
    int level = 0;
    int before = 0;
    int lost = 0;
};

struct WallDefenseEntry {
    int first = 0; // kept as received; nothing reads it
    int lost = 0;
};

struct PrizeGoodStruct {
    int type = 0;
    int goodsId = 0;
    int count = 0;
};

class CBattleResult {
public:
    static constexpr int kEntries = 5;

    // Every number, entry and flag 0, no prize goods.
    CBattleResult(int playerId, InitiativeType type) : m_playerId(playerId), m_initiative(type) { ++s_live; }
    CBattleResult(const CBattleResult& other) : CBattleResult(other.m_playerId, other.m_initiative) { *this = other; }
    CBattleResult& operator=(const CBattleResult&) = default;
    ~CBattleResult() { --s_live; }
    // The records alive now (the owners of reports are checked with it).
    static int liveCount() { return s_live; }

    const int* GetResourceValue() const { return m_resources; }
    // Five amounts (nothing for null).
    void SetResourceValue(const int* amounts);
    const BattleArmyEntry* GetArmyList() const { return m_army; }
    // Fifteen values: five entries of level, troops before, troops lost (nothing for null).
    void SetBattleArmyList(const int* values);
    const WallDefenseEntry* GetWallDefenseList() const { return m_wall; }
    // Ten values: five entries of the first value and the number lost (nothing for null).
    void SetWallDefenseList(const int* values);

    int GetPlayerID() const { return m_playerId; }
    int GetResultFlag() const { return m_resultFlag; }
    void SetResultFlag(int flag) { m_resultFlag = flag; }
    InitiativeType GetInitialtiveType() const { return m_initiative; }

    int GetAwardExp() const { return m_awardExp; }
    int GetLossCityExp() const { return m_lostCityExp; }
    int GetWinMoney() const { return m_winMoney; }
    void SetResAward(int awardExp, int lostCityExp, int winMoney);
    void SetWinMoney(int money) { m_winMoney = money; }

    int GetBeginWallDurability() const { return m_beginWall; }
    int GetNowWallDurability() const { return m_nowWall; }
    void SetWallDurability(int begin, int now);

    // Appends a prize entry; goods id 0 (an empty prize slot) appends nothing.
    void SetWinGoodID(int type, int goodsId, int count);
    int GetPrizeGoodCount() const { return static_cast<int>(m_prizes.size()); }
    // The entry at the position; null outside the list.
    const PrizeGoodStruct* GetPrizeGood(int index) const;

    int GetRating() const { return m_rating; }
    void SetRating(int rating) { m_rating = rating; }

private:
    int m_resources[kEntries] = {};
    BattleArmyEntry m_army[kEntries];
    WallDefenseEntry m_wall[kEntries];
    int m_playerId;
    int m_resultFlag = 0;
    InitiativeType m_initiative;
    int m_awardExp = 0;
    int m_lostCityExp = 0;
    int m_winMoney = 0;
    int m_beginWall = 0;
    int m_nowWall = 0;
    std::vector<PrizeGoodStruct> m_prizes;
    int m_rating = 0;
    static inline int s_live = 0;
};
