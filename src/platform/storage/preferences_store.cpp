/*
 * Holds the values in three layers, frame_, pending_ and committed_, and moves changes down them
 * into two SQLite files. Writes go to frame_, or to frameLater_ as an encoder to run later;
 * EndFrame hands them to MakePending, and CommitIfDue or Flush calls Commit, which writes the
 * store file and then the copy. Find reads from the newest layer down. Open has to run first,
 * since it claims the folder and fills committed_. Only the log syncing runs on another thread,
 * and it is given file paths alone, so the layers need no lock.
 */
#include "platform/storage/preferences_store.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/storage/disk_syncer.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/sqlite_file.h"
#include "platform/storage/storage_error.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

}  // namespace

PreferencesStore::PreferencesStore(Options options, const Clock& clock)
    : options_(std::move(options)),
      clock_(clock),
      main_(std::make_unique<SqliteFile>()),
      copy_(std::make_unique<SqliteFile>()) {
    Open();
    // Syncing the logs needs nothing from the open files, so commits never wait for the disk.
    syncer_ =
        std::make_unique<DiskSyncer>([main = options_.folder / kFileName, copy = options_.folder / kCopyFileName] {
            const bool ok = SqliteFile::SyncLog(main);
            // The copy's result is left out: only the store's own log decides whether a failure is
            // reported.
            SqliteFile::SyncLog(copy);
            return ok;
        });
    durableAt_ = clock_.Monotonic() + options_.durableInterval;  // opening left both files synced
}

PreferencesStore::~PreferencesStore() {
    // The hooks capture this, so they go before the store does.
    Detach();
    // An exception leaving a destructor would end the process, so it is logged here instead.
    try {
        MakePending();
        Commit(true);
        if (!pending_.Empty()) Commit(true);  // one more try: there is no later
        if (!pending_.Empty()) Log::Error("the last changes could not be saved: " + main_->Why());
    } catch (const std::exception& e) {
        Log::Error(std::string("the last changes could not be saved: ") + e.what());
    }
}

// ---- opening ----

void PreferencesStore::Open() {
    // An error here is not checked, because FolderLock throws when it cannot create its file in
    // the folder.
    std::error_code ec;
    fs::create_directories(options_.folder, ec);
    // The claim comes before either database is touched, since the steps below may move or rewrite
    // the files.
    lock_ = std::make_unique<FolderLock>(options_.folder);

    const fs::path mainFile = options_.folder / kFileName;
    const fs::path copyFile = options_.folder / kCopyFileName;
    using Status = SqliteFile::Status;

    const bool mainExisted = Exists(mainFile);
    Status mainStatus = mainExisted ? main_->Open(mainFile, committed_) : Status::Failed;
    // A file that exists but cannot be opened may still hold good data, so this stops instead of
    // replacing it with the copy. Only a damaged or missing file goes on to the rebuild below.
    if (mainExisted && mainStatus == Status::Failed) throw StorageError("cannot open the saved data: " + main_->Why());
    if (mainStatus == Status::Damaged) {
        report_.setAside = SetAside(mainFile);
        Log::Error("the saved data was damaged (" + main_->Why() + "); it was moved to " + report_.setAside.string());
    }

    StoredValues copyValues;
    const bool copyExisted = Exists(copyFile);
    Status copyStatus = copyExisted ? copy_->Open(copyFile, copyValues) : Status::Failed;

    if (mainStatus != Status::Ok) {
        if (copyStatus == Status::Ok) {
            committed_ = copyValues;
            report_.restoredFromCopy = true;
            Log::Warning("the saved data was restored from its standby copy");
        } else {
            committed_.clear();
            report_.startedEmpty = true;
            if (mainExisted || copyExisted) Log::Error("no good copy of the saved data was found; starting afresh");
        }
        std::string why;
        // The store file is built anew from committed_ and then opened, because main_ has no open
        // file at this point. The values read back into check are not used.
        if (SqliteFile::WriteWhole(mainFile, committed_, why) != Status::Ok)
            throw StorageError("cannot write the saved data: " + why);
        StoredValues check;
        if (main_->Open(mainFile, check) != Status::Ok)
            throw StorageError("cannot open the saved data: " + main_->Why());
    }

    // Bring the standby copy level with the store; it may be a commit behind after a crash.
    if (copyStatus == Status::Ok) {
        // After a restore the two are equal and nothing is written. If the rewrite fails,
        // copyBehind_ makes the next commit write the copy whole again.
        if (copyValues != committed_ && !copy_->Replace(committed_)) copyBehind_ = true;
        return;
    }
    if (copyStatus == Status::Damaged) {
        fs::path aside = SetAside(copyFile);
        Log::Warning("the standby copy of the saved data was damaged; it was moved to " + aside.string());
    }
    std::string why;
    StoredValues check;
    if (SqliteFile::WriteWhole(copyFile, committed_, why) != Status::Ok || copy_->Open(copyFile, check) != Status::Ok) {
        Log::Warning("running without a standby copy of the saved data: " + (why.empty() ? copy_->Why() : why));
        // With copy_ closed, WriteFiles goes on with the store file alone.
        copy_->Close();
    }
}

