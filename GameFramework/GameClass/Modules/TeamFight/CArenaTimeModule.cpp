/*
 * Keeps time windows by index and turns a given time string into the in-period flag.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CArenaTimeModule.h"

#include "Engine/Log.h"

void CArenaTimeModule::Update() {
    JudgeCurIndex();
}

void CArenaTimeModule::JudgeCurIndex() {}

void CArenaTimeModule::InPeriod(const std::string& now) {
    // An unknown index yields an empty period, and its begin and end are what the time is then
    // compared with.
    const _timePeriod period = GetPeriod(m_curIndex);
    m_inPeriod = InTimePeriod(period.begin, period.end, now);
}

void CArenaTimeModule::AddTimePeriod(const _timePeriod& period) {
    m_periods.emplace(period.index, period);
}

_timePeriod CArenaTimeModule::GetPeriod(int index) const {
    auto found = m_periods.find(index);
    if (found == m_periods.end()) {
        engine::log("GetPeriod not found this period:%d\n", index);
        return _timePeriod();
    }
    return found->second;
}
