// Configuration table scans.
#include "GameFramework/GameClass/DataManage/ConfigTableScan.h"

#include <string>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/SQLiteDatabase.h"

// Runs one query and passes its rows in turn to the loader's callback, counting a row as stored
// only when the callback kept it and no column read of it failed.
int ConfigTableScan::Run(SQLiteDatabase* db, const char* table, const char* sql,
                         const std::function<bool(SQLiteQuery&)>& row) {
    if (!db) return 0;
    SQLiteQuery query = db->execQuery(sql);
    if (query.failed()) {
        engine::log("config table %s skipped: %s", table, query.error().describe().c_str());
        return 0;
    }
    int stored = 0, skipped = 0;
    std::string firstError;
    for (; !query.eof(); query.nextRow()) {
        const bool kept = row(query);
        if (kept && !query.rowFailed()) {
            ++stored;
            continue;
        }
        if (skipped++ == 0) {
            firstError = query.rowFailed() ? query.rowError().describe() : std::string("a value out of range");
        }
    }
    if (skipped)
        engine::log("config table %s: %d malformed rows skipped (first: %s)", table, skipped, firstError.c_str());
    // A query can also break off in the middle of the reading. The rows stored before that point
    // stay stored and are counted in the result.
    if (query.failed()) {
        engine::log("config table %s read stopped after %d rows: %s", table, stored + skipped,
                    query.error().describe().c_str());
    }
    return stored;
}
