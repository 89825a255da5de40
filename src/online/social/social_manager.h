#pragma once
// The one manager between the game and the phone's services: signs the player in to the games service, runs the
// account check that ties the local save to one player, keeps the save in the games service's saved game, reports
// platform achievements and leaderboards, and passes every game event to analytics. Lives across scene loads.

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/startup/singleton.h"
#include "online/social/auth_controller.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"

class SocialManager : public Singleton<SocialManager> {
public:
    using EventArgs = std::vector<std::pair<std::string, std::string>>;
    using SaveCompletion = std::function<void(bool answered, int status)>;

    bool isDone = false;
    online::AuthController authController;
    bool isProcessing = false;
    std::string loadedData;
    std::string saveFileName = "GameSaveFile";
    std::string UserName = "GUEST";
    SaveCompletion m_saveCompleteAction;
    bool m_bFirstCheck = false;
    bool m_bLoadState = false;
    bool m_bExistPlayedSaveData = false;
    bool m_bAcountCheckProcessDone = false;
    engine::Event<> onLoginFinish;

    /// Seconds of game time a cloud request may take before it counts as failed.
    static constexpr float kCloudTimeLimit = 10.0f;

    // Sign-in.
    void StartLogin() { PlatformLogin(false); }
    void RestartLogin() { PlatformLogin(true); }
    void PlatformLogin(bool required);
    void StartLogout();
    void DoneLogin();
    std::string UserId() const;
    bool isAuthenticated() const;
    /// The local save belongs to the signed-in player: only then may a save that asks nothing be written.
    bool OwnsLocalSave() const;
    /// The account check; callers wait for m_bAcountCheckProcessDone.
    static engine::Routine CheckAccountState(engine::Ref<SocialManager> self);
    /// Signs in without asking; a first sign-in on this device takes the game server's copy of the save, if any.
    void RunSilentSignIn();
    /// Signs in to the authentication service with a server code of the games service.
    void CodeAuth(const std::string& code);
    /// Signs in without asking when signed out, and waits for the attempt to end.
    static engine::Routine ICheckLogin(engine::Ref<SocialManager> self);

    // The cloud saved game.
    void LoadData(bool bSkip);
    void SaveData(bool isMessageSkip, SaveCompletion completion = {});
    /// The player accepted the previewed cloud save: it replaces the local one and the game quits.
    void AcceptCloudSave();

    // The copy of the save kept on the game server, besides the saved game.
    /// The server's file of the signed-in player ("" when signed out).
    std::string GetFileName() const;
    /// Offers the server's copy, and on yes downloads it and restores it.
    static engine::Routine DownloadData(engine::Ref<SocialManager> self);
    /// Uploads the save to the server, asking first when the server already holds one (unless `isMessageSkip`).
    static engine::Routine UploadData(engine::Ref<SocialManager> self, bool isMessageSkip);

    /// Opens the cloud save's preview (set by the preview popup): text, cancel label, accept, cancel. Unset, the
    /// preview cannot be offered and a found save is treated as not offered this time.
    static inline std::function<void(const std::string&, const std::string&, std::function<void()>,
                                     std::function<void()>)>
        showLoadDataPopup;

    // Platform achievements and leaderboards.
    struct LeaderboardRow {
        std::string leaderboardId;
        double value = 0;
    };
    /// The achievement rows of the leaderboard kind, in list order (set by the achievements).
    static inline std::function<std::vector<LeaderboardRow>()> leaderboardRows;
    /// Pays every achievement row of a platform achievement that the games service confirmed (set by the
    /// achievements, which pay a one-time row once).
    static inline std::function<void(const std::string&)> onAchievementConfirmed;
    /// Per leaderboard id, in the order of its first row, the highest value.
    static std::vector<LeaderboardRow> BestPerLeaderboard(const std::vector<LeaderboardRow>& rows);
    void ReportAchievement(const std::string& id, float value);
    static engine::Routine OpenLeaderboards(engine::Ref<SocialManager> self);
    void OpenAchievements();

    /// Reports a game event to analytics and, for the attribution service's keys, to it as well.
    static void EventLog(const std::string& key, const EventArgs& args = {});

    /// The sign-in-required message.
    static void ShowSignInRequired();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetUp();
    /// Starts a cloud read; `done` gets (read, text) once, or never when another request is outstanding.
    bool ReadCloud(std::function<void(bool, const std::string&)> done);
    /// Takes the saved game's bytes as the last cloud text.
    void ProcessCloudData(const std::string& bytes);
    void EndCloudRequest();
    /// Makes a new cloud request the outstanding one and opens the saved game; `then` runs once it is open, while
    /// the request is still outstanding. A saved game that fails to open leaves the request to its time limit.
    void OpenForRequest(std::function<void(engine::Ref<SocialManager> self, int request)> then);
    /// Whether `request` is still the outstanding cloud request: an answer after its time-out is dropped.
    bool Outstanding(int request) const { return isProcessing && request_ == request; }
    void Restore(const std::string& text, bool showQuitMessage);
    /// Takes the signed-in player's name and has the sign-in service trust their token (their id when the platform
    /// gave none); `authorised` runs once it does.
    void TakeSignedInPlayer(std::function<void()> authorised = {});
    /// Applies a downloaded copy of the save like an accepted cloud save, then deletes the file.
    void ApplyServerSave(const std::string& fileName, bool showMessages);
    /// The first sign-in of this installation takes the server's copy of the save.
    static engine::Routine FirstLoginDownload(engine::Ref<SocialManager> self);

    bool setUp_ = false;
    float timeLimit_ = 0;
    int request_ = 0;  // the outstanding cloud request; an answer of an earlier one is ignored
    std::function<void(bool, const std::string&)> readDone_;
    bool loadFailed_ = false;
    /// Platform achievements already confirmed in this run: a later report of one pays nothing again.
    std::set<std::string> confirmedAchievements_;
};
