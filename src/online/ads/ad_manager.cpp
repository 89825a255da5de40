/*
 * Runs a rewarded video from load to result. LoadRewardAd asks the ad service for an ad and
 * attaches handlers that turn its events into State, the field the waiting routines watch frame by
 * frame. ShowRewardAd loads an ad if none is ready, waits, shows it with the card on top, reports
 * the outcome and starts the next load. ShowScope undoes the pause and delivers the result even
 * when the routine stops early.
 */
#include "online/ads/ad_manager.h"

#include <fmt/format.h>

#include "foundation/clock/time_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/ui/ui_manager.h"
#include "online/ads/ad_card.h"
#include "online/online_settings.h"
#include "online/platform_services.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/ad_service.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace {

using AdState = AdManager::AdState;
constexpr int kTextVideoReward = 100122;

/// Gives the clock and the touches back however a show ends, and reports the result once, even when the routine
/// is stopped on the way.
struct ShowScope {
    std::function<void(AdState)> result;
    // May turn null while the routine waits, so it is tested before State is read.
    engine::Ref<AdManager> self;
    bool paused = false;
    bool reported = false;

    void Pause() {
        if (TimeManager::instance) TimeManager::instance->AddTimeFlag(TimeFlag::Advertising);
        engine::UIRoot::SetTouchMask(std::string(AdManager::kBlockingTouchMask));
        paused = true;
    }
    // Runs twice on a normal show, once from ShowRewardAd and once from the destructor; `paused`
    // makes the second call do nothing, as it does for a show that ended before Pause.
    void Resume() {
        if (!paused) return;
        paused = false;
        if (TimeManager::instance) TimeManager::instance->RemoveTimeFlag(TimeFlag::Advertising);
        engine::UIRoot::SetTouchMask(std::nullopt);
    }
    void Report(AdState state) {
        if (reported) return;
        // Set before the callback runs, so a nested or later Report cannot deliver the result
        // again.
        reported = true;
        if (result) result(state);
        engine::Log::Info(fmt::format("Hide Loading. Result State : {}", AdManager::StateName(state)));
        if (auto* ui = UIManager::I()) ui->ShowAdvertisementLoading(false);
    }
    ~ShowScope() {
        Resume();
        // A routine stopped after the reward was earned still reports Rewarded, so the player is
        // paid; every other early end counts as FailedToLoad.
        if (!reported) Report(self && self->State == AdState::Rewarded ? AdState::Rewarded : AdState::FailedToLoad);
    }
};

// Puts the card under the popup parent, or under the UI manager's own object when there is none.
// Without a UI manager no card appears, and without localization its title is empty.
void ShowCard(const std::shared_ptr<engine::RewardedAd>& ad) {
    auto* ui = UIManager::I();
    if (!ui) return;
    engine::Object* parent = ui->PopupParent ? &ui->PopupParent->GetObject() : &ui->GetObject();
    auto* texts = LocalizationManager::I();
    AdCard::Show(parent, ad, texts ? texts->LoadText(kTextVideoReward) : std::string());
}

}  // namespace

std::string AdManager::defaultRewardAdId() {
    return online::OnlineSettings::Get().rewardAdUnit;
}

std::string AdManager::RewardAdIdFor(const std::string& placement) {
    const auto& units = online::OnlineSettings::Get().placementAdUnits;
    auto it = units.find(placement);
    // With {"box": "unit-a", "away": ""}, "box" gives "unit-a", while "away" and an unlisted
    // placement both give the default unit.
    return it != units.end() && !it->second.empty() ? it->second : defaultRewardAdId();
}

