/*
 * Reads design tables on first request and serves their cells from a cache shared by the whole
 * program. A lookup runs from Table_Int through Table_Text and Table_Data to Require, which turns
 * a table that failed to load into an exception; Table_Load itself reports the failure as a null
 * pointer. The data folder has to be set before the first lookup, because the file path is built
 * from it.
 */
#include "foundation/data/data_xls.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <charconv>

#include "platform/core/log.h"

namespace {

struct Cache {
    std::string folder;
    std::map<std::string, CsvRows, std::less<>> tables;
};

// Built on first use, so a lookup made during static initialisation still finds a constructed
// cache.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Binary mode keeps "\r\n" inside cells as it stands on every platform, which Table_FindRow counts
// on. An empty file gives an empty text, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return s.str();
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

void DataXls::SetDataFolder(std::string folder) {
    TheCache().folder = std::move(folder);
}
const std::string& DataXls::DataFolder() {
    return TheCache().folder;
}

std::string DataXls::PATH_SA(std::string_view filePath) {
    return TheCache().folder + "/" + std::string(filePath);
}

// The returned pointer stays good while other tables load, since a std::map never moves its nodes;
// Reset ends its life. A failure is not remembered, so the next call tries the file again.
const CsvRows* DataXls::Table_Load(std::string_view name) {
    auto& cache = TheCache();
    if (auto it = cache.tables.find(name); it != cache.tables.end()) return &it->second;
    try {
        std::string text = ReadFile(PATH_SA("table/" + std::string(name) + ".u8csv"));
        CsvRows rows = CsvParser{}.Parse(text);
        return &cache.tables.emplace(std::string(name), std::move(rows)).first->second;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("TableLoad 에러 : ") + e.what());
        return nullptr;
    }
}

const CsvRows& DataXls::Require(std::string_view name) {
    const CsvRows* rows = Table_Load(name);
    if (!rows) throw std::runtime_error("table " + std::string(name) + " could not be read");
    return *rows;
}

const CsvRow& DataXls::Table_Data(std::string_view name, int y) {
    const CsvRows& rows = Require(name);
    if (y < 0 || size_t(y) >= rows.size())
        throw std::out_of_range("table " + std::string(name) + " has no row " + std::to_string(y));
    return rows[size_t(y)];
}

const std::string& DataXls::Table_Text(std::string_view name, int x, int y) {
    const CsvRow& row = Table_Data(name, y);
    // The column is checked against this very row, as rows may differ in length.
    if (x < 0 || size_t(x) >= row.size())
        throw std::out_of_range("table " + std::string(name) + " row " + std::to_string(y) + " has no column " +
                                std::to_string(x));
    return row[size_t(x)];
}

std::optional<int> DataXls::ParseInt(std::string_view cell) {
    while (!cell.empty() && IsSpace(cell.front()))
        cell.remove_prefix(1);
    while (!cell.empty() && IsSpace(cell.back()))
        cell.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is dropped first.
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // The end check refuses "12a" and "1.5"; ec reports a number too big for an int, such as
    // 2147483648.
    if (cell.empty() || ec != std::errc() || p != cell.data() + cell.size()) return std::nullopt;
    return v;
}

int DataXls::Table_Int(std::string_view name, int x, int y) {
    const std::string& text = Table_Text(name, x, y);
    auto v = ParseInt(text);
    if (!v)
        throw std::invalid_argument("table " + std::string(name) + " cell (" + std::to_string(x) + ", " +
                                    std::to_string(y) + ") is not an integer: '" + text + "'");
    return *v;
}

int DataXls::Table_FindRow(std::string_view name, int targetX, std::string findVal) {
    std::string normal;
    // Dropping each "\r" and writing "\n" as "\r\n" makes both styles of line break search for the
    // same text.
    for (char c : findVal) {
        if (c == '\r') continue;
        if (c == '\n')
            normal += "\r\n";
        else
            normal += c;
    }
    const CsvRows& rows = Require(name);
    // Rows too short for the column are passed over, and a negative targetX matches nothing.
    for (size_t y = 0; y < rows.size(); ++y)
        if (targetX >= 0 && size_t(targetX) < rows[y].size() && rows[y][size_t(targetX)] == normal) return int(y);
    return -1;
}

std::map<std::string, int> DataXls::Table_Make_RowKey(std::string_view name, int keyColumn) {
    const CsvRows& rows = Require(name);
    std::map<std::string, int> keys;
    for (size_t y = 0; y < rows.size(); ++y) {
        // Unlike in Table_FindRow, a row without the key column throws here.
        const std::string& key = Table_Text(name, keyColumn, int(y));
        if (!keys.emplace(key, int(y)).second)
            throw std::invalid_argument("table " + std::string(name) + " repeats the key '" + key + "'");
    }
    return keys;
}

int DataXls::Table_ColumnLength(std::string_view name) {
    return int(Require(name).size());
}

// The folder stays set, so tables load again on demand, but every row or cell reference handed out
// before is now dangling.
void DataXls::Reset() {
    TheCache().tables.clear();
}
