// Keys for the configuration store tests: one a lookup builds for itself, and ones handed to the store.
#pragma once

#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"

inline BuildKey at(int id, int subKey = 0, int level = 0) {
    BuildKey key;
    key.id = id;
    key.subKey = subKey;
    key.level = level;
    return key;
}

inline BuildKey* buildKey(int id, int subKey, int level) {
    return new BuildKey(at(id, subKey, level));
}

inline T_PrimaryKey researchAt(int sortId, int effectId, int level) {
    T_PrimaryKey key;
    key.sortId = sortId;
    key.effectId = effectId;
    key.level = level;
    return key;
}

inline T_PrimaryKey* researchKey(int sortId, int effectId, int level) {
    return new T_PrimaryKey(researchAt(sortId, effectId, level));
}
