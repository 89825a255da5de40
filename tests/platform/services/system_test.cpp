/*
 * Checks the services around the game: language choice, device identifier, folder errors, web
 * links and the clipboard. The language tests feed in names or a made-up environment, while the
 * rest build SystemServices over a temporary folder, often several times in a row to act as
 * restarts. Most run headless; the link test switches that off and puts its own opener first in
 * PATH.
 */
#include "platform/services/system.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "platform/storage/preferences_store.h"
#include "platform/storage/store_fixture.h"

namespace engine {
namespace {

// Chinese is split by region or script: Hong Kong and Hant give TW, while Singapore, Hans and
// plain zh give CN. Bare country codes work in either case, but a longer word such as "korean"
// does not match by its beginning.
TEST(SystemLanguage, LocaleNamesMapToTheGamesFiveLanguages) {
    struct Case {
        const char* name;
        const char* code;  // null: not one of the game's languages
    } cases[] = {
        {"ko_KR.UTF-8", "KR"}, {"ja_JP.eucJP", "JP"}, {"en_GB", "US"},     {"zh_CN.UTF-8", "CN"},
        {"zh_SG", "CN"},       {"zh-Hans", "CN"},     {"zh", "CN"},        {"zh_TW.UTF-8", "TW"},
        {"zh_HK", "TW"},       {"zh-Hant-TW", "TW"},  {"zh_Hant", "TW"},   {"KR", "KR"},
        {"jp", "JP"},          {"US", "US"},          {"tw", "TW"},        {"fr_FR.UTF-8", nullptr},
        {"C", nullptr},        {"", nullptr},         {"korean", nullptr},
    };
    for (const auto& c : cases) {
        auto l = ParseLanguage(c.name);
        if (!c.code) {
            EXPECT_FALSE(l) << c.name;
        } else {
            // Stops the test before an empty result would be dereferenced below.
            ASSERT_TRUE(l) << c.name;
            EXPECT_EQ(CountryCode(*l), c.code) << c.name;
        }
    }
}

TEST(SystemLanguage, TheFirstLocaleSettingDecides) {
    // Looks names up in a map in place of the process environment, and returns null for a variable
    // that is not set.
    auto from = [](std::map<std::string, std::string> env) {
        return CountryCode(LanguageFromEnvironment([&](const char* n) -> const char* {
            auto it = env.find(n);
            return it == env.end() ? nullptr : it->second.c_str();
        }));
    };
    EXPECT_EQ(from({}), "US");
    EXPECT_EQ(from({{"LANG", "ja_JP.UTF-8"}}), "JP");
    EXPECT_EQ(from({{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", "ko_KR.UTF-8"}}), "KR");
    // LANGUAGE holds a list and outranks LANG; its first entry decides. Set but empty, as in the
    // next case, it is passed over.
    EXPECT_EQ(from({{"LANG", "ko_KR.UTF-8"}, {"LANGUAGE", "zh_TW:en"}}), "TW");
    EXPECT_EQ(from({{"LANG", "ko_KR.UTF-8"}, {"LANGUAGE", ""}}), "KR");
    EXPECT_EQ(from({{"LANG", "ko_KR.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}), "US");  // French or German plays in English
}

// The data folder does not exist beforehand, so building the services has to create it.
struct System : testing::StoreFolder {
    SystemOptions Options() const {
        SystemOptions o;
        o.dataFolder = folder / "data";
        o.contentFolder = folder;
        o.headless = true;
        return o;
    }
};

TEST_F(System, TheDeviceIdentifierLastsAndSurvivesDeletingEveryPreference) {
    std::string id;
    {
        SystemServices s(Options());
        id = s.DeviceId();
        EXPECT_EQ(id.size(), 32u);
        // The preferences share the identifier's folder, so deleting them all and flushing shows
        // that the identifier is kept apart from them.
        PreferencesStore store({.folder = s.DataFolder()}, clock);
        store.SetString("gold", "1");
        store.DeleteAll();
        store.Flush();
    }
    SystemServices again(Options());
    EXPECT_EQ(again.DeviceId(), id);
    EXPECT_EQ(SystemServices::Version(), "1.0.0");
    // Compared with the real environment, so the check holds under whatever locale the tests run
    // in.
    EXPECT_EQ(again.Language(), LanguageFromEnvironment([](const char* n) { return std::getenv(n); }));

    // A damaged identifier file is set aside and the second copy keeps the identifier.
    const auto file = folder / "data" / SystemServices::kDeviceIdFileName;
    // The temporary services below read the folder afresh, as a new start would.
    std::ofstream(file) << "garbled";
    EXPECT_EQ(SystemServices(Options()).DeviceId(), id);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "device-id.damaged"));
    std::filesystem::remove(file);
    EXPECT_EQ(SystemServices(Options()).DeviceId(), id);
    // Both gone: a new device as far as the save is concerned.
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + ".copy");
    EXPECT_NE(SystemServices(Options()).DeviceId(), id);
}

TEST_F(System, FolderProblemsAreOneClearLine) {
    std::ofstream(folder / "plain-file") << "x";
    // Returns the error text, or an empty string when construction succeeds.
    auto message = [&](SystemOptions o) -> std::string {
        try {
            SystemServices s(o);
        } catch (const SystemError& e) {
            return e.what();
        }
        return "";
    };
    SystemOptions underFile = Options();
    underFile.dataFolder = folder / "plain-file" / "data";
    // Searching backwards from position 0 makes this a test of how the message begins, leaving its
    // ending open.
    EXPECT_EQ(message(underFile).rfind("cannot create the data folder " + underFile.dataFolder.string(), 0), 0u)
        << message(underFile);
    SystemOptions noContent = Options();
    noContent.contentFolder = folder / "missing";
    EXPECT_EQ(message(noContent), "the content folder " + noContent.contentFolder.string() + " is missing");
    SystemOptions language = Options();
    language.language = SystemLanguage::Japanese;
    EXPECT_EQ(SystemServices(language).Language(), SystemLanguage::Japanese);
}

// The scheme may be in capitals, but a host is required and spaces or line breaks are refused.
// Shell characters such as $(id) are allowed in a link, so opening it must not pass through a
// shell's expansion.
TEST_F(System, OnlyWebLinksOpen) {
    for (const char* url : {"https://example.com/app", "http://example.com", "HTTPS://EXAMPLE.COM/?q=$(id)"})
        EXPECT_TRUE(SystemServices::IsWebLink(url)) << url;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:///x", "ftp://a.b",
                            "https://a.b/ --help", "https://a.b/\n", "-https://a.b", "market://details?id=x", ""})
        EXPECT_FALSE(SystemServices::IsWebLink(url)) << url;
    SystemServices s(Options());
    EXPECT_TRUE(s.OpenLink("https://example.com"));  // headless: logged only
    EXPECT_FALSE(s.OpenLink("file:///etc/passwd"));
}

TEST_F(System, ALinkReachesTheOpenerAsOneArgument) {
    // A stand-in opener that records what it was given.
    const auto bin = folder / "bin";
    std::filesystem::create_directories(bin);
    const auto record = folder / "opened.txt";
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << "'\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string because the pointer from getenv may not stay valid after setenv.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);
    SystemOptions o = Options();
    o.headless = false;
    {
        SystemServices s(o);
        EXPECT_TRUE(s.OpenLink("https://example.com/?q=$(touch${IFS}pwned);x=`id`"));
        for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The shell creates the output file before printf fills it, so its existence alone does
        // not mean the text is there yet.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    setenv("PATH", savedPath.c_str(), 1);
    std::ifstream in(record);
    std::string got((std::istreambuf_iterator<char>(in)), {});
    // The leading 1 is the argument count, and the link must come through character for character.
    // Had a shell expanded it, touch would have left a file named "pwned" in the working
    // directory.
    EXPECT_EQ(got, "1|https://example.com/?q=$(touch${IFS}pwned);x=`id`");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

// Korean text checks that bytes outside ASCII come back unchanged.
TEST_F(System, TheClipboardWorksWithoutAWindow) {
    SystemServices s(Options());
    s.SetClipboard("오류 AT 대장간");
    EXPECT_EQ(s.Clipboard(), "오류 AT 대장간");
}

}  // namespace
}  // namespace engine