// Moves a file and its logs to a name built from the clock and returns that name. If the name is
// taken, a number is added: a second file set aside within the same second ends in -2, a third in
// -3.
fs::path PreferencesStore::SetAside(const fs::path& file) const {
    const DateTime now = DateTime::Now(clock_);
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute(), now.Second());
    std::string base = file.string() + ".damaged-" + stamp;
    std::string aside = base;
    for (int n = 2; Exists(aside); ++n)
        aside = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) throw StorageError("cannot set aside the damaged saved data " + file.string() + ": " + ec.message());
    // Its logs belong to it and go along, so the set-aside file can still be examined as it was.
    for (const char* suffix : {"-wal", "-journal", "-shm"}) {
        fs::path log = file.string() + suffix;
        // A log that cannot be moved does not stop the opening; WriteWhole removes logs left
        // beside the file it replaces.
        if (Exists(log)) fs::rename(log, aside + suffix, ec);
    }
    return aside;
}

// ---- values ----

const StoredValue* PreferencesStore::Find(std::string_view key) const {
    // Reading a deferred text encodes it: it then stands in its layer as if written.
    if (!frameLater_.empty() || !pendingLater_.empty()) const_cast<PreferencesStore*>(this)->EncodeForRead(key);
    // The newest layer that knows the key decides. An entry without a value marks a deletion and
    // ends the search. The cleared flag is tested after the entries, because those were written
    // after the clearing: with 5 committed, then DeleteAll and a write of 7, the read gives 7,
    // while other keys give null without reaching committed_.
    for (const StoreChanges* layer : {&frame_, &pending_}) {
        auto it = layer->changes.find(key);
        if (it != layer->changes.end()) return it->second ? &*it->second : nullptr;
        if (layer->cleared) return nullptr;
    }
    auto it = committed_.find(key);
    return it == committed_.end() ? nullptr : &it->second;
}

void PreferencesStore::Write(std::string_view key, std::optional<StoredValue> value) {
    // A deferred text left here would be encoded later and overwrite this newer value.
    if (auto it = frameLater_.find(key); it != frameLater_.end()) frameLater_.erase(it);
    frame_.changes.insert_or_assign(std::string(key), std::move(value));
}

void PreferencesStore::SetStringLater(std::string_view key, Encoder encode) {
    // The mirror of Write: a key stands in frame_ or frameLater_, not both, so the later call
    // wins.
    if (auto it = frame_.changes.find(key); it != frame_.changes.end()) frame_.changes.erase(it);
    frameLater_.insert_or_assign(std::string(key), std::move(encode));
}

void PreferencesStore::Encode(Deferred& deferred, StoreChanges& into) {
    // Taken out first: an encoder may read the store, which must not find it again.
    Deferred work = std::move(deferred);
    // A moved-from map has no promised content, so it is emptied explicitly.
    deferred.clear();
    for (auto& [key, encode] : work) {
        std::optional<std::string> text;
        // Caught for each key, so one failing encoder does not keep the others from being saved.
        try {
            text = encode();
        } catch (const std::exception& e) {
            Log::Error("could not save " + key + ": " + e.what());
        }
        if (text) into.changes.insert_or_assign(key, StoredValue(std::move(*text)));
    }
}

