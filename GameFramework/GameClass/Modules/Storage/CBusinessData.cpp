/*
 * Keeps the current trade run, counts it down and pays its income. AddNewBusinessInfo takes off
 * the game time already gone and sets m_running; Update then removes a second per call and ends in
 * BusinessIncome, while CancelBusiness just clears the flag. A run may be held while none is under
 * way, so m_run alone doesn't tell that one is running. Distances, travel times and income are
 * worked out on demand from the cached profiles and the market's level.
 */
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"

namespace {

constexpr int kActionPoints = 5309;

// Products of server numbers are worked out wide and held to the int range.
int held(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const PlayerInfo* profileOf(int playerId) {
    CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

const PlayerInfo* ownProfile() {
    return profileOf(GeneralDataManage::GetIntance()->GetPlayID());
}

} // namespace

void CBusinessData::ClearData() {
    delete m_run;
    m_run = nullptr;
    m_running = false;
}

void CBusinessData::AddNewBusinessInfo(BusinessInfo* run) {
    if (!run) return;
    // Handing in the run already held must not delete it, since it is used again just below.
    if (run != m_run) delete m_run;
    m_run = run;
    if (run->startTime.size() > BusinessInfo::kTimeMax) run->startTime.resize(BusinessInfo::kTimeMax);
    CCDate start(0);
    start.str_to_datetime(run->startTime.c_str());
    if (const CCDate* now = GeneralDataManage::GetIntance()->GetCurGameTime()) {
        // A start in the future keeps the whole length.
        const long long elapsed = std::max<long long>(0, (*now - start).time());
        run->duration = held(std::max<long long>(0, run->duration - elapsed));
    }
    m_running = run->duration > 0;
}

void CBusinessData::Update() {
    if (!m_running || !m_run) return;
    if (m_run->duration > std::numeric_limits<int>::min()) --m_run->duration;
    // Going from 1 to 0 pays in the same call. BusinessIncome clears m_running, so the next Update
    // returns at its first line and the run is paid once.
    if (m_run->duration < 1) BusinessIncome(CalcucateMoney(BusinessType_Run));
}

void CBusinessData::CancelBusiness() {
    m_running = false;
}

void CBusinessData::BusinessIncome(int silver) {
    // Cleared before the prize is looked up, so the run ends even when there is no module to grant
    // the silver.
    m_running = false;
    if (TaskDataProvideModule* prizes = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer())
        prizes->HandlePrize(0, silver);
}

bool CBusinessData::EnableBussiness() const {
    const CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    if (!lord || IntegerPart(lord->GetPlayerProperty(kActionPoints)) <= 0) return false;
    // A cancelled run with seconds left doesn't block a new one, because m_running is false.
    return !m_run || m_run->duration <= 0 || !m_running;
}

int CBusinessData::TwoCityDistance(int playerId) const {
    const PlayerInfo* own = ownProfile();
    const PlayerInfo* other = profileOf(playerId);
    if (!own || !other) return 0;
    // The coordinates become floats before the subtraction, so the difference can't wrap in an
    // integer type. Offsets of 3 and 4 give 5; offsets of 1 and 1 give 1.41, cut to 1.
    const float dx = static_cast<float>(own->cellX) - static_cast<float>(other->cellX);
    const float dy = static_cast<float>(own->cellY) - static_cast<float>(other->cellY);
    return IntegerPart(std::sqrt(dx * dx + dy * dy));
}

int CBusinessData::TwoCityCostTime(int playerId) const {
    return held(static_cast<long long>(TwoCityDistance(playerId)) * kSecondsPerDistance);
}

int CBusinessData::CalcucateTime() const {
    if (!m_run || !ownProfile()) return 0;
    long long total = 0;
    // Stops whose profile isn't cached add nothing, so the result can be below the length the run
    // was started with.
    for (int id : m_run->stops)
        if (profileOf(id)) total += TwoCityCostTime(id);
    return held(total);
}

int CBusinessData::CalcucateMoney(BusinessType type) const {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer();
    BuildKey key;
    key.id = kMarketId;
    key.level = city ? city->GetBuildLevel(kMarketId) : 0;
    // The factor is widened first so that the product is 64-bit. A property of 40 gives 1000
    // silver a city, and a run with three stops 3000; with no run held the total is 0.
    const long long perCity =
        static_cast<long long>(kIncomeFactor) * LocalDataManage::GetIntance()->GetSingleProperty(&key, kIncomeProperty);
    if (type == BusinessType_OneCity) return held(perCity);
    const long long cities = m_run ? static_cast<long long>(m_run->stops.size()) : 0;
    return held(perCity * cities);
}
