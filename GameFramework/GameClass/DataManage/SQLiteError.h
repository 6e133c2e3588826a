// The error object of the SQLite wrapper: SQLite's result code and its message (or the wrapper's own
// message for a missing or malformed column). Code SQLITE_OK (0) means no error. A plain value.
#pragma once

#include <string>

class SQLiteError {
public:
    SQLiteError() = default;
    SQLiteError(int code, std::string message) : m_code(code), m_message(std::move(message)) {}

    bool isError() const { return m_code != 0; }
    int code() const { return m_code; }
    const std::string& message() const { return m_message; }
    // "<message> (code <n>)", for log lines.
    std::string describe() const;

private:
    int m_code = 0;
    std::string m_message;
};
