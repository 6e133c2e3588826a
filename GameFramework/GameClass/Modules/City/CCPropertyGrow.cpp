// Growth of the city between two city snapshots.
#include "GameFramework/GameClass/Modules/City/CCPropertyGrow.h"

#include <cmath>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"

namespace {

// A full pass adds 120/3600, one thirtieth, of an hourly rate. With 100 idle inhabitants the
// silver gain is 1.5 * 100 / 30 = 5 before the bonuses.
const double kPassSeconds = 120;
const double kSilverPerIdle = 1.5; // silver per idle inhabitant and hour
const double kGrowthFactor = 1.2;  // on population and recruit growth
// 720 steps make one action point, which at one step every 6 s takes 72 minutes.
const double kActionStep = 1.0 / 720;

} // namespace

CCPropertyGrow::CCPropertyGrow()
    : m_sceneData(GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer()),
      m_lordData(GeneralDataManage::GetIntance()->GetLordDataManagePointer()), m_fullPass(0) {
    // m_fullPass is still 0 here and multiplies each gain, so the same code can serve as a pass
    // that only applies the limits.
    PropertyByTimeUpdate();
}

void CCPropertyGrow::Update() {
    const CCDate now;
    // The mark moves to now and not on by 120 s, so time beyond the threshold is dropped, not
    // carried into the next pass.
    if ((now - m_lastGrowTime).time() > 120) {
        m_lastGrowTime = now;
        PropertyByTimeUpdate();
    }
    if ((now - m_lastActiveTime).time() > 5) {
        m_lastActiveTime = now;
        ActiveUpdate();
    }
}

void CCPropertyGrow::PropertyByTimeUpdate() {
    CCPlayerSceneData* city = m_sceneData;
    if (!city) return;
    // Returning here also leaves m_fullPass as it is, so after a banishment at construction the
    // first pass that gets through grants nothing.
    if (std::trunc(city->GetPlayerProperty(5020)) == 3) return;
    const double f = m_fullPass;
    int vipSilver = 0, vipRecruits = 0;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    hub->GetVipBonusData(VIP_Bonus_SilverIncome, vipSilver);
    hub->GetVipBonusData(VIP_Bonus_RecruitGrowth, vipRecruits);

    // Silver: taxes on the idle population.
    double idle = std::trunc(city->GetPlayerProperty(5007) - std::trunc(city->GetPlayerProperty(5009)));
    // Without this, a 5009 above the population 5007 would turn the tax into a loss of silver.
    if (idle < 0) idle = 0;
    double silverGain = f * kSilverPerIdle * idle * kPassSeconds / 3600;
    // The two bonuses are percentages that add up: 20 from 5265 and 10 from VIP turn a gain of 5
    // into 5 * 130 / 100 = 6.5.
    silverGain = (city->GetPlayerProperty(5265) + 100 + vipSilver) * silverGain / 100;
    // 5012 gets the hourly rate before bonuses, 150 for 100 idle inhabitants, and is written in
    // the pass without gains too.
    city->SetPlayerProperty(OperateType_Set, 5012, idle * kSilverPerIdle);
    const double silver = city->GetPlayerProperty(5005) + silverGain;
    const double silverCap = city->GetPlayerProperty(5205);
    city->SetPlayerProperty(OperateType_Set, 5005, silver <= silverCap ? silver : silverCap);

    // Population and recruits: their hourly growth, held at the integer capacity.
    const double populationGain = f * kGrowthFactor * city->GetPlayerProperty(5250) * kPassSeconds / 3600;
    const double populationCap = std::trunc(city->GetPlayerProperty(5201));
    // Setting the capacity, not adding up to it, also brings down a population that already stands
    // above it.
    if (populationCap <= city->GetPlayerProperty(5007) + populationGain)
        city->SetPlayerProperty(OperateType_Set, 5007, populationCap);
    else
        city->SetPlayerProperty(OperateType_Add, 5007, populationGain);

    const double recruitGain =
        f * kGrowthFactor * (vipRecruits + 100) / 100 * city->GetPlayerProperty(5251) * kPassSeconds / 3600;
    const double recruitCap = std::trunc(city->GetPlayerProperty(5202));
    if (recruitCap <= city->GetPlayerProperty(5101) + recruitGain)
        city->SetPlayerProperty(OperateType_Set, 5101, recruitCap);
    else
        city->SetPlayerProperty(OperateType_Add, 5101, recruitGain);

    // Repair of damaged civilization points: 2 a pass, raised by the repair bonus.
    double damaged = std::trunc(city->GetPlayerProperty(5013));
    const double bonus = std::trunc(city->GetPlayerProperty(5261));
    if (damaged > 0) {
        // With a bonus of 25 the repair is 2.5, so 10 damaged points become 7.5 and are truncated
        // to 7.
        double repair = (f * 7200) / 3600;
        repair = (bonus + 100) * repair / 100;
        damaged = std::trunc(damaged - repair);
        city->SetPlayerProperty(OperateType_Set, 5013, damaged < 0 ? 0 : damaged);
    }

    // The resources come from the server; here they are only held at the storage capacity.
    const double storage = std::trunc(city->GetPlayerProperty(5204));
    for (int resource = 5001; resource <= 5004; ++resource) {
        if (std::trunc(city->GetPlayerProperty(resource)) >= storage)
            city->SetPlayerProperty(OperateType_Set, resource, storage);
    }
    m_fullPass = 1;
}

void CCPropertyGrow::ActiveUpdate() {
    if (!m_lordData) return;
    const double points = m_lordData->GetPlayerProperty(5309);
    const double capacity = m_lordData->GetPlayerProperty(5215);
    // A step may overshoot the capacity by less than 1/720; the next call then sets it back. This
    // does not look at the city, so a banished city does not stop it.
    if (points < capacity)
        m_lordData->SetPlayerProperty(OperateType_Set, 5309, points + kActionStep);
    else if (points > capacity)
        m_lordData->SetPlayerProperty(OperateType_Set, 5309, capacity);
}
