// A writer killed at random moments must always leave a store that opens at a frame boundary.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/storage/preferences_store.h"
#include "platform/storage/store_fixture.h"

namespace engine {
namespace {

constexpr int kKills = 60;
constexpr int kKeysPerFrame = 24;
constexpr int kMaxKillDelayMicros = 25'000;
constexpr double kWriterLifetimeSeconds = 5.0;

// Every frame rewrites all keys for its counter; a NUL and some bulk make each value a real blob.
std::string ValueFor(int64_t counter, int key) {
    std::string v = std::to_string(counter) + '\0' + std::to_string(key);
    v.append(size_t(100 + key * 10), char('a' + key % 26));
    return v;
}

uint64_t ChecksumFor(int64_t counter) {
    uint64_t h = 1469598103934665603ULL;
    for (int k = 0; k < kKeysPerFrame; ++k)
        for (unsigned char c : ValueFor(counter, k))
            h = (h ^ c) * 1099511628211ULL;
    return h;
}

void WriteFrame(PreferencesStore& s, int64_t counter) {
    s.SetInt("counter", counter);
    for (int k = 0; k < kKeysPerFrame; ++k)
        s.SetString("v" + std::to_string(k), ValueFor(counter, k));
    s.SetString("sum", std::to_string(ChecksumFor(counter)));
}

// Runs in the child until it is killed: normal frames, frames that fault, and frames that clear the store first.
// Says on `ready` when its first frame is committed.
[[noreturn]] void Writer(const PreferencesStore::Options& options, int ready) {
    Log::SetConsoleOutput(false);
    SystemClock clock;
    PreferencesStore s(options, clock);
    int64_t counter = s.GetInt("counter", 0);
    const double start = clock.Monotonic();
    while (clock.Monotonic() - start < kWriterLifetimeSeconds) {
        const int64_t next = counter + 1;
        if (next % 7 == 0) {
            s.SetInt("counter", -1);
            s.SetString("v0", "written by a frame that faulted");
            s.EndFrame(true);
        }
        if (next % 5 == 0) s.DeleteAll();
        WriteFrame(s, next);
        s.EndFrame(false);
        if (ready >= 0 && write(ready, "w", 1) == 1) {
            close(ready);
            ready = -1;
        }
        counter = next;
    }
    _exit(0);
}

using StoreUnderKill = testing::StoreFolder;

TEST_F(StoreUnderKill, AlwaysOpensAtAFrameBoundary) {
    std::mt19937 rng(20260105);
    std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicros);
    // Commit every frame and sync to the disk every few milliseconds: the most moments to be caught in.
    PreferencesStore::Options options = Options(0.0);
    options.durableInterval = 0.003;
    int64_t lastSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            Writer(options, ready[1]);
        }
        close(ready[1]);
        // Every other kill waits until the writer is writing frames, so that however slow the machine, many kills
        // land among commits; the others may also land while the store opens or recovers.
        char byte;
        if (kill % 2 == 1 && read(ready[0], &byte, 1) != 1) ADD_FAILURE() << "the writer died before writing";
        close(ready[0]);
        usleep(useconds_t(delay(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        PreferencesStore s(Options(), clock);
        ASSERT_FALSE(s.Report().restoredFromCopy) << "after kill " << kill;
        const int64_t counter = s.GetInt("counter", 0);
        ASSERT_GE(counter, lastSeen) << "a committed frame was lost after kill " << kill;
        lastSeen = counter;
        if (counter == 0) {
            ASSERT_FALSE(s.HasKey("v0")) << "after kill " << kill;
            continue;
        }
        for (int k = 0; k < kKeysPerFrame; ++k)
            ASSERT_EQ(s.GetString("v" + std::to_string(k)), ValueFor(counter, k))
                << "key " << k << " after kill " << kill;
        ASSERT_EQ(s.GetString("sum"), std::to_string(ChecksumFor(counter))) << "after kill " << kill;
    }
    EXPECT_EQ(CountFiles(".damaged-"), 0);
    // How far the writer gets depends on the machine's load; it must at least have committed something.
    EXPECT_GT(lastSeen, 0) << "the writer never committed a frame";
}

TEST_F(StoreUnderKill, RecoveryFromADamagedFileSurvivesBeingKilled) {
    constexpr int kRecoveryKills = 20;
    constexpr int kMaxRecoveryDelayMicros = 15'000;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> delay(0, kMaxRecoveryDelayMicros);
    {
        PreferencesStore s(Options(), clock);
        WriteFrame(s, 42);
    }
    for (int kill = 0; kill < kRecoveryKills; ++kill) {
        {
            std::fstream f(folder / PreferencesStore::kFileName, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(0);
            f << std::string(100, 'X');
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetConsoleOutput(false);
            PreferencesStore s(Options(), clock);
            _exit(0);
        }
        usleep(useconds_t(delay(rng)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Log::SetConsoleOutput(false);
        PreferencesStore s(Options(), clock);
        Log::SetConsoleOutput(true);
        ASSERT_FALSE(s.Report().startedEmpty) << "the save was lost after kill " << kill;
        ASSERT_EQ(s.GetInt("counter"), 42) << "after kill " << kill;
        ASSERT_EQ(s.GetString("sum"), std::to_string(ChecksumFor(42))) << "after kill " << kill;
    }
}

}  // namespace
}  // namespace engine
