// The save kept in the games service's saved game: reading it for the account check and the preview, writing it,
// and the time limit of a request that gets no answer.
#include <string>

#include "online/social/social_manager.h"
#include "foundation/data/data_manager.h"
#include "online/social/social_common.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/games_service.h"

using namespace online::social;

namespace {

// Goes to a save's completion together with answered = false. An answered save carries the numeric
// SavedGameStatus instead.
constexpr int kStatusTimeout = -1;

}  // namespace

void SocialManager::AcceptCloudSave() {
    // A failed restore keeps the local save and shows its own message; the check is marked done
    // either way, so nobody waits on it.
    Restore(loadedData, true);
    m_bAcountCheckProcessDone = true;
}

// Callers must first check that a games service exists and that no request is outstanding, as
// ReadCloud and SaveData do.
void SocialManager::OpenForRequest(std::function<void(engine::Ref<SocialManager> self, int request)> then) {
    isProcessing = true;
    timeLimit_ = kCloudTimeLimit;
    // The number tells late answers apart. If request 1 times out and request 2 starts,
    // isProcessing is true again, but an answer to 1 no longer matches request_ and is dropped.
    int request = ++request_;
    engine::Ref<SocialManager> self = GetRef<SocialManager>();
    Games()->OpenSavedGame(saveFileName, [self, request, then = std::move(then)](engine::SavedGameStatus opened) {
        if (!self || !self->Outstanding(request)) return;  // answered after its time-out
        if (opened != engine::SavedGameStatus::Success) {
            engine::Log::Warning(fmt::format("Saved game open failed: {}", static_cast<int>(opened)));
            return;  // stays outstanding until the time limit
        }
        then(self, request);
    });
}

bool SocialManager::ReadCloud(std::function<void(bool, const std::string&)> done) {
    if (isProcessing || !Games()) return false;
    // Stored before the open begins, so Update can still report a failure when the open never
    // succeeds. On a false return `done` was neither kept nor called.
    readDone_ = std::move(done);
    OpenForRequest([](engine::Ref<SocialManager> self, int request) {
        Games()->ReadSavedGame(self->saveFileName,
                               [self, request](engine::SavedGameStatus read, const std::string& bytes) {
                                   if (!self || !self->Outstanding(request)) return;
                                   // Moved out first, because EndCloudRequest clears readDone_.
                                   // Ending the request before the call lets `done` start a new
                                   // one.
                                   auto done = std::move(self->readDone_);
                                   self->EndCloudRequest();
                                   if (read != engine::SavedGameStatus::Success) {
                                       Message(Text_UI_LoadData, Text_UI_LoadDataFail);
                                       if (done) done(false, "");
                                       return;
                                   }
                                   self->ProcessCloudData(bytes);
                                   if (done) done(true, self->loadedData);
                               });
    });
    return true;
}

void SocialManager::ProcessCloudData(const std::string& bytes) {
    // An empty saved game reads as no save, never as the text of an earlier request.
    if (bytes.empty()) engine::Log::Info("No Data saved to the cloud");
    loadedData = bytes;
}

// Leaves m_saveCompleteAction alone; whoever ends a save has to take that callback out and clear
// it.
void SocialManager::EndCloudRequest() {
    isProcessing = false;
    readDone_ = nullptr;
}

void SocialManager::LoadData(bool bSkip) {
    if (!isAuthenticated()) {
        ShowSignInRequired();
        // Both flags are set even though nothing was loaded, so code that waits for either one
        // goes on.
        m_bLoadState = true;
        m_bAcountCheckProcessDone = true;
        return;
    }
    engine::Ref<SocialManager> self = GetRef<SocialManager>();
    bool started = ReadCloud([self, bSkip](bool read, const std::string& text) {
        Loading(false);
        if (!self) return;
        if (!read) {
            self->loadFailed_ = true;
            return;
        }
        if (text.empty()) {
            self->m_bExistPlayedSaveData = false;
        } else {
            self->m_bExistPlayedSaveData = true;
            // bSkip only holds back the preview; the result flags are set regardless, and
            // CheckAccountState relies on them to show its own popup.
            if (!bSkip && showLoadDataPopup) {
                engine::Ref<SocialManager> owner = self;
                showLoadDataPopup(text, Text(Text_UI_Cancel),
                                  [owner] {
                                      if (owner) owner->AcceptCloudSave();
                                  },
                                  {});
            }
        }
        self->m_bLoadState = true;
    });
    if (started)
        Loading(true);
    else
        loadFailed_ = true;  // another request is outstanding: this load has failed
}

// `completion` runs only for a request that was started; when signed out or refused, the method
// returns without calling it.
void SocialManager::SaveData(bool isMessageSkip, SaveCompletion completion) {
    if (!isAuthenticated()) {
        if (!isMessageSkip) ShowSignInRequired();
        return;
    }
    // Refused while another request is outstanding, leaving that one's completion in place.
    if (isProcessing || !Games()) return;
    Loading(true);
    // The wrapper takes the cover away on an answer and on a time-out alike, since both end by
    // calling it.
    m_saveCompleteAction = [completion = std::move(completion)](bool answered, int status) {
        Loading(false);
        if (completion) completion(answered, status);
    };
    // Whatever is still waiting to be stored goes into the cloud too.
    if (auto* data = DataManager::I(); data && data->isLoaded) DataManager::SaveAllData();
    // The text is fixed before the saved game opens, and that text is committed later. While the
    // request is outstanding ReadCloud refuses to start, so no read replaces it in between.
    loadedData = DataManager::GetDataToString();
    OpenForRequest([](engine::Ref<SocialManager> self, int request) {
        Games()->CommitSavedGame(self->saveFileName, self->loadedData, [self, request](engine::SavedGameStatus s) {
            if (!self || !self->Outstanding(request)) return;
            auto done = std::move(self->m_saveCompleteAction);
            self->m_saveCompleteAction = nullptr;
            self->EndCloudRequest();
            // `answered` is true even when the commit failed, so the completion has to look at the
            // status as well.
            if (done) done(true, static_cast<int>(s));
        });
    });
}

void SocialManager::Update() {
    if (!isProcessing) return;
    // Counts game time: at 0.02 seconds a frame, the 10 seconds last about 500 frames.
    timeLimit_ -= engine::Time::deltaTime;
    if (timeLimit_ > 0) return;
    engine::Log::Info("Cloud request timed out");
    // At most one of the two is set, since a single request is outstanding at a time. Both are
    // taken out before the request is ended, and the callback runs last so that it may start
    // another request.
    auto read = std::move(readDone_);
    auto save = std::move(m_saveCompleteAction);
    m_saveCompleteAction = nullptr;
    bool wasRead = static_cast<bool>(read);
    EndCloudRequest();
    if (wasRead) {
        // A read that timed out gets its message here, while a save leaves the reaction to its
        // completion.
        Message(Text_UI_LoadData, Text_UI_RequestTimeout);
        read(false, "");
    } else if (save) {
        save(false, kStatusTimeout);
    }
}
