// A piece of equipment as a screen keeps it while the player looks at it or answers a question about it: by value
// (id, level, gems), with its holder (the backpack or the lord) and its backpack category. An answer meanwhile may
// delete the piece, move it to the other holder or rebuild the lists around others, so a screen shows the kept
// value and, where it acts, looks the piece up again with `find`. Rendering thread only.
#pragma once

#include <optional>
#include <string>

#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"

class BKScrollLayer;

namespace blacksmith_tab {

class KeptPiece {
public:
    KeptPiece() = default;
    // A copy of the piece, held by the lord (`worn`) or in the backpack, in the category (-1: any).
    KeptPiece(const CEquipInfo& piece, bool worn, int category = -1);
    // The piece of the grid's current slot; empty without one.
    static KeptPiece ofSelection(const BKScrollLayer* grid);

    bool empty() const { return !m_value; }
    // The kept copy, for showing: null when empty.
    const CEquipInfo* value() const { return m_value ? &*m_value : nullptr; }
    bool worn() const { return m_worn; }
    // The piece its holder still has that is equal to the kept one: for the backpack a category's first piece,
    // the kept category first, with the category's count; for the lord a worn piece, count 1. Null when none is
    // left (or nothing was kept).
    CEquipInfo* find(int* count = nullptr) const;
    // "8101 Lv1" for log lines; "nothing" when empty.
    std::string describe() const;

private:
    std::optional<CEquipInfo> m_value;
    bool m_worn = false;
    int m_category = -1;
};

} // namespace blacksmith_tab
