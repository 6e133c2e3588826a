// The key of one research row: the research group (column "SortId"), the technology (column "EffectId") and
// the level (column "id"). Created all 0 and then filled; looked up by equality only.
#pragma once

class T_PrimaryKey {
public:
    T_PrimaryKey() : sortId(0), effectId(0), level(0) {}

    int sortId;
    int effectId;
    int level;
};

inline bool operator==(T_PrimaryKey const& a, T_PrimaryKey const& b) {
    return a.sortId == b.sortId && a.effectId == b.effectId && a.level == b.level;
}
inline bool operator!=(T_PrimaryKey const& a, T_PrimaryKey const& b) {
    return !(a == b);
}
