// The database object of the SQLite wrapper: opens a database file read-only, runs queries, and closes the
// file when it is destroyed or opened again. Failures do not throw: they give false or a failed query, and
// `lastError()` keeps SQLite's code and message. Not copyable. One thread at a time: the connection is opened
// without SQLite's own locking.
#pragma once

#include <string>

#include "GameFramework/GameClass/DataManage/SQLiteError.h"
#include "GameFramework/GameClass/DataManage/SQLiteQuery.h"

struct sqlite3;

class SQLiteDatabase {
public:
    SQLiteDatabase() = default;
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    // Opens the file read-only (closing a database opened before) and reads its schema once, so a file that
    // is no database fails here and the open handle holds what it needs once the file is removed from the
    // disk. False, with `lastError()` set and nothing open, on failure.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // Prepares the text and steps to the first row. A database that is not open, or a text that does not
    // prepare (a missing table, a syntax error), gives a failed query and sets `lastError()`.
    SQLiteQuery execQuery(const char* sql);

    const SQLiteError& lastError() const { return m_lastError; }

private:
    SQLiteError currentError(int code) const;

    sqlite3* m_db = nullptr;
    SQLiteError m_lastError;
};
