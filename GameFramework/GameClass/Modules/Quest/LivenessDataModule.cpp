// Daily liveness.
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"

// The current liveness goes together with both maps, so no gift is ever measured against points
// from an earlier snapshot.
void LivenessDataModule::ClearData() {
    m_curLiveness = 0;
    m_gifts.clear();
    m_tasks.clear();
}

void LivenessDataModule::SetLivenessGiftIsGeted(int id) {
    auto found = m_gifts.find(id);
    if (found != m_gifts.end()) found->second.IsGeted = true;
}

// The -1 keeps an absent gift apart from a gift whose threshold is 0.
int LivenessDataModule::GetNeedLivenessByGiftID(int id) const {
    auto found = m_gifts.find(id);
    return found == m_gifts.end() ? -1 : found->second.NeedLiveness;
}

bool LivenessDataModule::GetGiftIsCanGetByGiftID(int id, int& reason) const {
    auto found = m_gifts.find(id);
    if (found == m_gifts.end()) {
        reason = 1;
        return false;
    }
    if (found->second.IsGeted) {
        reason = 2;
        return false;
    }
    // Reaching the threshold exactly is enough: with a need of 50, a liveness of 50 passes and 49
    // gives reason 3.
    if (m_curLiveness < found->second.NeedLiveness) {
        reason = 3;
        return false;
    }
    return true;
}

void LivenessDataModule::GetLivenessGiftAwardByGiftID(int id, std::vector<LivenessAward>& out) const {
    auto found = m_gifts.find(id);
    if (found != m_gifts.end()) out = found->second.Awards;
}

int LivenessDataModule::GetMaxLiveness() const {
    // Points are 16-bit on the wire, so the sum of any number of tasks a message can hold fits a long long.
    long long sum = 0;
    // Tasks count whether complete or not, so this is the most the day can yield: tasks worth 10,
    // 20 and 30 give 60 even when none is done.
    for (const auto& [id, task] : m_tasks) sum += task.Liveness;
    // Clamping before the cast keeps the narrowing to int within range.
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

bool LivenessDataModule::GetTotalTaskIsComplete() const {
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    // With no city store the answer is false, the same as for a day not yet finished.
    return city && IntegerPart(city->GetPlayerProperty(5231)) == 1;
}
