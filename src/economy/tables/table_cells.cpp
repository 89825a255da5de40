/*
 * Turns the text cells of a table row into numbers through two families of readers. Strict ones
 * fetch the cell through the range-checked accessor and throw on bad text; lenient ones check the
 * upper bound themselves and never reach that accessor. Whole numbers share one parser, while
 * floats go through ParseFloatText.
 */
#include "economy/tables/table_cells.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "foundation/data/number_text.h"

namespace table_cells {

namespace {

std::string_view Trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
        t.remove_suffix(1);
    return t;
}

// The whole cell must be one number that fits the type: " +12\r" gives 12, while "12a", "3.0", an
// empty cell and an overflow fail. The plus is dropped by hand because std::from_chars does not
// accept it.
template <class I>
bool ParseWhole(std::string_view t, I& out) {
    t = Trimmed(t);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return !t.empty() && ec == std::errc() && p == t.data() + t.size();
}

[[noreturn]] void Bad(const CsvRow& row, int column) {
    throw std::invalid_argument("column " + std::to_string(column) + " is not a number: '" + Text(row, column) + "'");
}

}  // namespace

// A missing column throws std::out_of_range, not the std::invalid_argument of a bad number, so a
// handler must cover both.
const std::string& Text(const CsvRow& row, int column) {
    if (column < 0 || column >= int(row.size())) throw std::out_of_range("row has no column " + std::to_string(column));
    return row[column];
}

int32_t Int(const CsvRow& row, int column) {
    int32_t v = 0;
    if (!ParseWhole(Text(row, column), v)) Bad(row, column);
    return v;
}

int64_t Int64(const CsvRow& row, int column) {
    int64_t v = 0;
    if (!ParseWhole(Text(row, column), v)) Bad(row, column);
    return v;
}

float Float(const CsvRow& row, int column) {
    auto v = ParseFloatText(Text(row, column));
    if (!v) Bad(row, column);
    return *v;
}

bool Flag(const CsvRow& row, int column) {
    return Int(row, column) == 1;
}

int32_t LenientInt(const CsvRow& row, int column) {
    int32_t v = 0;
    return column < int(row.size()) && ParseWhole(row[column], v) ? v : 0;
}

int64_t LenientInt64(const CsvRow& row, int column) {
    int64_t v = 0;
    return column < int(row.size()) && ParseWhole(row[column], v) ? v : 0;
}

// A row too short for the column also reads as 0.
float LenientFloat(const CsvRow& row, int column) {
    if (column >= int(row.size())) return 0;
    return ParseFloatText(row[column]).value_or(0.0f);
}

}  // namespace table_cells
