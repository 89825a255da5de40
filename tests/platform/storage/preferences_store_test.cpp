/*
 * Runs PreferencesStore against real files in a folder made for each test, with a clock the tests
 * move by hand. Writes gather in an open frame; EndFrame(false) accepts them, EndFrame(true) drops
 * them, and accepted frames reach the disk once the delay has passed, on Flush, or when the store
 * is destroyed. Many tests therefore write in an inner scope and then open another store on the
 * same folder to see what was kept. That scope must end first, because a folder can be held by one
 * store at a time. The later tests damage files or limit their size between or during such runs.
 */
#include "platform/storage/preferences_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/store_fixture.h"

namespace engine {
namespace {

using Store = testing::StoreFolder;

TEST_F(Store, KeepsTextsAndIntegersAcrossRuns) {
    // The explicit lengths keep the bytes around the NULs. Built from the bare literals, the key
    // would end as "k" and the value would be empty.
    const std::string binaryKey("k\0ey", 4), binaryValue("\0\xff\x01 value", 9);
    {
        PreferencesStore s(Options(), clock);
        EXPECT_TRUE(s.Report().startedEmpty);
        s.SetString(binaryKey, binaryValue);
        s.SetString("empty", "");
        s.SetInt("MUTE_BGM", 1);
        s.SetString("gone", "x");
        s.DeleteKey("gone");
        EXPECT_EQ(s.GetString(binaryKey), binaryValue);  // read back before any commit
        EXPECT_EQ(s.GetInt("MUTE_BGM"), 1);
        EXPECT_EQ(s.GetInt("empty", -1), -1);  // a text is not an integer
        EXPECT_EQ(s.GetString("MUTE_BGM", "d"), "d");
        EXPECT_FALSE(s.HasKey("gone"));
    }
    // No EndFrame or Flush was called above, so finding the values here shows that destroying a
    // store commits the frame still open.
    PreferencesStore s(Options(), clock);
    EXPECT_FALSE(s.Report().startedEmpty);
    EXPECT_EQ(s.GetString(binaryKey), binaryValue);
    // An empty text is a stored value, distinct from an absent key.
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.FindString("empty"), "");
    EXPECT_EQ(s.GetInt("MUTE_BGM"), 1);
    EXPECT_FALSE(s.HasKey("gone"));
    // A key cut at its NUL on the way to the disk would turn up here as plain "k".
    EXPECT_FALSE(s.HasKey(std::string("k", 1)));
}

TEST_F(Store, DeleteAllThenWritesInOneFrame) {
    {
        PreferencesStore s(Options(), clock);
        s.SetString("a", "1");
        s.SetString("b", "2");
        s.EndFrame(false);
        // Puts "a" and "b" on disk, so the wipe below has to hide committed values as well as the
        // pending "old".
        s.Flush();
        s.SetString("a", "old");
        s.DeleteAll();
        EXPECT_FALSE(s.HasKey("a"));
        EXPECT_FALSE(s.HasKey("b"));
        // Order within the frame counts: the wipe covers what came before it, and this later write
        // must outlive it, both in reads and on disk.
        s.SetString("c", "3");
        EXPECT_TRUE(s.HasKey("c"));
    }
    PreferencesStore s(Options(), clock);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetString("c"), "3");
}

