/*
 * Both lookups return an empty optional and one line in `error` on failure; on success `error` is
 * left untouched.
 */
#include "app/folders.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace app {
namespace fs = std::filesystem;

namespace {

// Linux shows the running program as this symlink; if it cannot be read, the current directory
// stands in.
std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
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
    // Absolute, so a later change of working directory cannot redirect it.
    return fs::absolute(folder, ec).string();
}

std::optional<std::string> MakeTemporaryFolder(std::string& error) {
    std::string pattern = (fs::temp_directory_path() / "kelvand-play-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the six X's in place, so `pattern` then holds the
    // real path.
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a temporary data folder";
        return std::nullopt;
    }
    return pattern;
}

}  // namespace app
