/*
 * Prepares the data folder, the device identifier and the language at construction, then serves
 * the clipboard and web links. The constructor runs its steps in a fixed order, since the
 * identifier files need a writable folder, and a failing step throws SystemError. The identifier
 * is kept in two files, each written under a temporary name and then put in place, so that either
 * can restore the other. Opened links start child processes whose ids are kept in openers_ until
 * ReapLinkOpeners collects them.
 */
#include "platform/services/system.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"

// Handed to posix_spawnp so that the link opener inherits this process's environment.
extern char** environ;

namespace engine {

namespace {
SystemServices* g_current = nullptr;
}  // namespace

namespace fs = std::filesystem;

namespace {

// Written as two hex digits a byte, so an identifier in text is 32 characters long.
constexpr size_t kDeviceIdBytes = 16;

std::string Lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 0x7f can have.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::vector<std::string> Split(const std::string& s, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    // Empty text gives no parts at all, and a trailing separator adds no empty part.
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

bool IsHex(std::string_view s) {
    // Lower case only, and empty text passes, so the caller checks the length itself.
    return s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string RandomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    size_t got = 0;
    while (got < bytes) {
        // getrandom may return fewer bytes than asked or be interrupted by a signal; the loop goes
        // on until all have arrived.
        ssize_t n = getrandom(raw.data() + got, bytes - got, 0);
        if (n < 0 && errno != EINTR) throw SystemError(std::string("no random source: ") + std::strerror(errno));
        if (n > 0) got += size_t(n);
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : raw) {
        // High half first: the byte 0xa7 becomes "a7".
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

void SyncFolder(const fs::path& folder) {
    // Syncing the folder makes a new or renamed entry in it last through a crash. It is best
    // effort: failures are ignored.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// ---- language ----

std::string_view CountryCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean:
            return "KR";
        case SystemLanguage::Japanese:
            return "JP";
        case SystemLanguage::ChineseSimplified:
            return "CN";
        case SystemLanguage::ChineseTraditional:
            return "TW";
        case SystemLanguage::English:
            // English shares the final return, which also serves a value outside the enumeration.
            break;
    }
    return "US";
}

std::optional<SystemLanguage> ParseLanguage(std::string_view text) {
    std::string name = Lower(text);
    name = name.substr(0, name.find_first_of(".@"));  // encoding and modifier say nothing of the language
    // One separator is left to handle: "zh-Hant" becomes "zh_hant", and "ko_KR.UTF-8" has become
    // "ko_kr" by now.
    std::replace(name.begin(), name.end(), '-', '_');
    for (SystemLanguage l : {SystemLanguage::English, SystemLanguage::Korean, SystemLanguage::Japanese,
                             SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional})
        if (name == Lower(CountryCode(l))) return l;

    std::vector<std::string> parts = Split(name, '_');
    // Reached with no parts when the text is empty or starts with '.' or '@'.
    if (parts.empty()) return std::nullopt;
    const std::string& language = parts[0];
    if (language == "en") return SystemLanguage::English;
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language != "zh") return std::nullopt;
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo")
            return SystemLanguage::ChineseTraditional;
    // Chinese without a traditional script or region is taken as simplified, so "zh", "zh_CN" and
    // "zh_SG" all end here.
    return SystemLanguage::ChineseSimplified;
}

SystemLanguage LanguageFromEnvironment(const std::function<const char*(const char*)>& lookup) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(variable);
        // An empty variable counts as unset. The first one with text decides alone:
        // LANGUAGE="fr:ko" gives English, and LANG is not consulted.
        if (!value || !*value) continue;
        // LANGUAGE lists preferences in order; the first is the player's choice.
        const std::string_view text(value);
        return ParseLanguage(text.substr(0, text.find(':'))).value_or(SystemLanguage::English);
    }
    return SystemLanguage::English;
}

// ---- the services ----

SystemServices::SystemServices(SystemOptions options) : options_(std::move(options)) {
    if (options_.contentFolder.empty()) throw SystemError("no content folder was given");
    std::error_code ec;
    if (!fs::is_directory(options_.contentFolder, ec))
        throw SystemError("the content folder " + options_.contentFolder.string() + " is missing");
    PrepareDataFolder();
    LoadDeviceId();
    // Set after the steps that throw SystemError: a constructor that throws gets no destructor
    // call, so the pointer would be left dangling.
    g_current = this;
    language_ =
        options_.language ? *options_.language : LanguageFromEnvironment([](const char* n) { return std::getenv(n); });
}

SystemServices::~SystemServices() {
    ReapLinkOpeners();
    // A newer instance may have replaced this one and must stay current.
    if (g_current == this) g_current = nullptr;
}

SystemServices* SystemServices::Current() {
    return g_current;
}

fs::path SystemServices::DefaultDataFolder(std::string_view applicationName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / applicationName;
    const char* home = std::getenv("HOME");
    // With HOME unset or empty as well, the path becomes relative to the working directory.
    return fs::path(home && *home ? home : ".") / ".local" / "share" / applicationName;
}

void SystemServices::PrepareDataFolder() {
    const fs::path& folder = options_.dataFolder;
    if (folder.empty()) throw SystemError("no data folder was given");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw SystemError("cannot create the data folder " + folder.string() + ": " + ec.message());
    // Trying is the only sure test: permissions, read-only mounts and full disks all show here.
    const fs::path probe = folder / (".write-test-" + std::to_string(getpid()));
    // O_EXCL makes the call fail rather than open an existing file, so the unlink below removes
    // just what was created here.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw SystemError("cannot write to the data folder " + folder.string() + ": " + std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
}

namespace {

/// Nothing when the file is missing, empty text when it holds no identifier.
std::optional<std::string> ReadDeviceId(const fs::path& file) {
    std::ifstream in(file);
    std::string id;
    if (!in) return std::nullopt;
    // getline strips the line break, so exactly 32 lower-case hex digits must remain; a cut-off,
    // longer or upper-case line counts as damaged.
    if (!std::getline(in, id) || id.size() != kDeviceIdBytes * 2 || !IsHex(id)) return std::string();
    return id;
}

/// Writes the file whole under another name first. With noClobber it is then linked into place, which never replaces
/// a file (false with EEXIST when one is there); otherwise it is renamed over whatever is there. errno says why on
/// failure.
bool WriteDeviceId(const fs::path& file, const std::string& id, bool noClobber) {
    // The process id keeps two processes starting together from writing into the same temporary
    // file.
    const fs::path fresh = file.string() + ".new-" + std::to_string(getpid());
    int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string line = id + "\n";
    // A short write counts as failure. The data is synced before the file gets its final name, so
    // that name does not come to stand for contents still unwritten.
    bool ok = ::write(fd, line.data(), line.size()) == ssize_t(line.size()) && ::fsync(fd) == 0;
    // Saved because close, unlink and SyncFolder can all overwrite errno, which LoadDeviceId reads
    // to tell EEXIST from other failures.
    int error = errno;
    ::close(fd);
    if (ok) {
        // link checks and creates in one step, so of two processes racing for the name exactly one
        // succeeds. It leaves the temporary name behind, hence the unlink below; after a
        // successful rename that name is already gone.
        ok = noClobber ? ::link(fresh.c_str(), file.c_str()) == 0 : ::rename(fresh.c_str(), file.c_str()) == 0;
        error = errno;
    }
    ::unlink(fresh.c_str());
    SyncFolder(file.parent_path());
    errno = error;
    return ok;
}

}  // namespace

void SystemServices::LoadDeviceId() {
    // The saved values are bound to this identifier, so losing it would lose the save: it is kept twice.
    const fs::path file = options_.dataFolder / kDeviceIdFileName;
    const fs::path copy = file.string() + ".copy";
    const std::optional<std::string> primary = ReadDeviceId(file), second = ReadDeviceId(copy);
    // Reads errno when called, so it must be used right after the failed write, before another
    // call can change it.
    const auto cannotWrite = [&] {
        return SystemError("cannot write to the data folder " + options_.dataFolder.string() + ": " +
                           std::strerror(errno));
    };
    if (primary && !primary->empty()) {
        deviceId_ = *primary;
        // The main file wins: a missing, damaged or different copy is replaced by it. Failing here
        // is just a warning, because the identifier itself is intact.
        if (second != primary && !WriteDeviceId(copy, deviceId_, false))
            Log::Warning("could not copy the device identifier");
        return;
    }
    if (primary) {
        // Kept for inspection rather than overwritten.
        std::error_code ec;
        // Moving it away also frees the name; the no-clobber write below would otherwise fail with
        // EEXIST and find the damaged file again.
        fs::rename(file, file.string() + ".damaged", ec);
        Log::Error("the device identifier file was damaged");
    }
    // A good copy brings the old identifier back; a new one is drawn when neither file holds a
    // usable one.
    const bool fromCopy = second && !second->empty();
    const std::string id = fromCopy ? *second : RandomHex(kDeviceIdBytes);
    if (!WriteDeviceId(file, id, true)) {
        if (errno != EEXIST) throw cannotWrite();
        // Another process made it first: its identifier is the one everybody uses.
        auto winner = ReadDeviceId(file);
        // The file at that name was there a moment ago, so missing or unusable contents leave no
        // identifier to agree on, and start-up stops.
        if (!winner || winner->empty())
            throw SystemError("cannot read the device identifier in " + options_.dataFolder.string());
        deviceId_ = *winner;
    } else {
        deviceId_ = id;
    }
    // A copy that supplied the identifier needs no rewrite. For a new identifier a failed copy is
    // an error, so it is not taken into use with a single file behind it.
    if (!fromCopy && !WriteDeviceId(copy, deviceId_, false)) throw cannotWrite();
}

// ---- clipboard and links ----

void SystemServices::SetClipboard(std::string_view text) {
    // Kept here first, so the text can still be read back when there is no video or the system
    // refuses it.
    clipboard_ = std::string(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(clipboard_.c_str()) != 0)
        Log::Warning(std::string("the system clipboard refused the text: ") + SDL_GetError());
}

std::string SystemServices::Clipboard() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return clipboard_;
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocates the returned text, and the caller has to release it with SDL_free.
    SDL_free(text);
    return out;
}

