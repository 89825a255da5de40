/*
 * Waits until the texts are loaded, then picks a controller by country code a single time.
 */
#include "foundation/text/localized_animator.h"

#include "foundation/text/localization_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"

void LocalizedAnimator::Update() {
    auto* texts = LocalizationManager::I();
    if (!texts || !texts->isLoaded) return;
    // Switched off before the animator is looked up, so a missing animator also ends the attempt.
    SetEnabled(false);
    auto* target = animator.TryGet();
    if (!target) return;
    const std::string& code = texts->countryCode;
    for (const auto& controller : localizedAnimators)
        if (controller && controller->name.ends_with(code)) {
            target->SetController(controller);
            return;
        }
    target->SetController(originalAnimator);
}
