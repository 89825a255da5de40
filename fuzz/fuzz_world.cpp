/*
 * Builds the one world a fuzz target runs in and puts its save back between inputs. Construction
 * makes a fresh folder, then the clock, the world and the store, attaches the store to DataManager
 * and, on request, loads the tables. After that it commits, so Wrote starts out false, and with
 * tables it keeps the save text as the baseline. RestoreSave returns to that baseline, or to an
 * empty store if there is none, and commits again.
 */
#include "fuzz_world.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/storage/preferences_store.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kNoon = 1767614400;  // 2026-01-05 12:00:00, read as local time

/// Commits at once and never waits for the disk: the folder is thrown away.
constexpr double kNever = 1e12;

// The path lives in a function static, not in FuzzWorld, because the exit handler captures nothing
// and still has to find it.
fs::path& Folder() {
    static fs::path folder;
    return folder;
}

std::string ContentFolder() {
    if (const char* given = std::getenv("KELVAND_CONTENT")) return given;
    return KELVAND_FUZZ_CONTENT;
}

}  // namespace

void Broken(const std::string& what) {
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}

// The flag counts on the first call alone: later calls return the existing world, whatever they
// pass.
FuzzWorld& FuzzWorld::Get(bool withTables) {
    static FuzzWorld* world = new FuzzWorld(withTables);  // kept to the end of the process
    return *world;
}

FuzzWorld::FuzzWorld(bool withTables) {
    engine::Log::SetConsoleOutput(false);
    Folder() = fs::temp_directory_path() / ("kelvand_fuzz_" + std::to_string(::getpid()));
    // A process that ends through Broken aborts, which skips exit handlers, so a folder of the
    // same process id may still be here.
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    // The error code overload keeps a failed removal from throwing during exit.
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(Folder(), ignored);
    });
    clock_ = std::make_unique<engine::ManualClock>(kNoon);
    world_ = std::make_unique<engine::World>(*clock_);
    store_ = std::make_unique<engine::PreferencesStore>(
        engine::PreferencesStore::Options{.folder = Folder(), .commitDelay = 0, .durableInterval = kNever}, *clock_);
    DataManager::ResetStatics();
    DataManager::AttachStore(store_.get(), "fuzz-device");
    if (withTables) {
        DataXls::Reset();
        Global::Reset();
        DataXls::SetDataFolder(ContentFolder());
        DataManager::LoadEverything();
    }
    Commit();
    if (withTables) baseline_ = SaveText();
}

void FuzzWorld::Commit() {
    store_->EndFrame(false);
}

bool FuzzWorld::Wrote() const {
    return store_->HasUncommitted();
}

std::string FuzzWorld::SaveText() const {
    return DataManager::GetDataToString();
}

// Switches saving back on before restoring, whatever the input left it at. An empty baseline means
// a world made without tables, whose save is simply emptied. The final commit keeps the restore
// itself from counting as a write of the next input.
void FuzzWorld::RestoreSave() {
    DataManager::savable = true;
    if (baseline_.empty())
        store_->DeleteAll();
    else if (!DataManager::SetDataFromCloud(baseline_))
        Broken("the baseline save does not restore");
    Commit();
}

}  // namespace fuzz
