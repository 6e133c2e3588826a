/*
 * Runs timed property effects: a record is applied when it is added, counted down by Update, and
 * undone by writing its restore value when its time is up. The list owns its records, so the
 * pointers handed out by the lookups die with the record's removal, its expiry or ClearData.
 * Values are set, not added, so applying an effect twice leaves the same result as once. The
 * queries search from the oldest record, and the first match wins.
 */
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"

#include <algorithm>
#include <limits>

#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"

namespace {

CSubDataProperty* storeOf(int store) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    if (store == 1) return hub->GetPlayerSceneDataPointer();
    if (store == 2) return hub->GetMilitaryDataPointer();
    return nullptr;
}

} // namespace

void CPropertyTimerModule::AddTimerList(PropertyTimeStruct* effect) {
    if (!effect) return;
    CCDate start(0);
    start.str_to_datetime(effect->startTime.c_str());
    const CCDate* now = GeneralDataManage::GetIntance()->GetCurGameTime();
    // Without a game time the remaining seconds stay as the record brought them. Otherwise the
    // time already run is taken off: 600 seconds with a start 240 seconds ago leave 360.
    if (now) {
        // Held within the int range: a start time that does not parse lies more than a century back.
        const long long left = static_cast<long long>(effect->remainTime) - (*now - start).time();
        effect->remainTime = static_cast<int>(
            std::clamp<long long>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // An effect whose time has already run out is applied and listed as well; the next Update then
    // restores its properties and deletes it.
    LastPropertyEffect(effect);
    m_effects.push_back(effect);
}

void CPropertyTimerModule::LastPropertyEffect(const PropertyTimeStruct* effect) {
    if (!effect) return;
    for (int property : effect->propertyIds)
        ResetProValue(effect->store, property, effect->activeValue);
}

void CPropertyTimerModule::ResetProValue(int store, int property, int value) {
    if (CSubDataProperty* properties = storeOf(store)) properties->SetPlayerProperty(OperateType_Set, property, value);
}

PropertyTimeStruct* CPropertyTimerModule::GetTimerStructBy(int index) const {
    if (index < 0 || index >= GetTimeCount()) return nullptr;
    return m_effects[static_cast<std::size_t>(index)];
}

PropertyTimeStruct* CPropertyTimerModule::GetTimerStruct(int effectId) const {
    for (PropertyTimeStruct* effect : m_effects)
        if (effect->effectId == effectId) return effect;
    return nullptr;
}

int CPropertyTimerModule::RemoveTimerStruct(int effectId) {
    for (auto it = m_effects.begin(); it != m_effects.end(); ++it) {
        if ((*it)->effectId != effectId) continue;
        delete *it;
        // The erase invalidates the iterator, so the method returns at once; a second record with
        // the same id would stay.
        m_effects.erase(it);
        return 1;
    }
    return 0;
}

bool CPropertyTimerModule::isUnableBattle(int& runningId) const {
    for (const PropertyTimeStruct* effect : m_effects) {
        if (effect->effectId >= 22000 && effect->effectId <= 22003) {
            runningId = effect->effectId;
            return true;
        }
    }
    return false;
}

void CPropertyTimerModule::Update() {
    // The header has no increment: a surviving record advances the iterator, and an expired one
    // takes the iterator that erase returns, so no neighbour is skipped.
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        PropertyTimeStruct* effect = *it;
        // The lowest int is not decremented, as that would overflow; AddTimerList can store
        // exactly this value when it clamps.
        if (effect->remainTime > std::numeric_limits<int>::min()) --effect->remainTime;
        // Tested after the decrement: a record at 2 drops to 1 and stays, while one at 1 drops to
        // 0 and ends in this same call.
        if (effect->remainTime > 0) {
            ++it;
            continue;
        }
        for (int property : effect->propertyIds)
            ResetProValue(effect->store, property, effect->restoreValue);
        delete effect;
        it = m_effects.erase(it);
    }
}

// The properties keep their active values here, because no restore value is written.
void CPropertyTimerModule::ClearData() {
    for (PropertyTimeStruct* effect : m_effects)
        delete effect;
    m_effects.clear();
}

bool CPropertyTimerModule::PropertyInUse(int itemId, int& runningId) const {
    // Cleared first because isEffectIDInUse writes the id only on a hit and leaves it alone
    // otherwise.
    runningId = 0;
    for (const PropertyTimeStruct* effect : m_effects) {
        if (effect->effectId == itemId) {
            runningId = itemId;
            return true;
        }
    }
    BuildKey row;
    row.id = itemId;
    // The list entries are texts, so each is converted to a property id before the running effects
    // are searched for it.
    for (const std::string& property : LocalDataManage::GetIntance()->GetLimitProperty(&row, 5015))
        if (isEffectIDInUse(StringToInteger(property), runningId)) return true;
    return false;
}

bool CPropertyTimerModule::isEffectIDInUse(int property, int& runningId) const {
    for (const PropertyTimeStruct* effect : m_effects) {
        if (std::find(effect->propertyIds.begin(), effect->propertyIds.end(), property) != effect->propertyIds.end()) {
            runningId = effect->effectId;
            return true;
        }
    }
    return false;
}
