/*
 * Answers sign-in, saved-game, achievement and score requests from local state, and hands the
 * results back through a queue. A request wraps its callback with Later, and Poll, hooked into a
 * world by Attach, runs the queued callbacks on a later frame. Saved-game, achievement and score
 * requests do their work at the call and queue just the result, while Authenticate makes its
 * decision when its answer runs. Sign-in marks and saved games are files under the options folder;
 * progress, scores and the signed-in flag are members of the object.
 */
#include "platform/services/games_service.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

namespace {

GamesService* current = nullptr;
constexpr const char* kPromptedMark = "prompted";
constexpr const char* kSignedInMark = "signed-in";

// Accepts a name that is a single path component. A separator or ".." would let the joined path in
// SavedGamePath leave the player's folder, and an empty name would address the folder itself.
bool PlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\') return false;
    return true;
}

}  // namespace

GamesService::GamesService(Options options) : options_(std::move(options)) {
    std::error_code ec;
    std::filesystem::create_directories(options_.folder, ec);
    current = this;
}

GamesService::~GamesService() {
    // A service made later may have taken the place already; then it must stay registered.
    if (current == this) current = nullptr;
}

GamesService* GamesService::Current() {
    return current;
}

void GamesService::Attach(World& world) {
    poll_.Attach(world, [this] { Poll(); });
}

void GamesService::Poll() {
    if (hold_) return;
    // The queue is moved out before the walk, so a request made inside an answer lands in answers_
    // and waits for the next Poll instead of changing the deque being iterated.
    for (auto due = std::move(answers_); auto& answer : due) {
        try {
            answer();
        } catch (const std::exception& e) {
            // One throwing callback is logged and the remaining answers are still delivered.
            Log::Exception(e.what(), "games service");
        }
    }
}

void GamesService::Later(std::function<void()> answer) {
    // An answer that arrives during a hold is dropped for good, while those queued before the hold
    // wait until it ends.
    if (!hold_) answers_.push_back(std::move(answer));
}

bool GamesService::TakeFault(Operation operation, SavedGameStatus& status) {
    auto it = faults_.find(operation);
    if (it == faults_.end()) return false;
    status = it->second;
    // A fault serves one request. When none is set, status is left untouched, which is why callers
    // preset it to Success.
    faults_.erase(it);
    return true;
}

void GamesService::FailNext(Operation operation, SavedGameStatus status) {
    // One fault is kept per operation; a second call before the request replaces the first.
    faults_[operation] = status;
}

void GamesService::Authenticate(bool prompt, std::function<void(bool, const std::string&)> done) {
    SavedGameStatus fault;
    // The fault is taken at the call, so it belongs to this request even if others are queued
    // before Poll runs.
    bool failing = TakeFault(Operation::SignIn, fault);
    Later([this, prompt, failing, done = std::move(done)] {
        auto answer = [&](bool ok, const char* status) {
            if (done) done(ok, status);
        };
        // Checked when the answer runs, so of two requests queued together the second sees the
        // sign-in made by the first.
        if (signedIn_) return answer(true, "SUCCESS");
        if (failing) return answer(false, "INTERNAL_ERROR");
        std::error_code ec;
        bool remembered = std::filesystem::exists(options_.folder / kSignedInMark, ec);
        bool prompted = std::filesystem::exists(options_.folder / kPromptedMark, ec);
        // A player who signed in before is signed in again silently; otherwise only a prompt signs in, and without
        // being asked to prompt, the service prompts on the installation's first sign-in only.
        if (!prompt && !remembered && (prompted || !automaticPrompt_)) return answer(false, "SIGN_IN_REQUIRED");
        // Marked before the player decides, so a refusal counts as prompted too: on a fresh
        // folder, a call without prompt asks once, and after a "no" the next such call answers
        // "SIGN_IN_REQUIRED".
        std::ofstream(options_.folder / kPromptedMark) << "1";
        // The prompt offers the device's one profile; without one there is nothing to sign in with.
        if (options_.player.id.empty() || !PlainName(options_.player.id)) return answer(false, "CANCELED");
        // Holds its own copy of done, because the prompt may call it long after this answer has
        // returned.
        auto decide = [this, done](bool yes) {
            if (yes) {
                signedIn_ = true;
                std::ofstream(options_.folder / kSignedInMark) << "1";
            }
            if (done) done(yes, yes ? "SUCCESS" : "CANCELED");
        };
        if (remembered || !prompt_)
            decide(true);
        else
            prompt_(options_.player, decide);
    });
}

