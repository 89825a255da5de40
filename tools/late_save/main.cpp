// Writes the cloud save text of a late game, made from the shipped tables, to standard output: for measuring and
// for random play from far into the game (`playtest --save FILE`).
//
//   late_save [--content DIR]

#include <cstdio>
#include <string>

#include "app/folders.h"
#include "late_save/late_save.h"
#include "platform/core/log.h"

int main(int argc, char** argv) {
    std::string given;
    if (argc == 3 && std::string(argv[1]) == "--content") given = argv[2];
    std::string error;
    auto content = app::ResolveContentFolder(given, error);
    if (!content) {
        std::fprintf(stderr, "late_save: %s\n", error.c_str());
        return 1;
    }
    engine::Log::SetConsoleOutput(false);
    std::string text = late_save::MakeLateSave(*content, error);
    if (text.empty()) {
        std::fprintf(stderr, "late_save: %s\n", error.c_str());
        return 1;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
