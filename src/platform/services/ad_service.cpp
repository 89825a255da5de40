/*
 * Queues requested ads until Poll answers them, and shows one card at a time. Show starts the
 * card, Poll adds real seconds to it, and Close ends it, with the reward only when the full time
 * has played.
 */
#include "platform/services/ad_service.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace engine {

namespace {

AdService* current = nullptr;

}  // namespace

AdService::AdService() {
    current = this;
}

AdService::~AdService() {
    // A newer service may have taken over the pointer, and destroying the older one must not clear
    // it.
    if (current == this) current = nullptr;
}

AdService* AdService::Current() {
    return current;
}

void AdService::Attach(World& world) {
    poll_.Attach(world, [this] { Poll(Time::unscaledDeltaTime); });
}

std::shared_ptr<RewardedAd> AdService::Load(const std::string& unit) {
    auto ad = std::make_shared<RewardedAd>(unit);
    loading_.push_back(ad);
    return ad;
}

void AdService::Poll(double realSeconds) {
    if (!holdLoads_) {
        // The queue is moved out first, so a Load made from a handler waits for the next poll
        // instead of changing the list being walked.
        for (auto due = std::move(loading_); auto& ad : due) {
            if (loadFault_) {
                // Cleared before the handler runs, so one fault fails one load.
                std::string message = *std::exchange(loadFault_, std::nullopt);
                ad->onFailedToLoad.Invoke(message);
            } else if (ad->Unit().empty()) {
                ad->onFailedToLoad.Invoke("No fill: no ad unit");
            } else {
                ad->loaded_ = true;
                ad->onLoaded.Invoke();
            }
        }
    }
    if (!showing_) return;
    shownSeconds_ += realSeconds;
    if (shownSeconds_ >= kCardSeconds) Close(true);
}

void AdService::Show(const std::shared_ptr<RewardedAd>& ad) {
    if (!ad || !ad->loaded_ || ad->shown_ || showing_) {
        if (ad) ad->onFailedToShow.Invoke("The ad is not ready to be shown");
        return;
    }
    // This failure leaves shown_ unset, so the same ad can be tried again.
    if (showFault_) {
        std::string message = *std::exchange(showFault_, std::nullopt);
        ad->onFailedToShow.Invoke(message);
        return;
    }
    ad->shown_ = true;
    showing_ = ad;
    shownSeconds_ = 0;
    Log::Info("Rewarded video card: " + ad->Unit());
    ad->onOpening.Invoke();
    ad->onPaid.Invoke(kRevenueMicros, "USD");
}

void AdService::CloseCard() {
    if (showing_) Close(false);
}

void AdService::Close(bool earned) {
    // The card is cleared before the events, so a handler can show another ad, while the local
    // pointer keeps this one alive.
    auto ad = std::move(showing_);
    showing_.reset();
    if (earned) ad->onEarned.Invoke();
    ad->onClosed.Invoke();
}

}  // namespace engine
