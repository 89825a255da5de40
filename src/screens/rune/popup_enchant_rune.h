#pragma once
// Enchants one rune: what the next enchant costs, each ability with its value, the range one enchant may add and how
// full it is, and after an enchant what it added. It stays open for further enchants.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "economy/runes/rune.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
class Object;
class ProgressBar;
class UISprite;
}  // namespace engine

class PopupEnchantRune : public BasePopup {
public:
    static constexpr const char* kName = "Panel_EnchantRune";
    using Gains = std::array<float, RuneData::kAbilityCount>;

    engine::Ref<engine::Label> labelName, labelCost;
    engine::Ref<engine::UISprite> spriteGrade, spriteIcon, spriteCost;
    engine::Ref<engine::Object> buttonEnchant, buttonClose;
    std::array<engine::Ref<engine::Label>, RuneData::kAbilityCount> labelAbility, labelEnchant;
    std::array<engine::Ref<engine::ProgressBar>, RuneData::kAbilityCount> progAbility;
    /// The rune's key; the owned list may move its records, so the rune is found by key.
    int32_t data = 0;
    std::function<void(const RuneData&)> onEnchant;
    std::optional<Gains> lastEnchantedValue;

    void Init(const RuneData& rune, std::function<void(const RuneData&)> onEnchanted);
    void InfoUpdate();
    void OnClickEnchant();
    void Open() override {}
    RuneData* Rune() const;
    static std::string FormatWithSign(float value, AbilityValueType valueType);
};
