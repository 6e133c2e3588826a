/*
 * Keeps challenge reports and progress in two separate objects of one class, each made on first
 * request and living until its own destroy call. Both use the same kind of report list but fill it
 * differently: one path inserts by position and reads by index, the other replaces and reads by
 * level. The floor queries work on whichever object they are called on.
 */
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"

#include <algorithm>

namespace {
ChallengeDataModule* g_tower = nullptr;
ChallengeDataModule* g_skyCity = nullptr;
constexpr int kHighestFloor = 50;

ChallengeDataModule* instanceIn(ChallengeDataModule*& slot) {
    if (!slot) slot = new ChallengeDataModule();
    return slot;
}
// Nulling the slot lets the next getter build a fresh, empty object instead of returning a
// dangling pointer.
void destroyIn(ChallengeDataModule*& slot) {
    delete slot;
    slot = nullptr;
}
} // namespace

ChallengeDataModule* ChallengeDataModule::GetsharedInstance() { return instanceIn(g_tower); }
ChallengeDataModule* ChallengeDataModule::GetPetsharedInstance() { return instanceIn(g_skyCity); }
void ChallengeDataModule::DestroyInstance() { destroyIn(g_tower); }
void ChallengeDataModule::PetDestroyInstance() { destroyIn(g_skyCity); }

void ChallengeDataModule::InsertChallResultData(const CChallengeResultData& report, int position) {
    const int size = static_cast<int>(m_results.size());
    // With 3 reports held, position 9 appends at 3 and -1 inserts at 0.
    const int at = std::clamp(position, 0, size);
    m_results.insert(m_results.begin() + at, report);
}

bool ChallengeDataModule::GetResultDataWithIndex(int index, CChallengeResultData& out) const {
    if (index < 0 || index >= static_cast<int>(m_results.size())) return false;
    out = m_results[static_cast<std::size_t>(index)];
    return true;
}

void ChallengeDataModule::InsertPetChallResultData(const CChallengeResultData& report) {
    const auto same = std::find_if(m_results.begin(), m_results.end(), [&](const CChallengeResultData& held) {
        return held.GetLevel() == report.GetLevel();
    });
    // Erasing comes first because push_back may invalidate the iterator; a replaced level moves to
    // the end.
    if (same != m_results.end()) m_results.erase(same);
    m_results.push_back(report);
}

bool ChallengeDataModule::GetPetResultDataWithLevel(int level, CChallengeResultData& out) const {
    for (const CChallengeResultData& held : m_results) {
        if (held.GetLevel() == static_cast<short>(level)) {
            out = held;
            return true;
        }
    }
    return false;
}

bool ChallengeDataModule::TopFloorWon() const {
    return std::any_of(m_results.begin(), m_results.end(),
                       [this](const CChallengeResultData& r) { return r.GetResult() && r.GetLevel() == m_top; });
}

// A record of 12 gives 13, 50 stays at 50, and zero or less gives 1.
int ChallengeDataModule::getUnLockLevel() const {
    int level = 1;
    if (m_record == 1)
        level = m_current;
    else if (m_record > 1)
        level = m_record + 1;
    return std::min(level, kHighestFloor);
}
