/*
 * Fills the unlock notice with the shop good's icon and its name, which is looked up by text id
 * and left empty without a localization manager.
 */
#include "foundation/popups/popup_content_unlock.h"

#include "economy/shop/shop_data.h"
#include "foundation/text/localization_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

void PopupContentUnlock::Init(const ShopData& shopData) {
    auto* texts = LocalizationManager::I();
    if (auto* l = labelReward.TryGet()) l->SetText(texts ? texts->LoadText(shopData.nameid) : std::string());
    if (auto* s = spriteReward.TryGet()) s->SetSprite(shopData.icon_image);
}
