#pragma once
// The phone's games service, as a local stand-in that works with no network: one player profile, signing in and
// out, saved games kept in their own folder (apart from the preferences, so they survive a wipe of the game's
// data), achievement progress and leaderboard scores. Answers arrive asynchronously, from the frame loop's service
// phase, as the phone's would.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/services/frame_poll.h"

namespace engine {

struct GamesPlayer {
    std::string id;
    std::string displayName;
    std::string idToken;
};

/// The saved-game request statuses: success is 1, failures are negative.
enum class SavedGameStatus : int { Success = 1, Timeout = -1, InternalError = -3, AuthenticationError = -4 };

class GamesService {
public:
    struct Options {
        /// Where the service keeps its saved games, scores and the once-only sign-in prompt's mark.
        std::filesystem::path folder;
        /// The profile on this device; an empty id means no account, so every sign-in fails.
        GamesPlayer player;
    };
    enum class Operation { SignIn, Open, Read, Commit, Achievement, Score };

    explicit GamesService(Options options);
    ~GamesService();
    GamesService(const GamesService&) = delete;
    GamesService& operator=(const GamesService&) = delete;

    /// The service of the running game, or null.
    static GamesService* Current();
    /// Delivers the answers in the service phase of the world's frames.
    void Attach(World& world);
    /// Delivers every answer that is due (the frame hook; tests may call it).
    void Poll();

    // Signing in. Without `prompt`, the sign-in prompt shows only on the installation's first sign-in and while the
    // automatic prompt is on; the status text names the outcome ("SUCCESS", "CANCELED", "SIGN_IN_REQUIRED").
    void Authenticate(bool prompt, std::function<void(bool success, const std::string& status)> done);
    /// Shows the sign-in prompt for the profile and later calls `answer` with the player's choice. Without one the
    /// profile is taken as if the player had said yes.
    using Prompt = std::function<void(const GamesPlayer& player, std::function<void(bool)> answer)>;
    void SetPrompt(Prompt prompt) { prompt_ = std::move(prompt); }
    void SignOut();
    void SetAutomaticPrompt(bool on) { automaticPrompt_ = on; }
    bool IsAuthenticated() const { return signedIn_; }
    /// The signed-in player ("" ids when signed out).
    GamesPlayer Player() const { return signedIn_ ? options_.player : GamesPlayer{}; }

    // Saved games of the signed-in player.
    void OpenSavedGame(const std::string& name, std::function<void(SavedGameStatus)> done);
    void ReadSavedGame(const std::string& name, std::function<void(SavedGameStatus, const std::string& bytes)> done);
    void CommitSavedGame(const std::string& name, const std::string& bytes, std::function<void(SavedGameStatus)> done);

    // Achievements and leaderboards.
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done);
    void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    std::map<std::string, double> Achievements() const { return achievements_; }
    std::map<std::string, int64_t> Scores() const { return scores_; }
    int ScreensShown() const { return screensShown_; }

    // Faults, for the tests and the scripted player.
    /// The next request of that kind fails with the status (the sign-in with "INTERNAL_ERROR").
    void FailNext(Operation operation, SavedGameStatus status = SavedGameStatus::InternalError);
    /// While held, requests are taken but never answered.
    void HoldAnswers(bool hold) { hold_ = hold; }

private:
    std::filesystem::path SavedGamePath(const std::string& name) const;
    bool TakeFault(Operation operation, SavedGameStatus& status);
    void Later(std::function<void()> answer);

    Options options_;
    Prompt prompt_;
    bool signedIn_ = false;
    bool automaticPrompt_ = true;
    bool hold_ = false;
    FramePoll poll_;
    int screensShown_ = 0;
    std::map<Operation, SavedGameStatus> faults_;
    std::deque<std::function<void()>> answers_;
    std::map<std::string, double> achievements_;
    std::map<std::string, int64_t> scores_;
};

}  // namespace engine
