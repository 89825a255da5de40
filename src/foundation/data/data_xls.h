#pragma once
// The design tables, read once by name from the content folder's table/<name>.u8csv and kept for the run.
// Cells are addressed (column, row) from 0; there is no header row. Reading past a row or the table throws.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/csv_parser.h"

class DataXls {
public:
    /// Where the read-only data lives (the folder holding table/). Set once at start-up.
    static void SetDataFolder(std::string folder);
    static const std::string& DataFolder();

    /// The rows of a table; nothing (logged) when it cannot be read.
    static const CsvRows* Table_Load(std::string_view name);
    static const CsvRow& Table_Data(std::string_view name, int y);
    static const std::string& Table_Text(std::string_view name, int x, int y);
    /// The cell as a 32-bit integer (optional sign, surrounding white space); anything else throws.
    static int Table_Int(std::string_view name, int x, int y);
    /// The first row whose cell in column targetX equals findVal (line breaks matched as "\r\n"); -1 when none.
    static int Table_FindRow(std::string_view name, int targetX, std::string findVal);
    /// Column keyColumn's texts to row numbers; a text that occurs twice throws.
    static std::map<std::string, int> Table_Make_RowKey(std::string_view name, int keyColumn);
    /// The number of rows.
    static int Table_ColumnLength(std::string_view name);
    /// The address of a file of the read-only data folder.
    static std::string PATH_SA(std::string_view filePath);

    /// Parses a cell as the tables' integers are parsed; nullopt when it is not a 32-bit integer.
    static std::optional<int> ParseInt(std::string_view cell);
    static void Reset();

private:
    static const CsvRows& Require(std::string_view name);
};
