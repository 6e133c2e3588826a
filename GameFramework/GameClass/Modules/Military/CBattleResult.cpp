/*
 * Copies one side's report numbers out of flat int arrays into typed entries. The array setters
 * check for null but not for length, so the caller must supply the full number of values. Setters
 * overwrite what was there, except that prize goods accumulate call by call.
 */
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"

void CBattleResult::SetResourceValue(const int* amounts) {
    if (!amounts) return;
    for (int i = 0; i < kEntries; ++i)
        m_resources[i] = amounts[i];
}

void CBattleResult::SetBattleArmyList(const int* values) {
    if (!values) return;
    // Entry 2 takes values 6, 7 and 8 as level, before and lost.
    for (int i = 0; i < kEntries; ++i)
        m_army[i] = BattleArmyEntry{values[3 * i], values[3 * i + 1], values[3 * i + 2]};
}

void CBattleResult::SetWallDefenseList(const int* values) {
    if (!values) return;
    for (int i = 0; i < kEntries; ++i)
        m_wall[i] = WallDefenseEntry{values[2 * i], values[2 * i + 1]};
}

void CBattleResult::SetResAward(int awardExp, int lostCityExp, int winMoney) {
    m_awardExp = awardExp;
    m_lostCityExp = lostCityExp;
    m_winMoney = winMoney;
}

void CBattleResult::SetWallDurability(int begin, int now) {
    m_beginWall = begin;
    m_nowWall = now;
}

void CBattleResult::SetWinGoodID(int type, int goodsId, int count) {
    // A report fills its prize slots whether or not a goods came; id 0 is an empty slot.
    if (goodsId == 0) return;
    m_prizes.push_back(PrizeGoodStruct{type, goodsId, count});
}

const PrizeGoodStruct* CBattleResult::GetPrizeGood(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_prizes.size()) return nullptr;
    // Points into the vector, so a later SetWinGoodID may invalidate it.
    return &m_prizes[static_cast<std::size_t>(index)];
}
