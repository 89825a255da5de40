#pragma once
// The card of a rewarded video while it plays: a countdown of the video's seconds and a close button. Closing early
// ends the video without its reward. The close button is the one widget the blocked interface still lets through.

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Object;
class ProgressBar;
class RewardedAd;
}  // namespace engine

class AdCard : public engine::Component {
public:
    /// Builds the card under `parent` for the ad on screen; it removes itself when the ad is off screen.
    static AdCard* Show(engine::Object* parent, std::shared_ptr<engine::RewardedAd> ad, const std::string& title);
    static constexpr int kDepth = 4000;

protected:
    void Update() override;

private:
    void Refresh();

    std::shared_ptr<engine::RewardedAd> ad_;
    engine::Ref<engine::ProgressBar> bar_;
    engine::Ref<engine::Label> seconds_;
};
