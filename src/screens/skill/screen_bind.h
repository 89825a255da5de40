#pragma once
// Small pieces the skill, artifact and rune screens share: texts by id, and setting a part that a template may leave
// out (an absent part is skipped).

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/inventory/money_type.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Object;
class UISprite;
}  // namespace engine

namespace screen_bind {

/// The text of an id in the current language; empty without the texts.
std::string Text(int id);
template <class... A>
std::string Text(int id, const A&... args) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id, args...) : std::string();
}

void SetText(const engine::Ref<engine::Label>& label, std::string_view text);
void SetSprite(const engine::Ref<engine::UISprite>& sprite, std::string_view name);
void Show(const engine::Ref<engine::Object>& object, bool shown);

/// Redraws the side-view hero's information panel after his stats changed (nothing while there is no battle).
void RedrawHeroInfo();

/// Whether the held amount of a currency covers a price (no currency: nothing to pay, so yes).
bool CanPay(MoneyType type, int64_t price);

}  // namespace screen_bind