// The delay runs from the end of the oldest uncommitted frame. With a delay of 1.0, the frame
// ended at 0 falls due at 1.0 and takes the later ones along; had the frame at 0.5 restarted the
// wait, nothing would commit before 1.5.
TEST_F(Store, CommitsWholeFramesAfterTheDelay) {
    PreferencesStore s(Options(1.0), clock);
    s.SetString("payment", "-100");
    s.EndFrame(false);
    clock.Advance(0.5);
    s.SetString("goods", "sword");
    s.EndFrame(false);
    EXPECT_EQ(s.GetStats().commits, 0);
    clock.Advance(0.5);
    s.SetString("more goods", "shield");  // joins the frame that ends now, so it commits with the others
    s.EndFrame(false);
    EXPECT_EQ(s.GetStats().commits, 1);
    EXPECT_FALSE(s.HasUncommitted());
    s.SetString("later", "x");
    s.EndFrame(false);
    EXPECT_TRUE(s.HasUncommitted());  // its own delay starts now
    clock.Advance(1.0);
    s.EndFrame(false);
    EXPECT_EQ(s.GetStats().commits, 2);
    EXPECT_FALSE(s.HasUncommitted());

    s.SetString("payment", "-100");  // saved again as it stands: nothing to commit
    s.DeleteKey("never written");
    s.EndFrame(false);
    clock.Advance(1.0);
    s.EndFrame(false);
    // Still 2 although the full delay has passed: rewriting an equal value and deleting an absent
    // key leave no change behind, so they cost no commit.
    EXPECT_EQ(s.GetStats().commits, 2);
    EXPECT_FALSE(s.HasUncommitted());
}

TEST_F(Store, DeferredTextsAreEncodedOncePerCommitAndReadBackAtOnce) {
    int encoded = 0;
    std::string list = "sword";
    // Captures by reference, so it returns the list as it stands when the store calls it, not when
    // the key was marked. Both variables are declared outside the store's scope and so outlive it.
    auto encoder = [&]() -> std::optional<std::string> {
        ++encoded;
        return list;
    };
    {
        PreferencesStore s(Options(1.0), clock);
        // Thirty strokes of 1/60 s make 0.5 s, half the delay, so no commit falls inside the loop
        // and the encoder must not have run by its end.
        for (int stroke = 0; stroke < 30; ++stroke) {
            list = "sword+" + std::to_string(stroke);
            s.SetStringLater("list", encoder);
            s.SetString("gold", std::to_string(stroke));
            s.EndFrame(false);
            clock.Advance(1.0 / 60);
        }
        EXPECT_EQ(encoded, 0);
        EXPECT_TRUE(s.HasUncommitted());
        clock.Advance(1.0);
        s.EndFrame(false);
        EXPECT_EQ(s.GetStats().commits, 1);
        EXPECT_EQ(encoded, 1);  // the list as it stands at the commit, with the gold of the same moment

        list = "shield";
        s.SetStringLater("list", encoder);
        EXPECT_EQ(s.GetString("list"), "shield");  // a read encodes it
        EXPECT_EQ(encoded, 2);
        s.EndFrame(false);
        clock.Advance(1.0);
        s.EndFrame(false);
        // The text encoded by the read was kept and used for the commit, so the encoder did not
        // run a second time.
        EXPECT_EQ(encoded, 2);

        // Dropped with the frame that raised; replaced by a later direct write; nothing when the encoder says so.
        s.SetStringLater("list", encoder);
        s.EndFrame(true);
        s.SetStringLater("direct", encoder);
        s.SetString("direct", "plain");
        // An empty optional means there is nothing to write, so the key stays absent.
        s.SetStringLater("refused", [] { return std::optional<std::string>(); });
        s.EndFrame(false);
        s.Flush();
        // Neither mark using this encoder ran it: one went with the dropped frame, the other was
        // replaced by the direct write before the flush.
        EXPECT_EQ(encoded, 2);
        EXPECT_EQ(s.GetString("direct"), "plain");
        EXPECT_FALSE(s.HasKey("refused"));

        list = "on quitting";
        s.SetStringLater("list", encoder);
        s.EndFrame(false);
        // This mark is wiped within its own frame, while the "list" mark above belongs to a frame
        // that had already ended. DeleteAll must cancel both, or the encoders would bring the keys
        // back at the commit.
        s.SetStringLater("wiped", encoder);
        s.DeleteAll();
        s.SetString("gold", "0");
        s.EndFrame(false);
    }
    PreferencesStore s(Options(), clock);
    EXPECT_FALSE(s.HasKey("list"));
    EXPECT_FALSE(s.HasKey("wiped"));
    EXPECT_EQ(s.GetString("gold"), "0");
}