bool SystemServices::IsWebLink(std::string_view url) {
    // Eight characters are enough for the longer scheme, and lowering them accepts any case. A
    // shorter address is simply taken whole.
    const std::string lower = Lower(url.substr(0, 8));
    size_t rest;
    if (lower.starts_with("https://")) {
        rest = 8;
    } else if (lower.starts_with("http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() <= rest || url[rest] == '/') return false;  // no host
    // Spaces and control characters have no place in an address, and could be read as something else.
    return std::none_of(url.begin(), url.end(), [](char c) { return (unsigned char)c <= ' ' || c == 0x7f; });
}

bool SystemServices::OpenLink(std::string_view url) {
    // Finished openers are collected at each request, so they do not pile up as zombies while the
    // game runs.
    ReapLinkOpeners();
    if (!IsWebLink(url)) {
        Log::Warning("refused to open a link that is not a web address: " + std::string(url));
        return false;
    }
    Log::Info("opening link " + std::string(url));
    if (options_.headless) return true;
    // The address goes to the opener as one argument: no shell ever reads it.
    std::string address(url);
    // argv needs pointers to writable characters, so the name is an array and the address a local
    // string.
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number rather than setting errno. Success means that xdg-open
    // was started, not that a page was shown.
    int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning(std::string("cannot open links: xdg-open: ") + std::strerror(rc));
        return false;
    }
    openers_.push_back(pid);
    return true;
}

void SystemServices::ReapLinkOpeners() {
    std::erase_if(openers_, [](pid_t pid) {
        int status;
        // With WNOHANG the result is 0 while the child still runs, which keeps it in the list. Its
        // own id, once finished, or -1, when there is no such child to wait for, removes it.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace engine
