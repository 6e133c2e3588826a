// The key of a building, goods or level row of the configuration store: the id (building id, goods id or row
// group such as 5300 for the lord's levels), a sub-key where a table needs one (0 otherwise) and the level
// (0 for rows without levels). Rows are looked up by equality only; there is no ordering.
#pragma once

class BuildKey {
public:
    BuildKey() : id(0), subKey(0), level(0) {}

    int id;
    int subKey;
    int level;
};

inline bool operator==(BuildKey const& a, BuildKey const& b) {
    return a.id == b.id && a.subKey == b.subKey && a.level == b.level;
}
inline bool operator!=(BuildKey const& a, BuildKey const& b) {
    return !(a == b);
}
