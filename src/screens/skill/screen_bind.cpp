/*
 * Resolves each reference at the moment of the call and acts only if it still yields an object, so
 * callers need no null checks of their own. Two further helpers reach into the battle view and the
 * held currencies.
 */
#include "screens/skill/screen_bind.h"

#include "economy/inventory/inven.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/data_manager.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"
#include "screens/screen_parts.h"

namespace screen_bind {

std::string Text(int id) {
    return screens::UiText(id);
}

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

void SetSprite(const engine::Ref<engine::UISprite>& sprite, std::string_view name) {
    if (auto* s = sprite.TryGet()) s->SetSprite(name);
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (auto* o = object.TryGet()) o->SetActive(shown);
}

void RedrawHeroInfo() {
    if (auto* battle = SideViewManager::I())
        if (auto* hero = battle->character.TryGet()) hero->InfoUpdate();
}

bool CanPay(MoneyType type, int64_t price) {
    auto it = DataManager::inven.money.find(type);
    if (it == DataManager::inven.money.end()) return true;
    // Holding exactly the price is enough: 500 covers 500, 499 does not. The find above keeps a
    // mere question from adding a currency entry.
    return it->second.Get() >= engine::BigInt(price);
}

}  // namespace screen_bind
