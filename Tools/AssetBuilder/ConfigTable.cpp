// Configuration tables of the asset builder: column parsing, SQL texts and padding.
#include "Tools/AssetBuilder/ConfigTable.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <sstream>

namespace assetbuilder {

namespace {

// Holds a table's columns and rows and derives from them the SQL texts and the padded row list.
// The constructor parses the column list and finds the scale column's index, row() admits only
// rows of matching width, and the statements and rowsScaledTo build on both. A mistake in a
// table's definition aborts the program with a message instead of returning an error. Names go
// into the SQL unquoted, so they must be plain identifiers.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

ConfigTable::ConfigTable(std::string name, const std::string& columns, std::string scaleColumn)
    : m_name(std::move(name)) {
    std::istringstream in(columns);
    std::string word;
    while (in >> word) {
        ConfigColumn column{word, ConfigColumn::Type::Integer};
        // Both suffixes are five characters long, which is what the substr calls cut off: "Id
        // Name:text" gives the INTEGER column Id and the TEXT column Name.
        if (endsWith(word, ":text")) {
            column = {word.substr(0, word.size() - 5), ConfigColumn::Type::Text};
        } else if (endsWith(word, ":real")) {
            column = {word.substr(0, word.size() - 5), ConfigColumn::Type::Real};
        }
        // Compared after the suffix is cut, and only integer columns count: naming a ":real"
        // column as the scale column ends in the abort below.
        if (column.name == scaleColumn && column.type == ConfigColumn::Type::Integer) {
            m_scaleIndex = static_cast<int>(m_columns.size());
        }
        m_columns.push_back(column);
    }
    if (!scaleColumn.empty() && m_scaleIndex < 0) {
        std::fprintf(stderr, "asset builder: table %s has no integer column %s\n", m_name.c_str(), scaleColumn.c_str());
        std::abort();
    }
}

ConfigTable& ConfigTable::row(ConfigRow cells) {
    // The INSERT has one placeholder per column and padding indexes cells by column, so a row of
    // another width must not get in.
    if (cells.size() != m_columns.size()) {
        std::fprintf(stderr, "asset builder: a row of %s has %zu cells for %zu columns\n", m_name.c_str(), cells.size(),
                     m_columns.size());
        std::abort();
    }
    m_rows.push_back(std::move(cells));
    return *this;
}

std::string ConfigTable::createStatement() const {
    std::string sql = "CREATE TABLE " + m_name + " (";
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (i) sql += ", ";
        sql += m_columns[i].name;
        switch (m_columns[i].type) {
        case ConfigColumn::Type::Integer:
            sql += " INTEGER";
            break;
        case ConfigColumn::Type::Real:
            sql += " REAL";
            break;
        case ConfigColumn::Type::Text:
            sql += " TEXT";
            break;
        }
    }
    return sql + ")";
}

std::string ConfigTable::insertStatement() const {
    std::string sql = "INSERT INTO " + m_name + " VALUES (";
    for (size_t i = 0; i < m_columns.size(); ++i)
        sql += i ? ", ?" : "?";
    return sql + ")";
}

std::vector<ConfigRow> ConfigTable::rowsScaledTo(std::size_t count) const {
    std::vector<ConfigRow> rows = m_rows;
    // An empty table has nothing to repeat, and the modulo below would divide by zero.
    if (m_rows.empty() || rows.size() >= count) return rows;

    // The stride is the first power of ten above the spread of the scale column, so moved keys never meet.
    long long stride = 1;
    if (m_scaleIndex >= 0) {
        long long low = m_rows.front()[m_scaleIndex].integer, high = low;
        for (const auto& row : m_rows) {
            low = std::min(low, row[m_scaleIndex].integer);
            high = std::max(high, row[m_scaleIndex].integer);
        }
        // The <= matters: keys 1 and 11 have a spread of 10, and a stride of 10 would move 1 onto
        // 11, so the stride becomes 100.
        while (stride <= high - low)
            stride *= 10;
    }
    rows.reserve(count);
    // i / size is the number of the repeat. Keys 101, 102, 105 have stride 10, so padding to seven
    // rows adds 111, 112, 115 and 121. Without a scale column the copies stay identical.
    for (size_t i = m_rows.size(); i < count; ++i) {
        ConfigRow copy = m_rows[i % m_rows.size()];
        if (m_scaleIndex >= 0) {
            copy[m_scaleIndex].integer += static_cast<long long>(i / m_rows.size()) * stride;
        }
        rows.push_back(std::move(copy));
    }
    return rows;
}

} // namespace assetbuilder
