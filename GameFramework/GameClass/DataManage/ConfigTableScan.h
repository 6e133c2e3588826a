// One full scan of a configuration table, shared by every table loader: runs the loader's fixed query text
// and hands each row to the loader, which reads its columns and stores the row only when the reads succeeded
// (it answers false for a row it skipped). A table that cannot be read (missing, or a query that fails) is
// logged and skipped; malformed rows (a missing column, a value of the wrong kind) are skipped and logged once
// per table with their count and the first error, so one bad table or row never stops the load of the others.
#pragma once

#include <functional>

class SQLiteDatabase;
class SQLiteQuery;

class ConfigTableScan {
public:
    // The number of rows stored; 0 for a null database.
    static int Run(SQLiteDatabase* db, const char* table, const char* sql,
                   const std::function<bool(SQLiteQuery&)>& row);
};
