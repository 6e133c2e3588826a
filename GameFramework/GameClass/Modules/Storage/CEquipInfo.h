// One piece of equipment owned by the player: its id, its strengthening level and the gems set into it
// (position to gem id, at most one gem of a kind), with a copy of its configuration row (the base values,
// taken when the piece is made) and the summed effects of its gems. At its least here; whoever holds a piece
// deletes it.
#pragma once

#include <map>

class CEquipInfo {
public:
    // Copies the id's configuration row (empty when the id has none).
    CEquipInfo(int equipmentId, int level);

    int GetEquipID() const { return m_equipId; }
    int GetLv() const { return m_level; }
    int GetGemSize() const { return static_cast<int>(m_gemByPos.size()); }
    // The gem at a position, 0 when empty.
    int GetGemID(int position) const;
    // Refused (false) for an occupied position, a gem id 0, or a gem of a kind already set.
    bool AddGem(int position, int gemId);
    // A gem of the same kind (the fourth digit of a gem id) is set at some position.
    bool isExistGemType(int gemId) const;
    // The value of a property at the current level, in single precision with every step truncated: the base
    // value × (1 + the strengthening bonus 5221 of the level and the id's quality digit), plus the gems' effect
    // on the property when asked.
    int GetEquipProperty(int propertyId, bool withGems) const;
    // Sums the effects of the inlaid gems again (5018 under the property 5015 names, 5006 under 5006).
    void UpdateGemData();
    // Same id, level and gems at the same positions.
    bool isEqual(const CEquipInfo& other) const;

private:
    int m_equipId;
    int m_level;
    std::map<int, int> m_gemByPos;
    std::map<int, float> m_baseValues;
    std::map<int, float> m_gemValues;
};

inline bool operator==(const CEquipInfo& a, const CEquipInfo& b) {
    return a.isEqual(b);
}
