// The 56 tables of the development configuration database, each with a few coherent rows: buildings and
// their levels, research, interior policies, troops, defences, countries, lord levels, id relations, goods,
// equipment, gems, strengthening, the farm, quests, PK, VIP levels and gifts, peerage, the alliance and its
// lottery, recharge, the wheel of fortune, ruins and the pet tables. The rows are chosen so that the game's
// lookups have something to answer (a gem that defends, a ruin with three armies, a research row without a
// limit, the alliance levels stored out of order, the goods id 22000 that the loader skips, ...).
#pragma once

#include <string>
#include <vector>

#include "Tools/AssetBuilder/ConfigTable.h"

namespace assetbuilder {

// Grouped by subject (the loader has an order of its own).
std::vector<ConfigTable> developmentTables();

// The table names alone, in the same order.
std::vector<std::string> configTableNames();

} // namespace assetbuilder
