/*
 * Weighs the deployed troops by the attack and defence power that the military manager reports for
 * their arms class. CalculateFightPower stores its result in GeneralDataManage as well as
 * returning it, and SetDeployArmy does not call it, so a new deployment counts only after the next
 * calculation.
 */
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"

#include <algorithm>
#include <climits>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"

namespace {
TeamFightDataModule* g_data = nullptr;
constexpr int kFirstClass = 5102;
constexpr int kRows = 5;
constexpr long long kPowerUnit = 25000;
} // namespace

TeamFightDataModule* TeamFightDataModule::GetsharedInstance() {
    if (!g_data) g_data = new TeamFightDataModule();
    return g_data;
}

void TeamFightDataModule::DestroyInstance() {
    delete g_data;
    g_data = nullptr;
}

void TeamFightDataModule::AddTeamFightPointReward(int id, int goodsID, int count, int price) {
    // emplace leaves an existing id as it is, so a changed price gets in only after
    // ClearRewardMap.
    m_rewards.emplace(id, PointReward(goodsID, count, price));
}

int TeamFightDataModule::CalculateFightPower() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CCMilitaryAffairsManager* troops = hub->GetMilitaryDataPointer();
    // Sums in 64 bits, saturating: a count and a power near the int range each would overflow 32.
    long long sum = 0;
    // Without a military manager the sum stays 0, and 0 is still stored as the fight power.
    if (troops) {
        for (const Single& entry : m_deployed) {
            if (entry.id < 0 || entry.id >= kRows) continue;
            const int armsClass = kFirstClass + entry.id;
            const long long power = static_cast<long long>(troops->AllPowerTogether(PowerType_Attack, armsClass)) +
                                    troops->AllPowerTogether(PowerType_Defence, armsClass);
            long long product = 0;
            if (__builtin_mul_overflow(power, static_cast<long long>(entry.count), &product))
                product = (power < 0) != (entry.count < 0) ? LLONG_MIN : LLONG_MAX;
            // The sum can pass only the end that the product pushes it towards, so the product's
            // sign picks the limit.
            if (__builtin_add_overflow(sum, product, &sum)) sum = product > 0 ? LLONG_MAX : LLONG_MIN;
        }
    }
    // A sum of 60000 gives 2 and one of 24999 gives 0; the clamp comes before the cast to int.
    const long long power = std::clamp<long long>(sum / kPowerUnit, INT_MIN, INT_MAX);
    hub->SetFightPower(static_cast<int>(power));
    return static_cast<int>(power);
}