std::string_view AdManager::StateName(AdState state) {
    switch (state) {
        case AdState::None:
            return "None";
        case AdState::Initialized:
            return "Initialized";
        case AdState::Loading:
            return "Loading";
        case AdState::FailedToLoad:
            return "FailedToLoad";
        case AdState::Loaded:
            return "Loaded";
        case AdState::Showing:
            return "Showing";
        case AdState::Shown:
            return "Shown";
        case AdState::Rewarded:
            return "Rewarded";
        case AdState::NoFill:
            return "NoFill";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "None";
}

void AdManager::OnEnable() {
    // Enabling the component again must not put State back to Initialized, which would forget an
    // ad that is loading or loaded.
    if (initialized_) return;
    initialized_ = true;
    State = AdState::Initialized;
    if (auto* service = engine::AdService::Current())
        service->SetTestDevice(online::OnlineSettings::Get().testDeviceId);
}

void AdManager::LoadRewardAd(const std::string& unitId) {
    // One ad at a time: a second request during a load, or with an ad ready, is dropped, even if
    // it names another unit.
    if (State == AdState::Loading || State == AdState::Loaded) return;
    auto* service = engine::AdService::Current();
    if (!service) {
        State = AdState::FailedToLoad;
        return;
    }
    State = AdState::Loading;
    auto ad = service->Load(unitId.empty() ? defaultRewardAdId() : unitId);
    // Stored before the handlers are attached, because `current` compares against it and would
    // otherwise ignore this ad's events.
    rewardedAd = ad;
    engine::Ref<AdManager> self = GetRef<AdManager>();
    // The handlers are kept by the ad's own events, so they hold the ad weakly; a shared pointer
    // there would keep the ad alive through itself.
    std::weak_ptr<engine::RewardedAd> weak = ad;
    // Events of an ad that a newer load has replaced are ignored.
    auto current = [self, weak] { return self && !weak.expired() && self->rewardedAd == weak.lock(); };
    ad->onLoaded.Add([self, current] {
        engine::Log::Info("Rewarded ad loaded");
        if (current()) self->State = AdState::Loaded;
    });
    // The match is case-sensitive: a message containing "No fill" gives NoFill, and any other text
    // gives FailedToLoad.
    ad->onFailedToLoad.Add([self, current](const std::string& message) {
        engine::Log::Info("Rewarded ad failed to load: " + message);
        if (current())
            self->State = message.find("No fill") != std::string::npos ? AdState::NoFill : AdState::FailedToLoad;
    });
    ad->onOpening.Add([self, current] {
        engine::Log::Info("Rewarded ad opening");
        if (current()) self->State = AdState::Showing;
    });
    // Only logs; ShowRewardAd adds its own handler to learn that the show failed.
    ad->onFailedToShow.Add(
        [](const std::string& message) { engine::Log::Info("Rewarded ad failed to show: " + message); });
    // Closing after the reward was earned keeps Rewarded; closing before that leaves Shown, which
    // pays nothing.
    ad->onClosed.Add([self, current] {
        engine::Log::Info("Rewarded ad closed");
        if (current() && self->State != AdState::Rewarded) self->State = AdState::Shown;
    });
    ad->onEarned.Add([self, current] {
        engine::Log::Info("Rewarded ad earned its reward");
        if (current()) self->State = AdState::Rewarded;
    });
    // The amount arrives in millionths of the currency unit: 1250000 micros is recorded as "1.25".
    ad->onPaid.Add([](int64_t micros, const std::string& currency) {
        engine::Log::Info("Rewarded ad paid");
        if (auto* attribution = online::PlatformServices::Get().attribution.get())
            attribution->Record("ad_revenue", {{"revenue", fmt::format("{}", static_cast<double>(micros) / 1000000.0)},
                                               {"currency", currency},
                                               {"source", "rewarded_video"}});
    });
}

engine::Routine AdManager::IWaitAdState(engine::Ref<AdManager> self, AdState state) {
    if (!self) co_return;
    self->timeLimit = kLoadWaitSeconds;
    while (self && self->State == state) {
        co_await engine::NextFrame();
        if (!self) co_return;
        // Only the loading wait has a limit, in real time; a video plays as long as it plays.
        if (state != AdState::Loading) continue;
        // Unscaled time is used because the game clock is paused during a show. With frames of 0.5
        // seconds the limit of 10 reaches 0 after 20 frames, and the state change then ends the
        // loop.
        self->timeLimit -= engine::Time::unscaledDeltaTime;
        if (self->timeLimit <= 0) self->State = AdState::FailedToLoad;
    }
}

engine::Routine AdManager::ShowRewardAd(engine::Ref<AdManager> self, std::string rewardAdUnit, std::string, std::string,
                                        std::function<void(AdState)> result) {
    // Created before the first exit, so that each co_return below still delivers a result.
    ShowScope scope{std::move(result), self};
    if (auto* ui = UIManager::I()) ui->ShowAdvertisementLoading(true);
    if (!self) co_return;
    // An owner of the ad-removal good gets the reward without a video; this comes before Pause, so
    // clock and touches stay untouched. An unset hook counts as not owned.
    if (ownsRemoveAd && ownsRemoveAd()) {
        scope.Report(AdState::Rewarded);
        co_return;
    }
    scope.Pause();
    // An ad loaded ahead is used at once, and a load already running is only waited for.
    if ((!self->rewardedAd || !self->rewardedAd->IsLoaded()) && self->State != AdState::Loading) {
        // LoadRewardAd returns early in the Loaded state, so without this step no new ad would be
        // requested.
        if (self->State == AdState::Loaded) self->State = AdState::Initialized;  // its ad is gone
        self->LoadRewardAd(rewardAdUnit);
    }
    co_await IWaitAdState(self, AdState::Loading);
    if (!self) co_return;
    if (self->State == AdState::Loaded) {
        self->State = AdState::Showing;
        // A local owner keeps this ad alive until its handler is removed, even if the manager's
        // pointer changes meanwhile.
        auto ad = self->rewardedAd;
        // Shared with the handler, which can outlive this routine if it is stopped before the
        // Remove below.
        auto failedToShow = std::make_shared<bool>(false);
        // Attached before Show, so a failure raised inside that call is noticed too.
        int watch = ad->onFailedToShow.Add([failedToShow](const std::string&) { *failedToShow = true; });
        if (auto* service = engine::AdService::Current()) {
            service->Show(ad);
            // The card is built only if the service really has this ad on screen.
            if (service->Showing() == ad) ShowCard(ad);
        } else {
            *failedToShow = true;
        }
        // The card plays as long as it plays; an ad that could not be shown ends the wait with nothing earned.
        while (self && self->State == AdState::Showing && !*failedToShow)
            co_await engine::NextFrame();
        ad->onFailedToShow.Remove(watch);
        if (!self) co_return;
        if (*failedToShow && self->State == AdState::Showing) self->State = AdState::Shown;
    }
    // The order matters: the load below overwrites State with Loading, so the result has to be
    // reported first. The callback therefore runs while the clock is still paused.
    scope.Report(self->State);
    scope.Resume();
    self->LoadRewardAd(rewardAdUnit);
}
