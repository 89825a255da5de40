/*
 * Shows a rewarded ad as a popup card with a countdown. Show builds the frame, picture, bar and
 * close button, then attaches the component and draws the first state. After that the ad service
 * holds the truth: Update polls it, redraws while it still shows this card's ad, and otherwise
 * destroys the card.
 */
#include "online/ads/ad_card.h"

#include <cmath>
#include <string>

#include "online/ads/ad_manager.h"
#include "platform/core/object.h"
#include "platform/services/ad_service.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"

namespace {

constexpr glm::vec2 kCardSize{520, 420};
constexpr glm::vec2 kBarSize{400, 40};
constexpr glm::vec2 kPictureSize{150, 150};
constexpr float kPictureY = 40;
constexpr float kBarY = -110;
constexpr const char* kPicture = "shop_ad_gold";

}  // namespace

AdCard* AdCard::Show(engine::Object* parent, std::shared_ptr<engine::RewardedAd> ad, const std::string& title) {
    engine::Object* root = engine::kit::MakePopupFrame(parent, "AdCard", title, kCardSize);
    if (auto* panel = root->GetComponent<engine::Panel>()) panel->depth = kDepth;
    engine::Object* body = root->Find("Body");
    // A frame without a body still works: the pieces then hang directly on the root.
    engine::Object* holder = body ? body : root;
    engine::kit::MakeSprite(holder, "Picture", kPicture, kPictureSize)->localPosition = {0, kPictureY, 0};
    engine::Object* bar = engine::kit::MakeBar(holder, "Countdown", engine::kit::BarColor::Yellow, kBarSize, "");
    bar->localPosition = {0, kBarY, 0};
    AdCard* card = root->AddComponent<AdCard>();
    card->ad_ = std::move(ad);
    card->bar_ = bar->GetComponent<engine::ProgressBar>()->GetRef<engine::ProgressBar>();
    if (auto* label = bar->Find("Label"))
        card->seconds_ = label->GetComponent<engine::Label>()->GetRef<engine::Label>();
    if (engine::Object* close = root->Find("Close")) {
        // The interface is blocked while a video plays; the close button carries the blocking mask's tag.
        close->tag = AdManager::kBlockingTouchMask;
        if (auto* button = close->GetComponent<engine::Button>())
            button->onClick.Add(*card, [] {
                // The click just asks the service to close; the card goes away in a later Update,
                // once the service no longer shows its ad.
                if (auto* service = engine::AdService::Current()) service->CloseCard();
            });
    }
    card->Refresh();
    return card;
}

void AdCard::Update() {
    auto* service = engine::AdService::Current();
    // Comparing with ad_ rather than testing for null also removes this card when the service has
    // moved on to another ad.
    if (!service || service->Showing() != ad_) {
        engine::Object::Destroy(&GetObject());
        return;
    }
    Refresh();
}

void AdCard::Refresh() {
    auto* service = engine::AdService::Current();
    double shown = service ? service->ShownSeconds() : 0;
    // Time shown beyond the card's length counts as zero left, so neither bar nor label goes
    // negative.
    double left = std::max(0.0, engine::AdService::kCardSeconds - shown);
    if (auto* bar = bar_.TryGet()) bar->SetValue(static_cast<float>(left / engine::AdService::kCardSeconds), false);
    // Rounding up keeps the last second visible: 4.2 seconds left reads 5, 0.3 reads 1, and 0
    // appears when the time is fully over.
    if (auto* label = seconds_.TryGet()) label->SetText(std::to_string(static_cast<int>(std::ceil(left))));
}
