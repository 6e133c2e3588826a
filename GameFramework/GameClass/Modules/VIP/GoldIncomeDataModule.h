// The gold-mine investment (the hub's GetGoldIncomeDataPointer): the mining periods the server offers (days to
// return rate, ascending; a period sent twice keeps its first rate), the amounts that can be invested (in the
// server's order) and the running investment: whether one runs (the farm map animates its mine then), its period,
// the gold in, the gold collected so far, the days left and whether today's gold was taken. The property store
// base is unused. Deleted through its virtual destructor. Rendering thread only.
#pragma once

#include <map>
#include <vector>

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

class GoldIncomeDataModule : public CSubDataProperty {
public:
    GoldIncomeDataModule() { ClearData(); }
    virtual ~GoldIncomeDataModule() = default;

    // Both option lists emptied, every other field 0 or false.
    void ClearData();

    void AddIncomeType(int days, float rate) { m_rates.emplace(days, rate); }
    const std::map<int, float>& GetIncomeTypeMap() const { return m_rates; }
    void AddGoldInToVec(int amount) { m_amounts.push_back(amount); }
    const std::vector<int>& GetGoldInVec() const { return m_amounts; }
    // The rate of a period; 0 when it is not offered.
    float GetIncomeRateByDayno(int days) const;
    // The amount's position among the allowed amounts; 0 when absent.
    int GetIndexByGoldIn(int amount) const;
    // total = amount × the period's rate, daily = total ÷ days; with days 0 neither is written.
    void GetFinalIncome(int days, int amount, float& total, float& daily) const;

    bool GetInMinIng() const { return m_inMining; }
    void SetInMining(bool mining) { m_inMining = mining; }
    int GetDayNo() const { return m_dayNo; }
    void SetDayNo(int days) { m_dayNo = days; }
    int GetGoldIn() const { return m_goldIn; }
    void SetGoldIn(int gold) { m_goldIn = gold; }
    int GetAlreadyGetGold() const { return m_alreadyGot; }
    void SetAlreadyGetGold(int gold) { m_alreadyGot = gold; }
    int GetLeftDay() const { return m_leftDays; }
    void SetLeftDay(int days) { m_leftDays = days; }
    bool GetTodayIsGeted() const { return m_takenToday; }
    void SetTodayIsGeted(bool taken) { m_takenToday = taken; }
    void SetTodayGold(int gold) { m_todayGold = gold; }

private:
    std::vector<int> m_amounts;
    std::map<int, float> m_rates;
    bool m_inMining = false;
    int m_dayNo = 0;
    int m_goldIn = 0;
    int m_alreadyGot = 0;
    int m_leftDays = 0;
    bool m_takenToday = false;
    int m_todayGold = 0;
};
