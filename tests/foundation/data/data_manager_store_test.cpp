/*
 * Checks the key and value layer of DataManager over a real preferences store in a temporary
 * folder: encoding, the key list, deferred values and the cloud text. Values go in through
 * SAVEDATA or SAVEDATA_LATER and come out through LOADDATA or, all together, through
 * GetDataToString. DataManager keeps its state in statics, so the fixture resets them before it
 * drops or replaces the store. Opening again over the same folder plays the part of a restart,
 * with the same device name or another.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "foundation/data/data_manager.h"
#include "platform/core/clock.h"
#include "platform/core/json_record.h"
#include "platform/storage/preferences_store.h"

namespace {

namespace fs = std::filesystem;

struct SavedStateTest : ::testing::Test {
    engine::ManualClock clock{0};
    // The process id keeps test programs that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("kelvand_saved_state_" + std::to_string(::getpid()));
    std::unique_ptr<engine::PreferencesStore> store;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        Open("device-A");
    }
    void TearDown() override {
        DataManager::ResetStatics();
        store.reset();
        fs::remove_all(dir);
    }
    void Open(const std::string& device) {
        // The statics are reset while the old store still stands, because the reset writes out
        // deferred values. Only then is the store replaced by one over the same folder.
        DataManager::ResetStatics();
        store.reset();
        store = std::make_unique<engine::PreferencesStore>(engine::PreferencesStore::Options{dir}, clock);
        DataManager::AttachStore(store.get(), device);
    }
};

TEST_F(SavedStateTest, TheFirstWriteListsTheKeyAndTheKeyList) {
    DataManager::SAVEDATA("Gold", "100");
    DataManager::SAVEDATA("Gold", "250");
    EXPECT_EQ(DataManager::LOADDATA("Gold", "0"), "250");
    // The list is itself a stored key, so it names itself. The second write of Gold adds nothing
    // to it.
    EXPECT_EQ(DataManager::LOADDATA(DataManager::ALL_KEYS, ""), "Gold,AllKeys");
    auto cloud = engine::ParseJson(DataManager::GetDataToString());
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->size(), 2u);
    EXPECT_EQ((*cloud)["Gold"], "250");
    EXPECT_EQ((*cloud)["AllKeys"], "Gold,AllKeys");
}

TEST_F(SavedStateTest, ValuesReadBackWholeAndEmptyIsNotTheDefault) {
    for (const char* v : {"a,b,c", "", "한국어 テキスト 中文", "{\"x\":[1,2]}"}) {
        DataManager::SAVEDATA("K", v);
        EXPECT_EQ(DataManager::LOADDATA("K", "default"), v);
    }
    EXPECT_EQ(DataManager::LOADDATA("Missing", "default"), "default");
    // The scrambling is its own inverse: applied twice, it returns the text, even for characters
    // of several bytes.
    EXPECT_EQ(DataManager::Invers_233(DataManager::Invers_233("Gold 金 \xF0\x9F\x94\xA8")), "Gold 金 \xF0\x9F\x94\xA8");
    // Plain ASCII scrambles as it does beside other characters.
    const std::string ascii = "{\"id\":42,\"exp\":-7}~ \x01\x7f";
    EXPECT_EQ(DataManager::Invers_233(ascii + "金"), DataManager::Invers_233(ascii) + DataManager::Invers_233("金"));
    EXPECT_NE(DataManager::Invers_233(ascii), ascii);
}

TEST_F(SavedStateTest, ALaterValueIsListedReadBackAndGoneWhenSavingStopsFirst) {
    std::string list = "one";
    int asked = 0;
    DataManager::SAVEDATA_LATER("Lists", [&] {
        ++asked;
        return list;
    });
    // Storing keeps just the callback. It runs when the value is needed, which is why the read
    // below sees "two", although the list held "one" at the time of the call.
    EXPECT_EQ(asked, 0);
    list = "two";
    EXPECT_EQ(DataManager::LOADDATA("Lists", ""), "two");
    EXPECT_EQ(DataManager::LOADDATA(DataManager::ALL_KEYS, ""), "Lists,AllKeys");
    DataManager::SAVEDATA_LATER("Lists", [&] { return list + "!"; });
    // Building the cloud text also has to ask for the deferred values.
    EXPECT_NE(DataManager::GetDataToString().find("two!"), std::string::npos);

    DataManager::SAVEDATA_LATER("Lists", [] { return std::string("three"); });
    DataManager::ResetStatics();  // encodes it while what it reads still stands
    store.reset();
    Open("device-A");
    EXPECT_EQ(DataManager::LOADDATA("Lists", ""), "three");

    DataManager::SAVEDATA_LATER("Lists", [] { return std::string("after the wipe"); });
    // With saving off, the flush must drop the pending value and leave the stored "three" alone.
    DataManager::savable = false;
    store->Flush();
    DataManager::savable = true;
    EXPECT_EQ(DataManager::LOADDATA("Lists", ""), "three");
}

TEST_F(SavedStateTest, TamperedOrForeignValuesReadAsTheDefault) {
    DataManager::SAVEDATA("Ruby", "5");
    std::string scrambledKey = DataManager::Invers_233("Ruby");
    // The store knows its entries by scrambled keys, so the damage has to be written under that
    // form to reach the entry.
    store->SetString(scrambledKey, "not base64 at all!");
    EXPECT_EQ(DataManager::LOADDATA("Ruby", "0"), "0");
    DataManager::SAVEDATA("Ruby", "5");
    std::string cloud = DataManager::GetDataToString();
    Open("device-B");  // the same file on another device
    EXPECT_EQ(DataManager::LOADDATA("Ruby", "0"), "0");
    // The cloud text carries plain values, so it can be restored on a device that cannot read the
    // other one's file.
    ASSERT_TRUE(DataManager::SetDataFromCloud(cloud));
    EXPECT_EQ(DataManager::LOADDATA("Ruby", "0"), "5");
}

TEST_F(SavedStateTest, ABadCloudTextOrARestoreWhileSavingIsOffChangesNothing) {
    DataManager::SAVEDATA("Gold", "100");
    // In turn: no text, an array, an object without keys, a value that is not a string, an object
    // left open and plain words.
    for (const char* bad : {"", "[]", "{}", "{\"Gold\": 5}", "{\"Gold\": \"1\"", "not json"})
        EXPECT_FALSE(DataManager::SetDataFromCloud(bad)) << bad;
    EXPECT_EQ(DataManager::LOADDATA("Gold", "0"), "100");
    DataManager::savable = false;
    EXPECT_FALSE(DataManager::SetDataFromCloud("{\"Gold\": \"7\"}"));
    DataManager::SAVEDATA("Gold", "9");
    EXPECT_EQ(DataManager::LOADDATA("Gold", "0"), "100");
}

TEST_F(SavedStateTest, ARestoreRebuildsTheKeyListSoTheSaveCanBeWrittenAgain) {
    // A text whose key list names a key twice, or a key it does not hold, restores its values alone.
    ASSERT_TRUE(DataManager::SetDataFromCloud(R"({"Gold": "7", "AllKeys": "Gold,Gold,Ruby,AllKeys"})"));
    // The list is built from the values that were restored: Gold appears once, Ruby is left out
    // for want of a value, and AllKeys comes last.
    EXPECT_EQ(DataManager::LOADDATA(DataManager::ALL_KEYS, ""), "Gold,AllKeys");
    EXPECT_EQ(DataManager::GetDataToString(), R"({"Gold":"7","AllKeys":"Gold,AllKeys"})");
    // A key the list cannot hold is refused with the whole text.
    for (const char* bad : {R"({"Gold,Ruby": "1"})", R"({"": "1"})"})
        EXPECT_FALSE(DataManager::SetDataFromCloud(bad)) << bad;
    // The key list is split at commas, so "Gold,Ruby" would read back as two keys. The refusals
    // leave the earlier restore as it was.
    EXPECT_EQ(DataManager::LOADDATA("Gold", "0"), "7");
}

TEST(SavedStateVersions, OlderVersionsCompareByNumberedParts) {
    // Parts compare as numbers, so 1.9 is older than 1.10, and a version that runs out first is
    // older, as 0.6 is than 0.6.1. An empty or non-numeric last version never counts as older.
    struct Case {
        const char *last, *need;
        bool older;
    } cases[] = {{"1.10", "1.9", false}, {"1.9", "1.10", true}, {"0.6", "0.6.1", true}, {"0.6.1", "0.6", false},
                 {"", "0.4.2", false},   {"0.6", "0.6", false}, {"0.x", "0.6", false},  {"0.4.1", "0.4.2", true}};
    for (auto c : cases)
        EXPECT_EQ(DataManager::RequireBelowVersion(c.last, c.need), c.older) << c.last << " " << c.need;
}

}  // namespace
