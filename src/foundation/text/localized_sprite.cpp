/*
 * Waits for the texts, then tries once to swap the sprite for its language version.
 */
#include "foundation/text/localized_sprite.h"

#include "foundation/text/localization_manager.h"
#include "platform/core/log.h"
#include "platform/graphics/sprite_library.h"
#include "platform/ui/ui_sprite.h"

void LocalizedSprite::Update() {
    auto* texts = LocalizationManager::I();
    if (!texts || !texts->isLoaded) return;  // tried again next frame
    SetEnabled(false);
    auto* sprite = GetComponent<engine::UISprite>();
    if (!sprite) {
        engine::Log::Error("LocalizedSprite has no sprite on " + GetObject().Path());
        return;
    }
    // "logo" with the code "JP" gives "logo_JP"; if the library has no such frame, the sprite
    // stays as it is.
    const std::string name = sprite->SpriteName() + "_" + texts->countryCode;
    const engine::SpriteFrame* frame = engine::SpriteLibrary::Find(name);
    if (!frame) return;
    sprite->SetSprite(name);
    if (fit) sprite->MakePixelPerfect();
}
