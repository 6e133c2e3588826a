/*
 * Collects the events and prizes of a duel in two vectors and hands out entries by checked
 * position. The pointers lead into the vectors, so a later append or clear can leave them
 * dangling.
 */
#include "GameFramework/GameClass/Modules/Military/PKBattleResult.h"

void PKBattleResult::AddNewBattleResult(int object, int number, int attackType, int value) {
    PKBattleRecord record;
    record.mPKNo = number;
    record.mObject = object;
    record.mAttackType = static_cast<short>(attackType);
    record.value = value;
    m_records.push_back(record);
}

const PKBattleRecord* PKBattleResult::GetBattleRecord(int index) const {
    if (index < 0 || index >= GetBattleRecordCount()) return nullptr;
    // Negative positions are turned away before this cast, which would make them huge.
    return &m_records[static_cast<std::size_t>(index)];
}

void PKBattleResult::SetWinGoodID(int type, int goodsId, int count) {
    if (goodsId == 0) return;
    m_prizes.push_back(PrizeGoodStruct{type, goodsId, count});
}

const PrizeGoodStruct* PKBattleResult::GetPrizeGood(int index) const {
    if (index < 0 || index >= GetPrizeGoodCount()) return nullptr;
    return &m_prizes[static_cast<std::size_t>(index)];
}
