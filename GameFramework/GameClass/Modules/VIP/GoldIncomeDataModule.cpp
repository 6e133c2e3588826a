/*
 * Keeps the mining offers and the state of the running investment, and works out the expected
 * yield of an offer.
 */
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeDataModule.h"

#include <algorithm>

void GoldIncomeDataModule::ClearData() {
    m_amounts.clear();
    m_rates.clear();
    m_inMining = false;
    m_dayNo = 0;
    m_goldIn = 0;
    m_alreadyGot = 0;
    m_leftDays = 0;
    m_takenToday = false;
    m_todayGold = 0;
}

float GoldIncomeDataModule::GetIncomeRateByDayno(int days) const {
    const auto found = m_rates.find(days);
    return found == m_rates.end() ? 0.0f : found->second;
}

int GoldIncomeDataModule::GetIndexByGoldIn(int amount) const {
    const auto found = std::find(m_amounts.begin(), m_amounts.end(), amount);
    // 0 is also the position of the first amount, so the result alone does not tell an absent
    // amount from the first.
    return found == m_amounts.end() ? 0 : static_cast<int>(found - m_amounts.begin());
}

void GoldIncomeDataModule::GetFinalIncome(int days, int amount, float& total, float& daily) const {
    // The outputs stay untouched for 0 days, so callers must initialise them. Otherwise 1000 gold
    // over 10 days at rate 1.5 gives total 1500 and daily 150.
    if (days == 0) return;
    total = static_cast<float>(amount) * GetIncomeRateByDayno(days);
    daily = total / static_cast<float>(days);
}
