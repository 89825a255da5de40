/*
 * Exercises the event recorder and the games service, which both keep their data in a local
 * folder. Restarts are played out by opening a new service on the same folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/net/local_server.h"
#include "platform/services/event_recorder.h"
#include "platform/services/games_service.h"

namespace {

// 200 lines of about 33 bytes come to some 6.7 KB, so older ones must be dropped to stay within
// 2000. Tabs separate fields and newlines separate events, so inside a value both become spaces.
TEST(EventRecorder, KeepsItsFileWithinItsLimitAndTheNewestEvents) {
    testing_net::TempFolder folder;
    engine::EventRecorder recorder(folder.Path() / "analytics.log", 2000);
    for (int i = 0; i < 200; ++i)
        recorder.Record("highstage", {{"stagenum", std::to_string(i)}, {"note", "a\tb\nc"}});
    EXPECT_LE(std::filesystem::file_size(recorder.File()), 2000u);
    std::ifstream in(recorder.File());
    std::string line, last;
    int lines = 0;
    while (std::getline(in, line)) {
        last = line;
        ++lines;
    }
    EXPECT_GT(lines, 10);
    EXPECT_EQ(last, "highstage\tstagenum=199\tnote=a b c");
    EXPECT_EQ(recorder.Entries().back().parameters[0].second, "199");
}

class GamesServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::GamesService> Open(const std::string& player) {
        return std::make_unique<engine::GamesService>(
            engine::GamesService::Options{folder_.Path(), {player, "Smith", "token"}});
    }
    // The answer arrives during Poll; if none came, the status would stay "none".
    static std::pair<bool, std::string> SignIn(engine::GamesService& games, bool prompt) {
        std::pair<bool, std::string> answer{false, "none"};
        games.Authenticate(prompt, [&](bool ok, const std::string& status) { answer = {ok, status}; });
        games.Poll();
        return answer;
    }
    testing_net::TempFolder folder_;
};

TEST_F(GamesServiceTest, PromptsOnceSignsInAgainSilentlyAndStaysOutAfterSigningOut) {
    auto games = Open("p1");
    EXPECT_EQ(SignIn(*games, false), std::make_pair(true, std::string("SUCCESS")));
    games = Open("p1");  // the next start
    EXPECT_TRUE(SignIn(*games, false).first);
    games->SignOut();
    games->SetAutomaticPrompt(false);
    // The assignment builds the new service before destroying the old one, so both briefly share
    // the folder. With automatic prompting off, only an explicit prompt signs the player in again.
    games = Open("p1");
    EXPECT_EQ(SignIn(*games, false), std::make_pair(false, std::string("SIGN_IN_REQUIRED")));
    EXPECT_TRUE(SignIn(*games, true).first);
}

TEST_F(GamesServiceTest, ASavedGameBelongsToItsPlayerAndSurvivesTheService) {
    auto games = Open("p1");
    SignIn(*games, true);
    games->CommitSavedGame("GameSaveFile", "{\"Gold\":\"1\"}", nullptr);
    games = Open("p2");
    SignIn(*games, true);
    // Starting from "unset" shows that the callback ran and really delivered an empty text for the
    // second player.
    std::string read = "unset";
    games->ReadSavedGame("GameSaveFile", [&](engine::SavedGameStatus, const std::string& b) { read = b; });
    games->Poll();
    EXPECT_EQ(read, "");
    games = Open("p1");
    SignIn(*games, true);
    games->ReadSavedGame("GameSaveFile", [&](engine::SavedGameStatus, const std::string& b) { read = b; });
    games->Poll();
    EXPECT_EQ(read, "{\"Gold\":\"1\"}");
}

}  // namespace
