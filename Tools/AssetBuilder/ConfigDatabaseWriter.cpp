// SQLite output of the asset builder.
#include "Tools/AssetBuilder/ConfigDatabaseWriter.h"

#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace assetbuilder {

namespace {

// Turns ConfigTable objects into a new SQLite file: one connection, one transaction, and for each
// table a CREATE followed by inserts through a single prepared statement. The two deleters let any
// early return clean up, and since the statement lives in the inner scope it is finalized before
// the connection closes. An early return also skips COMMIT, so closing the connection rolls the
// tables back.
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// sqlite3_errmsg describes the latest call on the connection, so this must run before any other
// call on it. Returning false lets callers report and leave in one statement.
bool fail(std::string* error, const std::string& what, sqlite3* db) {
    if (error) *error = what + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    return false;
}

// Binds one cell by its kind; SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy the
// text, so the cell need not outlive the call.
bool bindCell(sqlite3_stmt* statement, int index, const CellValue& cell) {
    switch (cell.kind) {
    case CellValue::Kind::Null:
        return sqlite3_bind_null(statement, index) == SQLITE_OK;
    case CellValue::Kind::Integer:
        return sqlite3_bind_int64(statement, index, cell.integer) == SQLITE_OK;
    case CellValue::Kind::Real:
        return sqlite3_bind_double(statement, index, cell.real) == SQLITE_OK;
    case CellValue::Kind::Text:
        return sqlite3_bind_text(statement, index, cell.text.c_str(), static_cast<int>(cell.text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    return false;
}

} // namespace

bool writeConfigDatabase(const std::string& path, const std::vector<ConfigTable>& tables, std::size_t rowsPerTable,
                         std::string* error) {
    // An old file would still hold its tables and make CREATE TABLE fail. The result is ignored
    // because the file may not exist.
    std::remove(path.c_str());
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked, because SQLite usually hands back a handle even when
    // opening fails, and that handle must be closed too.
    std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
    if (opened != SQLITE_OK) return fail(error, "cannot create " + path, db.get());

    if (sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return fail(error, "BEGIN", db.get());
    for (const ConfigTable& table : tables) {
        if (sqlite3_exec(db.get(), table.createStatement().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            return fail(error, "create " + table.name(), db.get());
        }
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(db.get(), table.insertStatement().c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
            return fail(error, "prepare insert into " + table.name(), db.get());
        }
        std::unique_ptr<sqlite3_stmt, StatementFinalizer> insert(prepared);
        for (const ConfigRow& row : table.rowsScaledTo(rowsPerTable)) {
            // A stepped statement must be reset before it takes new values. Old bindings survive
            // the reset, but a row holds one cell per column and so overwrites them.
            sqlite3_reset(insert.get());
            for (size_t i = 0; i < row.size(); ++i) {
                if (!bindCell(insert.get(), static_cast<int>(i) + 1, row[i])) {
                    return fail(error, "bind into " + table.name(), db.get());
                }
            }
            if (sqlite3_step(insert.get()) != SQLITE_DONE) return fail(error, "insert into " + table.name(), db.get());
        }
    }
    if (sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(error, "COMMIT", db.get());
    // Closed by hand so that the result can be checked; release() keeps the deleter from closing
    // the handle a second time.
    if (sqlite3_close(db.release()) != SQLITE_OK) {
        if (error) *error = "cannot close " + path;
        return false;
    }
    return true;
}

} // namespace assetbuilder
