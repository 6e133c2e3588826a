// One piece of equipment owned by the player: its id (quality digit first, slot-kind digit second), its
// strengthening level (0 to 10) and the gems set into it (position to gem id, at most one gem of a kind), with a
// copy of its configuration row (the base values, taken when the piece is made) and the summed effects of its
// gems. Two pieces are equal with the same id, level and gems at the same positions; the gem-request mark is not
// compared. Each piece also takes a serial number when it is made, from a counter of the process that never gives
// the same number twice, and keeps it while it changes in place: screens that keep a piece while answers land keep
// its serial and find the piece by it (equal pieces are told apart, a deleted one is never found again). A copy is
// another piece with a serial of its own; an assignment changes the piece's value and keeps its serial. A plain
// object: whoever holds a piece deletes it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class CEquipInfo {
public:
    // A piece at that level without gems, the mark false; copies the id's configuration row (empty when none).
    CEquipInfo(int equipmentId, int level);
    // A new piece of the same value (its own serial).
    CEquipInfo(const CEquipInfo& other);
    // The other's value (id, level, mark, gems, values); the serial stays.
    CEquipInfo& operator=(const CEquipInfo& other);
    ~CEquipInfo();

    // The number this piece took when it was made; never 0, never another piece's.
    std::uint64_t serial() const { return m_serial; }

    int GetEquipID() const { return m_equipId; }
    int GetLv() const { return m_level; }
    // One level more while at most 9 (10 is the top).
    void EquipLevelup();

    int GetGemSize() const { return static_cast<int>(m_gemByPos.size()); }
    // The occupied positions, ascending.
    std::vector<int> GetAllGemPos() const;
    // The gem at a position, 0 when empty.
    int GetGemID(int position) const;
    // Refused (false) for an occupied position, a gem id 0, or a gem of a kind already set.
    bool AddGem(int position, int gemId);
    // Takes out the gem at the position (nothing when empty) and sums the gems' effects again.
    void RemoveGem(int position);
    // A gem of the same kind (the fourth digit of a gem id) is set at some position.
    bool isExistGemType(int gemId) const;
    // Sums the effects of the inlaid gems again (5018 under the property 5015 names, 5006 under 5006).
    void UpdateGemData();
    // Adds to one summed gem effect, inserting it when absent.
    void AddGemValue(int propertyId, int value);

    // The value of a property at the current level, in single precision with every step truncated: the base
    // value × (1 + the strengthening bonus 5221 of the level and the id's quality digit), plus the gems' effect
    // on the property when asked.
    int GetEquipProperty(int propertyId, bool withGems) const;
    // The same at the next level, always with the gems.
    int GetNextLevelEquipProperty(int propertyId) const;

    // The mark a gem request sets on the piece it names, so that its answer finds it.
    void SetEquipGem(bool marked) { m_equipGem = marked; }
    bool GetEquipGem() const { return m_equipGem; }

    // Same id, level and gems at the same positions.
    bool isEqual(const CEquipInfo& other) const;

private:
    int propertyAt(int propertyId, int level, bool withGems) const;

    std::uint64_t m_serial;
    int m_equipId;
    int m_level;
    bool m_equipGem = false;
    std::map<int, int> m_gemByPos;
    std::map<int, float> m_baseValues;
    std::map<int, float> m_gemValues;
};

inline bool operator==(const CEquipInfo& a, const CEquipInfo& b) {
    return a.isEqual(b);
}