TEST_F(Store, DeferredTextsGoWithTheLastCommitAndAMarkReplacesAnEarlierWrite) {
    std::string list = "late";
    {
        PreferencesStore s(Options(1.0), clock);
        s.SetString("list", "early");
        s.EndFrame(false);
        // The mark overrides "early", which sits in an accepted frame that is not yet committed.
        s.SetStringLater("list", [&]() -> std::optional<std::string> { return list; });
        EXPECT_EQ(s.GetString("list"), "late");
        list = "at the end";
        // A fresh mark replaces the text the read has just encoded; otherwise "late" would be
        // committed.
        s.SetStringLater("list", [&]() -> std::optional<std::string> { return list; });
        s.EndFrame(false);
        s.SetStringLater("encoded early", [] { return std::optional<std::string>("kept"); });
        // Runs the waiting encoders now, without ending the frame. The texts then reach the disk
        // when the store is destroyed.
        s.EncodeDeferred();
    }
    PreferencesStore s(Options(), clock);
    EXPECT_EQ(s.GetString("list"), "at the end");
    EXPECT_EQ(s.GetString("encoded early"), "kept");
}

TEST_F(Store, AFrameWithAnExceptionIsDroppedAndEarlierFramesStillCommit) {
    {
        PreferencesStore s(Options(1.0), clock);
        s.SetString("gold", "100");
        s.EndFrame(false);
        s.SetString("gold", "999999");
        s.SetString("cheat", "1");
        // A wipe is part of its frame like any write, so dropping the frame must bring back the
        // gold accepted earlier.
        s.DeleteAll();
        s.EndFrame(true);
        EXPECT_EQ(s.GetString("gold"), "100");
        EXPECT_FALSE(s.HasKey("cheat"));
        clock.Advance(1.0);
        s.EndFrame(false);
        // The dropped frame neither cancels the earlier one nor delays it: that frame ended at 0
        // and commits at 1.0.
        EXPECT_EQ(s.GetStats().commits, 1);
    }
    PreferencesStore s(Options(), clock);
    EXPECT_EQ(s.GetString("gold"), "100");
    EXPECT_FALSE(s.HasKey("cheat"));
}

// Writes the frame number before it pauses or throws, so there is always a write in the open frame
// when either happens. With both flags set, the pause comes first and the fault after it.
struct Thrower : Component {
    PreferencesStore* store = nullptr;
    bool fail = false, pause = false;
    void Update() override {
        store->SetString("frame", std::to_string(Time::frameCount));
        if (pause) World::Current().onApplicationPause.Invoke(true);
        if (fail) throw std::runtime_error("fault in the frame");
    }
};

TEST_F(Store, FollowsTheWorldsFramesPauseAndQuit) {
    {
        PreferencesStore s(Options(10.0), clock);
        World world(clock);
        s.Attach(world);
        Thrower* t = Object::Create("T")->AddComponent<Thrower>();
        t->store = &s;
        world.Frame(0.016);
        world.Frame(0.016);
        EXPECT_EQ(s.GetString("frame"), "2");
        t->fail = true;
        world.Frame(0.016);
        // The read falls back to the last accepted frame.
        EXPECT_EQ(s.GetString("frame"), "2");  // the faulty frame's write is gone
        EXPECT_EQ(s.GetStats().commits, 0);    // long delay: nothing due yet

        world.onApplicationPause.Invoke(true);  // between frames: at once
        EXPECT_EQ(s.GetStats().commits, 1);

        t->fail = false;
        // Runs after the store's own handler has done its commit, so its write is left over and
        // needs another one.
        world.onApplicationPause.Add([&](bool) { s.SetString("paused", "yes"); });  // a game handler after the store's
        world.onApplicationPause.Invoke(true);
        EXPECT_TRUE(s.HasUncommitted());
        world.Frame(0.016);  // forced: the frame's end commits without waiting
        EXPECT_FALSE(s.HasUncommitted());
        world.Frame(0.016);
        // The last frame is still waiting out the ten-second delay; quitting commits it at once.
        world.onApplicationQuit.Invoke();
        EXPECT_FALSE(s.HasUncommitted());
        // Detached while the world still exists: the world is declared after the store, so it is
        // destroyed first.
        s.Detach();
    }
    PreferencesStore s(Options(), clock);
    // The faulted third frame was counted too, so the fifth call to Frame wrote "5".
    EXPECT_EQ(s.GetString("frame"), "5");
    EXPECT_EQ(s.GetString("paused"), "yes");
}

