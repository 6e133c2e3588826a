// The SQLite wrapper's database object.
#include "GameFramework/GameClass/DataManage/SQLiteDatabase.h"

#include <sqlite3.h>

SQLiteDatabase::~SQLiteDatabase() {
    close();
}

SQLiteError SQLiteDatabase::currentError(int code) const {
    return SQLiteError(code, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
}

bool SQLiteDatabase::open(const std::string& path) {
    close();
    m_lastError = SQLiteError();
    sqlite3* db = nullptr;
    // One thread uses a connection at a time, so SQLite's own per-call locking of it is left out.
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    m_db = db;
    if (opened != SQLITE_OK) {
        m_lastError = currentError(opened);
        close();
        return false;
    }
    // Reading the schema reads the file's header: a file that is no database fails now, not at the first table.
    SQLiteQuery schema = execQuery("select count(*) from sqlite_master");
    if (schema.failed()) {
        m_lastError = schema.error();
        schema = SQLiteQuery();
        close();
        return false;
    }
    return true;
}

void SQLiteDatabase::close() {
    // Statements still alive keep a closed connection until they are finalized (sqlite3_close_v2).
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

SQLiteQuery SQLiteDatabase::execQuery(const char* sql) {
    if (!m_db) {
        m_lastError = SQLiteError(SQLITE_MISUSE, "database not open");
        return SQLiteQuery(m_lastError);
    }
    if (!sql) {
        m_lastError = SQLiteError(SQLITE_MISUSE, "no query text");
        return SQLiteQuery(m_lastError);
    }
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
    if (prepared != SQLITE_OK || !statement) {
        m_lastError = prepared != SQLITE_OK ? currentError(prepared) : SQLiteError(SQLITE_MISUSE, "empty query text");
        if (statement) sqlite3_finalize(statement);
        return SQLiteQuery(m_lastError);
    }
    SQLiteQuery query(m_db, statement);
    m_lastError = query.error();
    return query;
}