// Looks through the layers in the same order as Find and encodes just the text that Find would
// reach, leaving the other keys deferred.
void PreferencesStore::EncodeForRead(std::string_view key) {
    auto encodeOne = [key](Deferred& deferred, StoreChanges& into) {
        auto it = deferred.find(key);
        if (it == deferred.end()) return;
        Deferred one;
        // The entry leaves the map before its encoder runs, so an encoder that reads its own key
        // does not start itself again.
        one.insert(deferred.extract(it));
        Encode(one, into);
    };
    if (frameLater_.contains(key)) return encodeOne(frameLater_, frame_);
    if (frame_.cleared || frame_.changes.contains(key)) return;  // the frame hides what is pending
    encodeOne(pendingLater_, pending_);
}

// Each text goes into its own layer, so those of the current frame can still be dropped by an
// exception.
void PreferencesStore::EncodeDeferred() {
    Encode(pendingLater_, pending_);
    Encode(frameLater_, frame_);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Write(key, StoredValue(std::string(value)));
}

void PreferencesStore::SetInt(std::string_view key, int64_t value) {
    Write(key, StoredValue(value));
}

std::optional<std::string> PreferencesStore::FindString(std::string_view key) const {
    const StoredValue* v = Find(key);
    if (const auto* text = v ? std::get_if<std::string>(v) : nullptr) return *text;
    return std::nullopt;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
    auto text = FindString(key);
    return text ? *text : std::string(fallback);
}

