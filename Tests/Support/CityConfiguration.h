// The city's configuration for tests, built at test time and read through the configuration loader: castle levels
// 1-5, town hall, wall, dwellings, barracks and warehouse levels, the level awards, the id relations, the research
// rows of troop class 5102, the interior rows of city technic 11003 and of troop technic 11101, one VIP level, and
// whatever tables a test adds; the names of the city's ids in "LocalPlist/GameName.plist".
#pragma once

#include <string>
#include <vector>

#include "Tools/AssetBuilder/ConfigTable.h"
#include "Tools/AssetBuilder/PlistValue.h"

namespace testing_support {

class GameAssets;

// The tables above.
std::vector<assetbuilder::ConfigTable> cityConfigTables();
// Names of 1003 ("Dwellings"), 11003 ("Masonry") and 5109 ("Arrow tower").
assetbuilder::PlistValue cityNames();
// Writes the names, packs the tables (plus `extra`, where a table takes the place of the city's table of its name)
// into the configuration archive through a database in `scratchDir`, and loads the configuration
// (GameDataInitModule::InitLocalData). False, with a test failure, when the database or the archive cannot be
// written.
bool loadCityConfiguration(const GameAssets& assets, const std::string& scratchDir,
                           const std::vector<assetbuilder::ConfigTable>& extra = {},
                           const assetbuilder::PlistValue& names = cityNames());
// Forgets the configuration stores and the archive password (the next load starts afresh).
void forgetCityConfiguration();

} // namespace testing_support