// A pause inside a frame may commit only the frames already accepted. If it committed the open one
// too, a fault later in that frame could no longer take its writes back.
TEST_F(Store, PausingInsideAFrameStillDropsTheFrameWhenItFaults) {
    PreferencesStore s(Options(10.0), clock);
    World world(clock);
    s.Attach(world);
    Thrower* t = Object::Create("T")->AddComponent<Thrower>();
    t->store = &s;
    world.Frame(0.016);
    t->pause = true;
    world.Frame(0.016);  // the earlier frame is committed at the pause, this one at its end
    EXPECT_EQ(s.GetStats().commits, 2);
    EXPECT_FALSE(s.HasUncommitted());
    // Pause is still set, so the third frame writes "3", pauses, and then throws. Nothing earlier
    // is waiting at that pause, and the "3" must be gone afterwards.
    t->fail = true;
    world.Frame(0.016);
    EXPECT_EQ(s.GetString("frame"), "2");
    EXPECT_FALSE(s.HasUncommitted());
    s.Detach();
}

TEST_F(Store, ASecondGameOnTheFolderIsRefused) {
    PreferencesStore first(Options(), clock);
    try {
        PreferencesStore second(Options(), clock);
        FAIL() << "a second store opened the same folder";
    } catch (const StorageError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("already running"), std::string::npos) << message;
        EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
        // Both stores live in this process, so the holder named in the message has the test's own
        // process id.
        EXPECT_NE(message.find(std::to_string(getpid())), std::string::npos) << message;
    }
}