int64_t PreferencesStore::GetInt(std::string_view key, int64_t fallback) const {
    const StoredValue* v = Find(key);
    if (const auto* number = v ? std::get_if<int64_t>(v) : nullptr) return *number;
    return fallback;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PreferencesStore::DeleteKey(std::string_view key) {
    // Stored as an entry without a value, which hides the key in the older layers until the commit
    // erases it.
    Write(key, std::nullopt);
}

// Only the frame's layer changes. Pending and committed values are hidden, not erased, so they
// show again if an exception drops this frame.
void PreferencesStore::DeleteAll() {
    frame_.cleared = true;
    frame_.changes.clear();
    frameLater_.clear();
}

// ---- the frame and commits ----

void PreferencesStore::Attach(World& world) {
    // Attaching again first removes the earlier hooks, or the frame would end here twice.
    Detach();
    world_ = &world;
    commitHook_ = world.AddHook(Phase::Commit, [this] { EndFrame(world_->ExceptionThisFrame()); });
    pauseHandler_ = world.onApplicationPause.Add([this](bool paused) {
        if (paused) Flush();
    });
    quitHandler_ = world.onApplicationQuit.Add([this] { Flush(); });
}

void PreferencesStore::Detach() {
    // The world may be gone already, so its address is compared with the current one before the
    // pointer is used.
    if (world_ && World::Exists() && &World::Current() == world_) {
        world_->RemoveHook(commitHook_);
        world_->onApplicationPause.Remove(pauseHandler_);
        world_->onApplicationQuit.Remove(quitHandler_);
    }
    world_ = nullptr;
}

void PreferencesStore::EndFrame(bool exceptionThisFrame) {
    if (exceptionThisFrame) {
        if (!FrameEmpty()) Log::Warning("the saved values of a frame that raised an exception were dropped");
        frame_ = {};
        frameLater_.clear();
    } else {
        MakePending();
    }
    // Runs after a dropped frame too, since earlier whole frames may be due.
    CommitIfDue();
}

bool PreferencesStore::Flush() {
    // Inside a frame the frame's end commits it at once (an exception later in the frame still drops it). Between
    // frames everything goes now: the host may draw no next frame for a while once the game is in the background.
    // Either way the next frame's end commits at once too, for what later pause and quit handlers write.
    forceCommit_ = true;
    if (!world_ || !world_->InFrame()) MakePending();
    // Goes straight to Commit, without waiting for commitDelay or retryAt_.
    return Commit(true);
}

void PreferencesStore::MakePending() {
    if (FrameEmpty()) return;
    // Set only when nothing was waiting, so steady writing cannot put off the commit: with a delay
    // of 1.0 and a first frame ending at 10.0, the commit falls due at 11.0 whatever is added
    // meanwhile.
    if (PendingEmpty()) pendingSince_ = clock_.Monotonic();
    // What the frame wrote replaces what is pending under the same keys, deferred or not.
    if (frame_.cleared) pendingLater_.clear();
    for (const auto& [key, value] : frame_.changes)
        if (auto it = pendingLater_.find(key); it != pendingLater_.end()) pendingLater_.erase(it);
    for (auto& [key, encode] : frameLater_) {
        // The older pending value goes, which keeps each key in only one of pending_ and
        // pendingLater_.
        if (auto it = pending_.changes.find(key); it != pending_.changes.end()) pending_.changes.erase(it);
        pendingLater_.insert_or_assign(key, std::move(encode));
    }
    frameLater_.clear();
    pending_.Absorb(std::move(frame_));
    // Resets the cleared flag too, or the next frame would hide everything older.
    frame_ = {};
}

void PreferencesStore::CommitIfDue() {
    // The syncer's thread only raises a flag; the warning is logged here, on the main thread.
    if (syncer_->TakeFailure()) Log::Warning("could not sync the saved data to the disk");
    const double now = clock_.Monotonic();
    const bool due = forceCommit_ || now - pendingSince_ >= options_.commitDelay;
    // After a failure at 11.0 with a retryDelay of 1.0, ordinary commits wait until 12.0, while a
    // forced one goes ahead.
    if (!PendingEmpty() && due && (forceCommit_ || now >= retryAt_)) {
        const bool durable = forceCommit_;  // forced by pausing or quitting: onto the disk at once
        forceCommit_ = false;
        Commit(durable);
    }
    // Many commits share one sync. With an interval of 30, a sync asked for at 40 puts the next no
    // earlier than 70, and none is asked for without a new commit.
    if (unsynced_ && now >= durableAt_) {
        durableAt_ = now + options_.durableInterval;
        unsynced_ = false;
        syncer_->Request();
    }
}

bool PreferencesStore::Commit(bool durable) {
    // Encoded before the comparison below, so a deferred text that comes out unchanged is not
    // written either.
    Encode(pendingLater_, pending_);
    // The game saves far more often than it changes anything: a value written as it already stands costs nothing.
    if (!pending_.cleared) {
        // With 5 committed, writing 5 is dropped and writing 6 stays; deleting a key that is not
        // stored is dropped. After a clearing nothing may be dropped, because the files are
        // emptied first and need every value again.
        std::erase_if(pending_.changes, [this](const auto& change) {
            auto it = committed_.find(change.first);
            return change.second ? it != committed_.end() && it->second == *change.second : it == committed_.end();
        });
    }
    // Even with nothing to write, a durable call must still sync earlier commits.
    if (pending_.Empty()) return !durable || MakeDurable();
    if (!WriteFiles()) return false;
    unsynced_ = true;
    if (durable) MakeDurable();
    return true;
}

bool PreferencesStore::WriteFiles() {
    const auto started = std::chrono::steady_clock::now();
    // The store file goes first. If it fails, pending_, committed_ and the copy stay as they were,
    // and the same changes can be tried again.
    if (!main_->Apply(pending_)) {
        ++stats_.failedCommits;
        // Only the first failure in a row is logged.
        if (!failing_) Log::Warning("could not save (" + main_->Why() + "); trying again shortly");
        failing_ = true;
        retryAt_ = clock_.Monotonic() + options_.retryDelay;
        return false;
    }
    if (failing_) Log::Info("saving works again");
    failing_ = false;
    // Has to come before the copy is written, because Replace writes the whole of committed_.
    pending_.ApplyTo(committed_);
    if (copy_->IsOpen()) {
        const bool ok = copyBehind_ ? copy_->Replace(committed_) : copy_->Apply(pending_);
        if (!ok && !copyBehind_) Log::Warning("the standby copy of the saved data fell behind: " + copy_->Why());
        copyBehind_ = !ok;
    }
    // Emptied only now, since the copy needs the same changes.
    pending_ = {};
    ++stats_.commits;
    stats_.lastCommitSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return true;
}

bool PreferencesStore::MakeDurable() {
    // The store's log now, on this thread, because the caller must know it is done; the standby copy can follow.
    durableAt_ = clock_.Monotonic() + options_.durableInterval;
    unsynced_ = false;
    syncer_->Request();
    if (SqliteFile::SyncLog(options_.folder / kFileName)) return true;
    Log::Warning(std::string("could not sync the saved data to the disk: ") + std::strerror(errno));
    return false;
}

}  // namespace engine
