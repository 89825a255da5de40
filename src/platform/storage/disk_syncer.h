#pragma once
// Runs a slow sync to the disk on a thread of its own when asked, so the frame does not wait for the disk.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class DiskSyncer {
public:
    /// `sync` runs on the syncer's thread, beside whatever the caller does meanwhile.
    explicit DiskSyncer(std::function<bool()> sync);
    /// Waits for a sync under way.
    ~DiskSyncer();
    DiskSyncer(const DiskSyncer&) = delete;
    DiskSyncer& operator=(const DiskSyncer&) = delete;

    /// Starts a sync on the thread and returns at once; a request while one is waiting adds nothing.
    void Request();
    /// True once after a sync on the thread failed.
    bool TakeFailure() { return failed_.exchange(false); }

private:
    void Run();

    std::function<bool()> sync_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::atomic<bool> failed_{false};
    std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace engine
