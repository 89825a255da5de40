/*
 * Looks the picture up only when the country code changes, but writes it to the renderer every
 * frame.
 */
#include "foundation/text/localized_animation.h"

#include "foundation/text/localization_manager.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/sprite_renderer.h"

void LocalizedAnimation::LateUpdate() {
    auto* texts = LocalizationManager::I();
    if (!texts || !texts->isLoaded) return;
    if (texts->countryCode != _lastCountryCode) {
        _lastCountryCode = texts->countryCode;
        std::string pick = originalSprite;
        // The first name ending in the code wins, as "sign_JP" does for "JP"; without a match the
        // original sprite is used.
        for (const auto& name : localizedSprites)
            if (name.ends_with(_lastCountryCode)) {
                pick = name;
                break;
            }
        _targetSprite = pick.empty() ? nullptr : engine::SpriteLibrary::Find(pick);
    }
    if (_targetSprite)
        if (auto* renderer = spriteRenderer.TryGet()) renderer->sprite = _targetSprite;
}
