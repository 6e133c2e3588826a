/*
 * Copies the four identifying fields out of a timer record and later walks the city's store for
 * the first record with equal fields, so a holder keeps no pointer to a record that may be
 * deleted.
 */
#include "GameFramework/GameClass/Modules/City/TimeStructKey.h"

#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"

TimeStructKey TimeStructKey::Of(const TimeStruct* timer) {
    TimeStructKey key;
    if (!timer) return key;
    key.kind = timer->kind;
    key.firstId = timer->firstId;
    key.secondId = timer->secondId;
    key.thirdId = timer->thirdId;
    return key;
}

std::vector<TimeStructKey> TimeStructKey::AllOf(CCPlayerSceneData* city) {
    std::vector<TimeStructKey> keys;
    if (!city) return keys;
    for (int i = 0; i < city->GetCurTimeCount(); ++i)
        keys.push_back(Of(city->GetBuildTime(i)));
    return keys;
}

TimeStruct* TimeStructKey::Find(CCPlayerSceneData* city) const {
    // A negative kind marks the default key, so the search ends before it compares a record.
    if (!city || kind < 0) return nullptr;
    for (int i = 0; i < city->GetCurTimeCount(); ++i) {
        TimeStruct* timer = city->GetBuildTime(i);
        if (timer && Of(timer) == *this) return timer;
    }
    return nullptr;
}
