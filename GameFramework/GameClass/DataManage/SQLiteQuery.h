// A query of the SQLite wrapper: one prepared statement walked row by row. It starts on the first row (or at
// the end when there is none); columns are read by name, a SQL NULL giving the default the caller passes.
// Failures do not throw: a statement that could not run, or stopped with an error, is at its end with
// `error()` set; a column read that cannot be answered (no such column; a whole number that is no 32-bit
// integer; a text or blob where a number is wanted; a blob where a text is wanted) gives the default and
// marks the current row (`rowFailed()`, `rowError()`) until the next row. Texts stay valid until the next
// row. Moving a query into another finalizes the statement the target held. Not copyable.
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/SQLiteError.h"

struct sqlite3;
struct sqlite3_stmt;

class SQLiteQuery {
public:
    // An empty query: at its end, no error.
    SQLiteQuery() = default;
    // Takes over a prepared statement of `db` and steps to its first row.
    SQLiteQuery(sqlite3* db, sqlite3_stmt* statement);
    // A query that could not be prepared: at its end, with the error.
    explicit SQLiteQuery(SQLiteError error);
    ~SQLiteQuery();
    SQLiteQuery(SQLiteQuery&& other) noexcept;
    SQLiteQuery& operator=(SQLiteQuery&& other) noexcept;
    SQLiteQuery(const SQLiteQuery&) = delete;
    SQLiteQuery& operator=(const SQLiteQuery&) = delete;

    // True after the last row (and for a query that failed).
    bool eof() const { return m_eof; }
    // Steps to the next row; a step that fails ends the query with `error()` set.
    void nextRow();

    // The statement's failure (prepare or step), if any.
    bool failed() const { return m_error.isError(); }
    const SQLiteError& error() const { return m_error; }
    // The first failed column read of the current row, if any.
    bool rowFailed() const { return m_rowError.isError(); }
    const SQLiteError& rowError() const { return m_rowError; }

    int numFields() const { return static_cast<int>(m_columns.size()); }
    bool hasField(const char* column) const { return findColumn(column) >= 0; }

    // 32-bit signed whole number; a decimal value is truncated toward zero.
    int getIntField(const char* column, int nullValue = 0);
    // A double; whole numbers are converted.
    double getFloatField(const char* column, double nullValue = 0.0);
    // The text; numbers are given as SQLite writes them.
    const char* getStringField(const char* column, const char* nullValue = "");

private:
    void release();
    void step();
    int findColumn(const char* column) const;
    // The column's index, or -1 after marking the row.
    int columnForRead(const char* column);
    void markRow(int code, const std::string& message);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    bool m_eof = true;
    SQLiteError m_error;
    SQLiteError m_rowError;
    std::vector<std::string> m_columns;
    mutable size_t m_hint = 0; // where the next name search starts: loaders read the columns in a fixed order
};
