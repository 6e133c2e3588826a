// The SQLite wrapper's query object.
#include "GameFramework/GameClass/DataManage/SQLiteQuery.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A text holding one decimal whole number (blanks around it allowed) that fits 32 bits.
bool parseWholeText(const char* text, int& out) {
    // The C library sets errno on overflow but does not clear it on success, so a leftover ERANGE
    // from an earlier call would reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // When no digit was read, strtoll leaves end at the start of the text, so a text without a
    // number fails instead of counting as 0.
    if (end == text || errno == ERANGE) return false;
    while (isBlank(*end))
        ++end;
    // Anything but blanks after the number fails the text: "12 " gives 12, while "12x" and "1.5"
    // stop at a character that is neither a digit nor a blank.
    if (*end || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// A text holding one finite decimal number (blanks around it allowed).
bool parseDecimalText(const char* text, double& out) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // The finite check is needed because strtod also accepts spellings such as "inf" and "nan".
    if (end == text || errno == ERANGE || !std::isfinite(value)) return false;
    while (isBlank(*end))
        ++end;
    if (*end) return false;
    out = value;
    return true;
}

} // namespace

// Takes ownership of the statement, which release() finalizes later. The column names are copied
// because SQLite's own name pointers can become invalid once the statement is stepped, and
// findColumn compares against these copies on each read.
SQLiteQuery::SQLiteQuery(sqlite3* db, sqlite3_stmt* statement) : m_db(db), m_statement(statement) {
    const int count = sqlite3_column_count(statement);
    m_columns.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(statement, i);
        m_columns.emplace_back(name ? name : "");
    }
    // A query starts out at its end, and step() only ever sets the flag, so it has to be cleared
    // before the first step.
    m_eof = false;
    step();
}

SQLiteQuery::SQLiteQuery(SQLiteError error) : m_error(std::move(error)) {}

SQLiteQuery::~SQLiteQuery() {
    release();
}

// The members already hold their defaults here, so the release() inside the assignment finds no
// statement to finalize.
SQLiteQuery::SQLiteQuery(SQLiteQuery&& other) noexcept {
    *this = std::move(other);
}

SQLiteQuery& SQLiteQuery::operator=(SQLiteQuery&& other) noexcept {
    // Without this test a self-move would finalize the very statement it is meant to keep.
    if (this == &other) return *this;
    release();
    m_db = other.m_db;
    m_statement = other.m_statement;
    m_eof = other.m_eof;
    m_error = std::move(other.m_error);
    m_rowError = std::move(other.m_rowError);
    m_columns = std::move(other.m_columns);
    m_hint = other.m_hint;
    // The source becomes an empty query; clearing its statement pointer keeps its destructor from
    // finalizing the same statement again. Its m_hint may stay, since findColumn checks it against
    // the column count.
    other.m_db = nullptr;
    other.m_statement = nullptr;
    other.m_eof = true;
    other.m_error = SQLiteError();
    other.m_rowError = SQLiteError();
    other.m_columns.clear();
    return *this;
}

// Only the statement is ended here; the connection belongs to the database object and is merely
// forgotten. Safe to repeat, because the pointer is cleared.
void SQLiteQuery::release() {
    if (m_statement) sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_db = nullptr;
    m_eof = true;
}

void SQLiteQuery::nextRow() {
    // Stepping a finished SQLite statement again can restart it at its first row, and a failed
    // query has no statement at all.
    if (m_eof) return;
    step();
}

// A row leaves the query open, SQLITE_DONE ends it without an error, and any other result ends it
// with one. The message is copied at once because the next call on the connection may replace it.
void SQLiteQuery::step() {
    m_rowError = SQLiteError();
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) return;
    m_eof = true;
    if (result != SQLITE_DONE) {
        m_error = SQLiteError(result, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(result));
    }
}

