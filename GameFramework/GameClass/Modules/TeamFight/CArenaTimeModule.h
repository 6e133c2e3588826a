// The daily time windows of an arena, by index, and whether the time last fed in lies in the current window.
// The current index does not advance by itself.
#pragma once

#include <map>
#include <string>

#include "GameFramework/GameClass/Modules/TeamFight/TeamFightHelpers.h"

class CArenaTimeModule {
public:
    CArenaTimeModule() = default;
    CArenaTimeModule(const CArenaTimeModule&) = default;
    CArenaTimeModule& operator=(const CArenaTimeModule&) = default;
    virtual ~CArenaTimeModule() = default;

    void Update();
    // The in-period flag becomes whether `now` ("%Y-%m-%d %H:%M:%S") lies in the current window.
    void InPeriod(const std::string& now);
    bool GetInPeriod() const { return m_inPeriod; }
    int GetCurIndex() const { return m_curIndex; }

    // Files the period under its index unless the index is taken.
    void AddTimePeriod(const _timePeriod& period);
    void SetTimePeriod(const std::map<int, _timePeriod>& periods) { m_periods = periods; }
    // A copy of the period, or an empty one (logged).
    _timePeriod GetPeriod(int index) const;

private:
    void JudgeCurIndex();

    std::map<int, _timePeriod> m_periods;
    int m_curIndex = 0;
    bool m_inPeriod = false;
};
