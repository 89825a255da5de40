/*
 * Keeps one thread asleep until Request or the destructor sets a flag under mutex_, and runs sync_
 * with the mutex released, so Request need not wait for a sync under way.
 */
#include "platform/storage/disk_syncer.h"

namespace engine {

DiskSyncer::DiskSyncer(std::function<bool()> sync) : sync_(std::move(sync)), thread_([this] { Run(); }) {}

DiskSyncer::~DiskSyncer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void DiskSyncer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void DiskSyncer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) return;
        // Cleared before the sync starts, so a request made during it causes another run.
        requested_ = false;
        lock.unlock();
        if (!sync_()) failed_ = true;
        lock.lock();
    }
}

}  // namespace engine
