#pragma once
// The player's key/value preferences, kept in the data folder. Everything the game saves goes through here.
//
// Writes land in memory at once and are read back at once. At the end of each frame the frame's writes join the
// pending ones, or are dropped whole when an exception arose in that frame. Pending writes of whole frames are
// committed together in one transaction about a second after the first of them, and at once when the game goes to
// the background or quits, so a purchase and what it bought are never stored apart. A failed commit (a full disk)
// keeps everything pending and tries again later.
//
// A second copy of the store, updated after every commit, stands by: when the store file turns out damaged on
// opening, it is set aside under a dated name (never overwritten) and the copy takes its place.
//
// Used from the main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/store_values.h"

namespace engine {

class Clock;
class World;
class FolderLock;
class SqliteFile;
class DiskSyncer;

class PreferencesStore {
public:
    struct Options {
        std::filesystem::path folder;
        /// Seconds from the first pending write to its commit.
        double commitDelay = 1.0;
        /// Seconds between attempts after a commit failed.
        double retryDelay = 1.0;
        /// Commits outlast a crash of the game at once; this often they are also synced to the disk, to outlast a
        /// power cut, on a thread of their own (syncing takes milliseconds). Pausing and quitting sync at once.
        double durableInterval = 30.0;
    };

    /// What opening found.
    struct OpenReport {
        bool restoredFromCopy = false;   ///< the store file was damaged or missing and the copy was used
        bool startedEmpty = false;       ///< no usable file: a new store
        std::filesystem::path setAside;  ///< where a damaged store file was moved, if one was
    };

    struct Stats {
        int commits = 0;
        int failedCommits = 0;
        double lastCommitSeconds = 0;  ///< wall time of the last successful commit, both files
    };

    /// Opens (or creates) the store in options.folder and claims the folder. Throws StorageError when another game
    /// holds the folder or the store cannot be read or written.
    PreferencesStore(Options options, const Clock& clock);
    /// Commits what is left.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    static constexpr const char* kFileName = "preferences.db";
    static constexpr const char* kCopyFileName = "preferences.copy.db";

    // Values. Keys and texts are byte strings: any byte, NUL included.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int64_t value);
    /// The text under key; the fallback when there is none or the key holds an integer.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<std::string> FindString(std::string_view key) const;
    /// The integer under key; the fallback when there is none or the key holds a text.
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Gives the text to store; nothing to store nothing (saving was stopped meanwhile).
    using Encoder = std::function<std::optional<std::string>()>;
    /// A text kept by the game in its own form and encoded only once it is needed: right before the commit that
    /// stores it, when the key is read, or by EncodeDeferred. Marking it again meanwhile costs nothing more, so a
    /// value changed many times a second is encoded at most once per commit. Like any write it belongs to this frame
    /// and is dropped with it on an exception; a later write, delete or mark of the key replaces it.
    void SetStringLater(std::string_view key, Encoder encode);
    /// Encodes every deferred text now, into the frame or pending commit it was marked in: before the game lets go
    /// of what the encoders read.
    void EncodeDeferred();

    // The frame.
    /// Joins the world's frame: its commit phase ends each frame here, and pausing or quitting commits at once.
    void Attach(World& world);
    void Detach();
    /// Ends a frame by hand (what the commit phase does): drops the frame's writes when it had an exception, else
    /// makes them pending, then commits when due.
    void EndFrame(bool exceptionThisFrame);
    /// Commits every whole frame now and syncs it to the disk; between frames that includes what was written since
    /// the last one, inside a frame the frame's own writes follow at its end. False when the commit failed (the
    /// writes stay pending).
    bool Flush();

    bool HasUncommitted() const { return !PendingEmpty() || !FrameEmpty(); }
    const OpenReport& Report() const { return report_; }
    const Stats& GetStats() const { return stats_; }

private:
    using Deferred = std::map<std::string, Encoder, std::less<>>;

    const StoredValue* Find(std::string_view key) const;
    void Write(std::string_view key, std::optional<StoredValue> value);
    /// Encodes the deferred text that a read of key would see, if there is one.
    void EncodeForRead(std::string_view key);
    static void Encode(Deferred& deferred, StoreChanges& into);
    bool FrameEmpty() const { return frame_.Empty() && frameLater_.empty(); }
    bool PendingEmpty() const { return pending_.Empty() && pendingLater_.empty(); }
    void Open();
    void MakePending();
    void CommitIfDue();
    bool Commit(bool durable);
    bool WriteFiles();
    bool MakeDurable();
    std::filesystem::path SetAside(const std::filesystem::path& file) const;

    Options options_;
    const Clock& clock_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<SqliteFile> main_;
    std::unique_ptr<SqliteFile> copy_;
    std::unique_ptr<DiskSyncer> syncer_;
    bool copyBehind_ = false;  // the copy missed a commit and must be rewritten whole

    StoredValues committed_;  // what the store file holds
    StoreChanges pending_;    // whole frames, not yet committed
    StoreChanges frame_;      // the frame under way
    Deferred pendingLater_;   // deferred texts of whole frames; no key of them is in pending_
    Deferred frameLater_;     // deferred texts of the frame under way; no key of them is in frame_
    double pendingSince_ = 0;
    double retryAt_ = 0;
    double durableAt_ = 0;
    bool unsynced_ = false;  // commits since the last sync to the disk
    bool failing_ = false;
    bool forceCommit_ = false;

    World* world_ = nullptr;
    int commitHook_ = 0, pauseHandler_ = 0, quitHandler_ = 0;
    OpenReport report_;
    Stats stats_;
};

}  // namespace engine
