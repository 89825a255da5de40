// Times the store's commits, records through a JSON tree, and big whole numbers. Prints one line per measurement.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/big_int.h"
#include "platform/core/clock.h"
#include "platform/core/composite_format.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"
#include "platform/storage/preferences_store.h"

namespace {

using engine::BigInt;

// Times each call on its own and takes the middle, so a few slow runs do not shift the result. The
// call gets the run's number, so it can write something different each time. `runs` must be at
// least 1; an odd number has a true middle, such as index 50 of 101.
template <class F>
double MedianMicros(int runs, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        f(i);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct ItemSave {
    int id = 0;
    int reinforce = 0;
    int reinforceRestore = 0;
    bool isRankUp = false;
    std::string exp = "0";
};
KELVAND_JSON_RECORD(ItemSave, id, reinforce, reinforceRestore, isRankUp, exp)

// Writes `keys` values of `bytes` each, all changed, and commits; returns the median commit time.
double CommitMicros(engine::PreferencesStore& store, int keys, size_t bytes) {
    std::vector<double> commits;
    for (int run = 0; run < 31; ++run) {
        // The letter moves on with each run, "a" for 0, "z" for 25 and "a" again for 26. A value
        // therefore always differs from the one before it, and no commit finds a key unchanged.
        const std::string value(bytes, char('a' + run % 26));
        for (int k = 0; k < keys; ++k)
            store.SetString("key" + std::to_string(k) + "/" + std::to_string(bytes), value);
        store.EndFrame(false);
        // This is the store's own figure for the commit, so building the texts and setting the
        // values are left out. The measures that use MedianMicros include them.
        commits.push_back(store.GetStats().lastCommitSeconds * 1e6);
    }
    std::sort(commits.begin(), commits.end());
    return commits[commits.size() / 2];
}

void BenchCommit(const std::filesystem::path& folder) {
    // The store is given this clock, so the clock is declared first and goes last.
    engine::SystemClock clock;
    // Every frame's end commits; syncing to the disk only when asked (Flush).
    engine::PreferencesStore store({.folder = folder, .commitDelay = 0, .durableInterval = 1e9}, clock);
    // The game keeps its state in a few dozen texts, some of them long (lists of items and achievements).
    std::printf("commit of 140 KB as 40 values of 3.5 KB (store and standby copy): %.0f us median\n",
                CommitMicros(store, 40, 3500));
    // The same 140,000 bytes as above in 25 times as many values, so the difference between the
    // two lines is the cost per value.
    std::printf("commit of 140 KB as 1,000 values of 140 bytes: %.0f us median\n", CommitMicros(store, 1000, 140));
    // The number changes with each run, so there is one real change to commit each time. The time
    // covers setting the value too.
    double micros = MedianMicros(101, [&](int run) {
        store.SetString("Gold", std::to_string(run));
        store.EndFrame(false);
    });
    std::printf("commit of one changed value: %.0f us median\n", micros);
    // These are the keys of the 40-value measure above, whose last run, number 30, wrote "e" (30 %
    // 26 = 4). The first run here thus already finds the same text; changing the 31 runs there
    // means changing this letter too.
    micros = MedianMicros(101, [&](int) {
        for (int k = 0; k < 40; ++k)
            store.SetString("key" + std::to_string(k) + "/3500", std::string(3500, 'e'));
        store.EndFrame(false);
    });
    std::printf("140 KB saved again unchanged (written and committed): %.0f us median\n", micros);
    // The letters start again at "a" while the store holds "e", so here too each run changes all
    // 40 values.
    micros = MedianMicros(31, [&](int run) {
        for (int k = 0; k < 40; ++k)
            store.SetString("key" + std::to_string(k) + "/3500", std::string(3500, char('a' + run % 26)));
        store.Flush();
    });
    std::printf("140 KB as 40 values committed and synced to the disk (pausing and quitting): %.0f us median\n",
                micros);
}

void BenchJson() {
    std::vector<ItemSave> items(1125);
    // Made from the index, so each run of the program has the same records: the last, 1124, gets
    // 24, true and "1120628".
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = {int(i), int(i % 50), 0, i % 3 == 0, std::to_string(i * 997)};
    std::string text;
    double write = MedianMicros(51, [&](int) { text = engine::WriteJson(items); });
    // Made at full size before the timing, so even the first read finds its records there. It
    // reads the text left by the last write, which is why the writing comes first.
    std::vector<ItemSave> back(items.size());
    double read = MedianMicros(51, [&](int) { engine::ReadJsonInto(text, back); });
    std::printf("1,125 small records to JSON text (%zu bytes): %.0f us; read back into existing records: %.0f us\n",
                text.size(), write, read);
}

void BenchBigInt() {
    constexpr int kOps = 1'000'000;
    // `small` ends at 5 × 1,000,000 × 12,345 = 61,725,000,000, well within 64 bits, while `wide`
    // starts at 30 digits, beyond them.
    BigInt small = 0, wide = *BigInt::Parse("123456789012345678901234567890");
    double us = MedianMicros(5, [&](int) {
        for (int i = 0; i < kOps; ++i)
            small += 12345;
    });
    // A run's microseconds become nanoseconds for one operation: 2,000 us over 1,000,000 additions
    // is 2.0 ns.
    std::printf("BigInt add within 64 bits: %.1f ns\n", us * 1000 / kOps);
    us = MedianMicros(5, [&](int) {
        // A tenth of the operations from here on; the divisor in each printed line must match its
        // loop.
        for (int i = 0; i < kOps / 10; ++i)
            wide += 12345;
    });
    std::printf("BigInt add beyond 64 bits: %.1f ns\n", us * 1000 / (kOps / 10));
    // Kept outside the loops, so the last text is still there to be printed beside the two format
    // timings.
    std::string s;
    us = MedianMicros(5, [&](int) {
        for (int i = 0; i < kOps / 10; ++i)
            s = small.ToString();
    });
    std::printf("BigInt to text within 64 bits: %.1f ns\n", us * 1000 / (kOps / 10));
    us = MedianMicros(5, [&](int) {
        for (int i = 0; i < kOps / 10; ++i)
            s = wide.ToString();
    });
    std::printf("BigInt to text beyond 64 bits: %.1f ns\n", us * 1000 / (kOps / 10));
    us = MedianMicros(5, [&](int) {
        for (int i = 0; i < kOps / 10; ++i)
            s = engine::FormatText("{0:N0}", small);
    });
    std::printf("\"{0:N0}\" of a BigInt: %.1f ns (%s)\n", us * 1000 / (kOps / 10), s.c_str());
    us = MedianMicros(5, [&](int) {
        for (int i = 0; i < kOps / 10; ++i)
            s = engine::FormatText("{0:F1}K", 1234.5678f);
    });
    std::printf("\"{0:F1}K\" of a float: %.1f ns (%s)\n", us * 1000 / (kOps / 10), s.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // "commit", "json" or "bigint" runs one part alone (for a profiler); nothing runs them all.
    const std::string only = argc > 1 ? argv[1] : "";
    engine::Log::SetConsoleOutput(false);
    // mkdtemp replaces the six X in place, so after the call `pattern` is the path of the new
    // folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvand-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    if (only.empty() || only == "commit") BenchCommit(pattern);
    // The store is closed when BenchCommit returns, so its files are no longer in use when the
    // folder is removed.
    std::filesystem::remove_all(pattern);
    if (only.empty() || only == "json") BenchJson();
    if (only.empty() || only == "bigint") BenchBigInt();
}
