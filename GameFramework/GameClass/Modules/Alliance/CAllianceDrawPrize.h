// One alliance lottery prize row (a row of L_AllianceDrawPrize): its id, its prize items, its probability and
// the alliance level it belongs to.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Alliance/CPrize.h"

class CAllianceDrawPrize {
public:
    CAllianceDrawPrize() = default;
    CAllianceDrawPrize(int id, float probability, int level) : m_id(id), m_probability(probability), m_level(level) {}

    int GetID() const { return m_id; }
    float GetProbability() const { return m_probability; }
    int GetLevel() const { return m_level; }
    const std::vector<CPrize>& GetPrizeList() const { return m_prizes; }
    void AddPrize(const CPrize& prize) { m_prizes.push_back(prize); }

private:
    int m_id = 0;
    std::vector<CPrize> m_prizes;
    float m_probability = 0;
    int m_level = 0;
};
