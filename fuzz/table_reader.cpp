// The table reader: any text parses into rows of at most 1000 cells, the same way twice, and the game's table
// loaders given any text as one of their tables either load it or throw; nothing else may happen.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/creatures/t_random_object.h"
#include "economy/items/grade.h"
#include "economy/items/t_character.h"
#include "economy/rewards/lucky_box.h"
#include "economy/stages/dungeon_data.h"
#include "foundation/data/csv_parser.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "fuzz_world.h"

namespace {

namespace fs = std::filesystem;

// A table's file name without its extension, and the call that reads it.
struct Loader {
    const char* table;
    std::function<void()> load;
};

// The first input byte picks an entry modulo the size of this list, so adding or reordering
// entries changes which loader an existing corpus file reaches. With six entries, byte 8 picks
// index 2, Grade.
const std::vector<Loader>& Loaders() {
    static const std::vector<Loader> loaders = {
        {"Global_Variable", [] { Global::LoadGlobalTableData(); }},
        {"Character", [] { TCharacter().LoadData(); }},
        {"Grade", [] { Grade().LoadData(); }},
        {"Lucky_Box", [] { LuckyBox().LoadData(); }},
        {"User_Hammering_Random_Object", [] { TRandomObject().LoadData(); }},
        {"Dungeon", [] { TDungeon().LoadData(); }},
    };
    return loaders;
}

// Created on first use and named by process id, so targets running side by side do not overwrite
// each other's tables. It returns the parent folder: that is what DataXls is given, while the
// files go into its table subfolder.
const fs::path& TableFolder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("kelvand_fuzz_tables_" + std::to_string(::getpid()));
        fs::create_directories(f / "table");
        return f;
    }();
    return folder;
}

// The limit is passed separately and must match the parser's own column setting, or the row check
// measures the wrong thing.
void CheckParse(std::string_view text, const CsvParser& parser, size_t limit) {
    CsvRows rows = parser.Parse(text);
    for (const CsvRow& row : rows)
        if (row.size() > limit) fuzz::Broken("a row holds more cells than the limit");
    if (parser.Parse(text) != rows) fuzz::Broken("the same text parsed two ways");
    // Only the last row matters here: an empty row between filled ones is allowed. A row with no
    // cells at all counts as empty too.
    if (parser.TrimTrailingEmptyLines && !rows.empty()) {
        bool empty = true;
        for (const std::string& cell : rows.back())
            empty = empty && cell.empty();
        if (empty) fuzz::Broken("a trailing empty row was kept");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzWorld::Get(false);
    const std::string_view text = fuzz::Text(data, size);

    CheckParse(text, CsvParser{}, CsvParser::kDefaultMaxColumns);
    CsvParser narrow;
    narrow.TrimTrailingEmptyLines = true;
    narrow.MaxColumnsToRead = 3;
    CheckParse(text, narrow, 3);
    // The numbers are thrown away; what is tested is that reading a cell of any content returns
    // normally.
    for (const CsvRow& row : CsvParser{}.Parse(text))
        for (const std::string& cell : row)
            (void)DataXls::ParseInt(cell);

    if (size == 0) return 0;
    const Loader& loader = Loaders()[data[0] % Loaders().size()];
    {
        // The first byte has chosen the loader and is left out of the table. The inner scope
        // closes the stream, so the whole file is written before the loader opens it.
        std::ofstream out(TableFolder() / "table" / (std::string(loader.table) + ".u8csv"), std::ios::binary);
        out.write(text.data() + 1, std::streamsize(text.size() - 1));
    }
    DataXls::Reset();
    DataXls::SetDataFolder(TableFolder().string());
    // Only standard exceptions count as a refusal; anything else thrown ends the process and so
    // fails the input.
    try {
        loader.load();
    } catch (const std::exception&) {
        // A table the game cannot use stops the start-up with the exception screen.
    }
    // The Global_Variable loader fills shared state, which must not carry over into the next
    // input.
    Global::Reset();
    return 0;
}
