#pragma once
// Reading the cells of one table row. Strict readers throw std::invalid_argument naming the column, so a guarded
// row reader can log the cause and keep what it filled; lenient readers give 0 for a cell that does not parse.

#include <cstdint>
#include <string>

#include "foundation/data/csv_parser.h"

namespace table_cells {

const std::string& Text(const CsvRow& row, int column);
int32_t Int(const CsvRow& row, int column);
int64_t Int64(const CsvRow& row, int column);
float Float(const CsvRow& row, int column);
/// Column holds "1".
bool Flag(const CsvRow& row, int column);

int32_t LenientInt(const CsvRow& row, int column);
int64_t LenientInt64(const CsvRow& row, int column);
float LenientFloat(const CsvRow& row, int column);

}  // namespace table_cells
