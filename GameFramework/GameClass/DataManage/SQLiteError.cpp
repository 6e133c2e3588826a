// The SQLite wrapper's error object.
#include "GameFramework/GameClass/DataManage/SQLiteError.h"

std::string SQLiteError::describe() const {
    return m_message + " (code " + std::to_string(m_code) + ")";
}
