// One table of the configuration database as the asset builder writes it: its name, its columns (each an
// integer, real or text column) and its rows. A table can be padded to any number of rows for load tests:
// the extra rows repeat the table's own rows with the scale column moved on by a stride, so keys stay
// distinct and every row keeps the shape of a real one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace assetbuilder {

// One cell: SQL NULL, a whole number, a real number or a text.
struct CellValue {
    enum class Kind { Null, Integer, Real, Text };

    CellValue(std::nullptr_t) : kind(Kind::Null) {}
    CellValue(int value) : kind(Kind::Integer), integer(value) {}
    CellValue(long long value) : kind(Kind::Integer), integer(value) {}
    CellValue(double value) : kind(Kind::Real), real(value) {}
    CellValue(const char* value) : kind(Kind::Text), text(value) {}
    CellValue(std::string value) : kind(Kind::Text), text(std::move(value)) {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    std::string text;
};

struct ConfigColumn {
    enum class Type { Integer, Real, Text };
    std::string name;
    Type type;
};

using ConfigRow = std::vector<CellValue>;

class ConfigTable {
public:
    // `columns` lists the column names separated by blanks; a name ending in ":text" or ":real" is of that
    // type, any other an integer column. `scaleColumn` names the integer column that padding moves on
    // (empty: padded rows are plain copies).
    ConfigTable(std::string name, const std::string& columns, std::string scaleColumn = std::string());

    // Appends a row; it must hold one cell per column (a shorter or longer row is a fault of the builder).
    ConfigTable& row(ConfigRow cells);

    const std::string& name() const { return m_name; }
    const std::vector<ConfigColumn>& columns() const { return m_columns; }
    const std::vector<ConfigRow>& rows() const { return m_rows; }

    std::string createStatement() const;
    std::string insertStatement() const;

    // The rows padded to at least `count` (the table's own rows first, never fewer than it holds).
    std::vector<ConfigRow> rowsScaledTo(std::size_t count) const;

private:
    std::string m_name;
    std::vector<ConfigColumn> m_columns;
    int m_scaleIndex = -1;
    std::vector<ConfigRow> m_rows;
};

} // namespace assetbuilder
