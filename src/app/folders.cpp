#include "app/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace app {
namespace fs = std::filesystem;

namespace {

std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

bool Writable(const fs::path& folder) {
    fs::path probe = folder / ".write-test";
    {
        std::ofstream f(probe);
        if (!(f << "ok")) return false;
    }
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

}  // namespace

std::optional<std::string> ResolveContentFolder(const std::string& given, std::string& error) {
    fs::path folder = given.empty() ? fs::path(ExecutableFolder()) / "content" : fs::path(given);
    std::error_code ec;
    if (!fs::is_directory(folder / "table", ec)) {
        error =
            "the content folder " + folder.string() + " has no table/ folder (build the game first, or pass --content)";
        return std::nullopt;
    }
    return fs::absolute(folder, ec).string();
}

std::optional<std::string> ResolveDataFolder(const std::string& given, std::string& error) {
    fs::path folder;
    if (!given.empty()) {
        folder = given;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        folder = fs::path(xdg) / "kelvand";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = fs::path(home) / ".local" / "share" / "kelvand";
    } else {
        error = "no data folder: set HOME or pass --data";
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec) || !Writable(folder)) {
        error = "the data folder " + folder.string() + " is not writable";
        return std::nullopt;
    }
    return fs::absolute(folder, ec).string();
}

std::optional<std::string> MakeTemporaryFolder(std::string& error) {
    std::string pattern = (fs::temp_directory_path() / "kelvand-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a temporary data folder";
        return std::nullopt;
    }
    return pattern;
}

}  // namespace app
