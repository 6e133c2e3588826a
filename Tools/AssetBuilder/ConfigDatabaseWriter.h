// Writes configuration tables into a new SQLite database file with the sqlite3 C API: one CREATE TABLE
// per table (declared INTEGER, REAL and TEXT columns) and its rows, in one transaction.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Tools/AssetBuilder/ConfigTable.h"

namespace assetbuilder {

// Replaces any file at `path`. `rowsPerTable` 0 writes each table's own rows; a larger number pads every
// table that has rows to that many (ConfigTable::rowsScaledTo). False, with `error` set, on any failure.
bool writeConfigDatabase(const std::string& path, const std::vector<ConfigTable>& tables, std::size_t rowsPerTable,
                         std::string* error);

} // namespace assetbuilder
