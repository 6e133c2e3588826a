// One piece of equipment owned by the player: its id, its strengthening level and the gems set into it
// (position to gem id, at most one gem of a kind). At its least here; whoever holds a piece deletes it.
#pragma once

#include <map>

class CEquipInfo {
public:
    CEquipInfo(int equipmentId, int level) : m_equipId(equipmentId), m_level(level) {}

    int GetEquipID() const { return m_equipId; }
    int GetLv() const { return m_level; }
    int GetGemSize() const { return static_cast<int>(m_gemByPos.size()); }
    // The gem at a position, 0 when empty.
    int GetGemID(int position) const;
    // Refused (false) for an occupied position, a gem id 0, or a gem of a kind already set.
    bool AddGem(int position, int gemId);
    // A gem of the same kind (the fourth digit of a gem id) is set at some position.
    bool isExistGemType(int gemId) const;
    // Same id, level and gems at the same positions.
    bool isEqual(const CEquipInfo& other) const;

private:
    int m_equipId;
    int m_level;
    std::map<int, int> m_gemByPos;
};

inline bool operator==(const CEquipInfo& a, const CEquipInfo& b) {
    return a.isEqual(b);
}
