// The last duel: its result (1 lost, any other value won), the opponent, the honour and experience gained, the event
// records in order and the prize goods. Records are replaced at every duel; prizes are only appended.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameClass/Modules/Military/PKBattleRecord.h"

class PKBattleResult {
public:
    PKBattleResult() = default;
    virtual ~PKBattleResult() = default;

    int GetBattleResult() const { return m_result; }
    void SetBattleResult(int result) { m_result = result; }
    int GetHonors() const { return m_honours; }
    void SetHonors(int honours) { m_honours = honours; }
    int GetExps() const { return m_exps; }
    void SetExps(int exps) { m_exps = exps; }
    int GetTargetPlayer() const { return m_target; }
    void SetTargetPlayer(int playerId) { m_target = playerId; }

    void AddNewBattleResult(int object, int number, int attackType, int value);
    int GetBattleRecordCount() const { return static_cast<int>(m_records.size()); }
    // The record at the position; null outside the list.
    const PKBattleRecord* GetBattleRecord(int index) const;
    void ClearBattleRecord() { m_records.clear(); }

    // Appends a prize entry; goods id 0 appends nothing.
    void SetWinGoodID(int type, int goodsId, int count);
    int GetPrizeGoodCount() const { return static_cast<int>(m_prizes.size()); }
    // The entry at the position; null outside the list.
    const PrizeGoodStruct* GetPrizeGood(int index) const;
    void ClearPrizeGood() { m_prizes.clear(); }

private:
    int m_result = 0;
    int m_honours = 0;
    int m_exps = 0;
    int m_target = 0;
    std::vector<PKBattleRecord> m_records;
    std::vector<PrizeGoodStruct> m_prizes;
};