TEST_F(Store, AFolderThatCannotBeMadeIsOneClearError) {
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // store tries to make a folder beneath it.
    std::ofstream(folder / "plain-file") << "x";
    PreferencesStore::Options o = Options();
    o.folder = folder / "plain-file" / "data";
    try {
        PreferencesStore s(o, clock);
        FAIL() << "opened a store under a plain file";
    } catch (const StorageError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(o.folder.string()), std::string::npos) << message;
        // The message must fit on one line.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// Overwrites the store's header so it no longer reads as a database.
void Damage(const std::filesystem::path& file) {
    // Opening for both reading and writing keeps the existing contents; writing alone would
    // truncate the file. The file must already exist, since this mode does not create one.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(0);
    f << std::string(100, 'X');
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheCopyTakesOver) {
    {
        PreferencesStore s(Options(), clock);
        s.SetString("gold", "100");
        s.Flush();
        // Written after the flush and committed when the store closes. Restoring 250 rather than
        // 100 shows that the copy holds the last commit, not just the flushed one.
        s.SetString("gold", "250");
    }
    Damage(folder / PreferencesStore::kFileName);
    {
        PreferencesStore s(Options(), clock);
        EXPECT_TRUE(s.Report().restoredFromCopy);
        // The stamp in the name comes from the fixture's clock.
        EXPECT_EQ(s.Report().setAside.filename(), "preferences.db.damaged-20260105-120000");
        EXPECT_EQ(s.GetString("gold"), "250");
        s.SetString("gold", "300");
    }
    EXPECT_EQ(CountFiles(".damaged-"), 1);
    std::ifstream aside(folder / "preferences.db.damaged-20260105-120000", std::ios::binary);
    std::string head(100, '\0');
    aside.read(head.data(), 100);
    EXPECT_EQ(head, std::string(100, 'X'));  // set aside untouched
    // This third run reads the main file again: the write made after the restore went there, and
    // no second restore is needed.
    PreferencesStore s(Options(), clock);
    EXPECT_FALSE(s.Report().restoredFromCopy);
    EXPECT_EQ(s.GetString("gold"), "300");
}

TEST_F(Store, ADamagedCopyIsRebuiltAndTwoDamagedFilesStartAfresh) {
    {
        PreferencesStore s(Options(), clock);
        s.SetString("gold", "100");
    }
    Damage(folder / PreferencesStore::kCopyFileName);
    {
        PreferencesStore s(Options(), clock);
        // A damaged copy does not count as a restore, since the main file was readable and
        // supplied the data.
        EXPECT_FALSE(s.Report().restoredFromCopy);
        EXPECT_EQ(s.GetString("gold"), "100");
    }
    Damage(folder / PreferencesStore::kFileName);
    {
        PreferencesStore s(Options(), clock);  // the rebuilt copy serves
        EXPECT_TRUE(s.Report().restoredFromCopy);
        EXPECT_EQ(s.GetString("gold"), "100");
    }
    Damage(folder / PreferencesStore::kFileName);
    Damage(folder / PreferencesStore::kCopyFileName);
    PreferencesStore s(Options(), clock);
    EXPECT_TRUE(s.Report().startedEmpty);
    EXPECT_FALSE(s.HasKey("gold"));
    // One copy from the first damage, one main file from the second, and both from the third make
    // 1 + 1 + 2 = 4. The clock stands still here, so the main file is set aside twice under the
    // same stamp and the two must still get different names.
    EXPECT_EQ(CountFiles(".damaged-"), 4);
}

TEST_F(Store, AForeignDatabaseIsSetAsideNotUsed) {
    {
        PreferencesStore s(Options(), clock);
        s.SetString("gold", "100");
    }
    // The main file goes first because copy_file refuses an existing target.
    std::filesystem::remove(folder / PreferencesStore::kFileName);
    std::filesystem::copy_file(folder / PreferencesStore::kCopyFileName, folder / PreferencesStore::kFileName);
    std::filesystem::remove(folder / PreferencesStore::kCopyFileName);
    // A file that is no database at all, with no copy to fall back on.
    std::ofstream(folder / PreferencesStore::kFileName) << "not a database";
    PreferencesStore s(Options(), clock);
    EXPECT_TRUE(s.Report().startedEmpty);
    EXPECT_EQ(CountFiles(".damaged-"), 1);
}

// A file size limit makes the store's files refuse to grow, as a full disk would.
struct FileSizeLimit {
    rlimit saved{};
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process. Ignored, it lets the oversized write fail with an
        // error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tight = saved;
        // Lowers the soft limit only. The hard limit stays as it was, so the destructor can raise
        // the soft one again without privileges.
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    // The limit covers the whole process, so it is lifted on leaving the scope, before the step
    // that expects the commit to succeed.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }
};

TEST_F(Store, AFailedCommitKeepsTheDataAndTriesAgain) {
    // 1 << 20 is 1,048,576 bytes, four times the 262,144 allowed below, so the value cannot fit
    // while the limit holds.
    const std::string big(1 << 20, 'v');
    {
        PreferencesStore s(Options(0.0), clock);
        s.SetString("small", "1");
        s.EndFrame(false);
        {
            FileSizeLimit full(256 * 1024);
            s.SetString("big", big);
            s.EndFrame(false);
            EXPECT_EQ(s.GetStats().failedCommits, 1);
            EXPECT_TRUE(s.HasUncommitted());
            EXPECT_EQ(s.GetString("big"), big);  // still there to read and to commit later
            s.EndFrame(false);
            // Even with a commit delay of zero, a failed commit is not repeated on the next frame;
            // it becomes due again after the clock moves on by a second.
            EXPECT_EQ(s.GetStats().failedCommits, 1);  // waits before trying again
            clock.Advance(1.0);
            s.EndFrame(false);
            EXPECT_EQ(s.GetStats().failedCommits, 2);
        }
        // The retry wait applies after the second failure as well, so time has to pass although
        // the limit is gone.
        clock.Advance(1.0);
        s.EndFrame(false);
        EXPECT_FALSE(s.HasUncommitted());
    }
    PreferencesStore s(Options(), clock);
    EXPECT_EQ(s.GetString("small"), "1");
    EXPECT_EQ(s.GetString("big"), big);
}

}  // namespace
}  // namespace engine
