// A piece of equipment as a screen keeps it while the player looks at it or answers a question about it: by the
// serials of its records with its holder (the backpack or the lord), and a copy of its value as it was kept. A
// backpack piece stands for its category (the equal pieces stacked in one slot): it keeps the serials of the
// category's pieces and is found as the first of them the backpack still holds that still equals the piece as kept,
// else as the first of them still held. An answer meanwhile may change the piece in place (strengthening, a gem
// set or taken out: it keeps its serial, leaves its stack, and a lone piece is found as it is now), delete it
// (a sale, a decomposition, a put-on: never found again), move it to the other holder (not found where it was
// kept) or rebuild the lists around others, so a screen shows `value()` and, where it acts, looks the piece up
// with `find`. Rendering thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"

class BKScrollLayer;

namespace blacksmith_tab {

class KeptPiece {
public:
    KeptPiece() = default;
    // The piece, held by the lord (`worn`) or in the backpack; a backpack piece with the pieces of the category
    // the storage's last sort put it in.
    KeptPiece(const CEquipInfo& piece, bool worn);
    // The piece of the grid's current slot; empty without one.
    static KeptPiece ofSelection(const BKScrollLayer* grid);

    bool empty() const { return !m_kept; }
    // The piece as its holder has it now, or as it was kept once it is gone; null when empty.
    const CEquipInfo* value() const;
    bool worn() const { return m_worn; }
    // The piece as its holder has it now: for the backpack the first of the kept pieces still held and still equal
    // to the piece as kept, else the first of them still held, with the count of the category it lies in now; for
    // the lord the worn piece, count 1. Null when none is left there (or nothing was kept).
    CEquipInfo* find(int* count = nullptr) const;
    // "8101 Lv1" for log lines; "nothing" when empty.
    std::string describe() const;

private:
    std::optional<CEquipInfo> m_kept;
    std::vector<std::uint64_t> m_serials;
    bool m_worn = false;
};

} // namespace blacksmith_tab