int SQLiteQuery::findColumn(const char* column) const {
    if (!column) return -1;
    // Called for every column of every row. Loaders read the columns in a fixed order, so the column after the
    // last one found is tried first with one plain comparison; otherwise the name is measured once and compared
    // without a division or a temporary, starting there and wrapping around.
    const size_t count = m_columns.size();
    const auto take = [&](size_t i) {
        // After the last column the hint returns to 0, ready for the next row: reading three
        // columns in order moves it to 1, 2 and then 0.
        m_hint = i + 1 < count ? i + 1 : 0;
        return static_cast<int>(i);
    };
    if (m_hint < count && std::strcmp(m_columns[m_hint].c_str(), column) == 0) return take(m_hint);
    const size_t length = std::strlen(column);
    const auto matches = [&](size_t i) {
        const std::string& name = m_columns[i];
        // The lengths are compared first, so memcmp stays inside both names. The match is
        // case-sensitive.
        return name.size() == length && std::memcmp(name.data(), column, length) == 0;
    };
    for (size_t i = m_hint; i < count; ++i) {
        if (matches(i)) return take(i);
    }
    for (size_t i = 0; i < m_hint && i < count; ++i) {
        if (matches(i)) return take(i);
    }
    return -1;
}

void SQLiteQuery::markRow(int code, const std::string& message) {
    // Only the first failure of a row is kept; step() clears it for the next row.
    if (!m_rowError.isError()) m_rowError = SQLiteError(code, message);
}

// Every field getter comes through here first, because SQLite's column functions need a current
// row. On -1 the getter returns the caller's default, the row being marked already.
int SQLiteQuery::columnForRead(const char* column) {
    if (m_eof || !m_statement) {
        markRow(SQLITE_MISUSE, std::string("no current row to read ") + (column ? column : "(null)") + " from");
        return -1;
    }
    const int index = findColumn(column);
    if (index < 0) markRow(SQLITE_ERROR, std::string("no such column: ") + (column ? column : "(null)"));
    return index;
}

int SQLiteQuery::getIntField(const char* column, int nullValue) {
    const int index = columnForRead(column);
    if (index < 0) return nullValue;
    // SQLite types each value rather than the column, so the type is asked anew for each read, and
    // before any text conversion could change it.
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_NULL:
        return nullValue;
    case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(m_statement, index);
        // Read as 64 bits and checked, because SQLite's 32-bit getter would silently drop the high
        // bits.
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
        break;
    }
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(m_statement, index);
        // The limits lie one beyond the int range because the cast drops the fraction:
        // 2147483647.9 gives 2147483647, while 2147483648.0 fails.
        if (std::isfinite(value) && value > INT_MIN - 1.0 && value < INT_MAX + 1.0) return static_cast<int>(value);
        break;
    }
    case SQLITE_TEXT: {
        int value = 0;
        if (parseWholeText(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index)), value)) {
            return value;
        }
        break;
    }
    default:
        break;
    }
    markRow(SQLITE_MISMATCH, std::string("column ") + column + " holds no 32-bit whole number");
    return nullValue;
}

double SQLiteQuery::getFloatField(const char* column, double nullValue) {
    const int index = columnForRead(column);
    if (index < 0) return nullValue;
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_NULL:
        return nullValue;
    case SQLITE_INTEGER:
        // Whole numbers beyond 2^53 may be rounded, as a double cannot hold all of them.
        return static_cast<double>(sqlite3_column_int64(m_statement, index));
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(m_statement, index);
        if (std::isfinite(value)) return value;
        break;
    }
    case SQLITE_TEXT: {
        double value = 0;
        if (parseDecimalText(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index)), value)) {
            return value;
        }
        break;
    }
    default:
        break;
    }
    markRow(SQLITE_MISMATCH, std::string("column ") + column + " holds no finite number");
    return nullValue;
}

const char* SQLiteQuery::getStringField(const char* column, const char* nullValue) {
    const int index = columnForRead(column);
    if (index < 0) return nullValue;
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_NULL:
        return nullValue;
    case SQLITE_BLOB:
        break;
    default: {
        const unsigned char* text = sqlite3_column_text(m_statement, index);
        // The pointer belongs to the statement, so the caller must not free it. It is null when
        // SQLite runs out of memory while converting.
        if (text) return reinterpret_cast<const char*>(text);
        break;
    }
    }
    markRow(SQLITE_MISMATCH, std::string("column ") + column + " holds no text");
    return nullValue;
}
