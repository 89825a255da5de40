#pragma once
// Turns the text of a table file into rows of cell texts. Every line is data; a quoted value may hold commas, doubled
// quotes and line breaks (kept as "\r\n" whatever break the file used). A row keeps at most its first 1000 cells.

#include <string>
#include <string_view>
#include <vector>

using CsvRow = std::vector<std::string>;
using CsvRows = std::vector<CsvRow>;

class CsvParser {
public:
    static constexpr char CommaCharacter = ',';
    static constexpr char QuoteCharacter = '"';
    static constexpr int kDefaultMaxColumns = 1000;

    bool TrimTrailingEmptyLines = false;
    int MaxColumnsToRead = 0;  ///< 0 keeps the default limit

    CsvRows Parse(std::string_view text) const;
};