void GamesService::SignOut() {
    signedIn_ = false;
    std::error_code ec;
    // Without the mark the next Authenticate no longer signs in silently. The prompted mark stays,
    // so the automatic prompt does not come back.
    std::filesystem::remove(options_.folder / kSignedInMark, ec);
}

std::filesystem::path GamesService::SavedGamePath(const std::string& name) const {
    // Callers check the name with PlainName first; the player id passed the same check at sign-in.
    return options_.folder / options_.player.id / name;
}

void GamesService::OpenSavedGame(const std::string& name, std::function<void(SavedGameStatus)> done) {
    SavedGameStatus status = SavedGameStatus::Success;
    // The fault is asked for first, so it is used up and its status wins even when signed out. No
    // file is looked at: a name never committed opens with Success.
    if (!TakeFault(Operation::Open, status) && (!signedIn_ || !PlainName(name)))
        status = SavedGameStatus::AuthenticationError;
    Later([status, done = std::move(done)] {
        if (done) done(status);
    });
}

void GamesService::ReadSavedGame(const std::string& name,
                                 std::function<void(SavedGameStatus, const std::string&)> done) {
    SavedGameStatus status = SavedGameStatus::Success;
    std::string bytes;
    if (!TakeFault(Operation::Read, status)) {
        if (!signedIn_ || !PlainName(name)) {
            status = SavedGameStatus::AuthenticationError;
        } else {
            std::ifstream in(SavedGamePath(name), std::ios::binary);
            std::stringstream all;
            // A saved game that does not exist reads as Success with empty bytes.
            if (in) all << in.rdbuf();
            bytes = all.str();
        }
    }
    Later([status, bytes = std::move(bytes), done = std::move(done)] {
        if (done) done(status, bytes);
    });
}

void GamesService::CommitSavedGame(const std::string& name, const std::string& bytes,
                                   std::function<void(SavedGameStatus)> done) {
    SavedGameStatus status = SavedGameStatus::Success;
    if (!TakeFault(Operation::Commit, status)) {
        if (!signedIn_ || !PlainName(name)) {
            status = SavedGameStatus::AuthenticationError;
        } else {
            // Written aside and renamed, so a cut-off write never leaves half a saved game.
            std::error_code ec;
            std::filesystem::path path = SavedGamePath(name);
            std::filesystem::create_directories(path.parent_path(), ec);
            std::filesystem::path temporary = path;
            temporary += ".new";
            {
                std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
                out << bytes;
                // Flushing here brings out write errors while the status can still change; the
                // rename below must not run after a failed write.
                if (!out.flush()) status = SavedGameStatus::InternalError;
            }
            if (status == SavedGameStatus::Success) std::filesystem::rename(temporary, path, ec);
            if (ec) status = SavedGameStatus::InternalError;
        }
    }
    Later([status, done = std::move(done)] {
        if (done) done(status);
    });
}

void GamesService::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) {
    SavedGameStatus fault;
    // Signed out, the fault is not consumed and stays for the next request made while signed in.
    bool ok = signedIn_ && !TakeFault(Operation::Achievement, fault);
    // Progress never goes back: 50 followed by 30 keeps 50. A new achievement starts from 0.
    if (ok) achievements_[achievementId] = std::max(achievements_[achievementId], progress);
    Later([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

void GamesService::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) {
    SavedGameStatus fault;
    bool ok = signedIn_ && !TakeFault(Operation::Score, fault);
    if (ok) {
        // The first score is stored as it is, even a negative one; starting from a default 0 would
        // turn a first score of -5 into 0.
        auto [it, added] = scores_.emplace(leaderboardId, score);
        if (!added) it->second = std::max(it->second, score);
    }
    Later([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

void GamesService::ShowAchievementsUI() {
    // The counter is the visible effect of showing a screen, read back through ScreensShown().
    ++screensShown_;
    Log::Info("Games service: achievements screen");
}

void GamesService::ShowLeaderboardUI() {
    ++screensShown_;
    Log::Info("Games service: leaderboard screen");
}

}  // namespace engine
