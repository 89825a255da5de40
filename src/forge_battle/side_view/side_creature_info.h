#pragma once
// A HUD panel of the side view: a fighter's face, name, attack, hit points and bar.

#include <functional>

#include "platform/core/big_int.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class ProgressBar;
class UISprite;
}  // namespace engine
class ObjectData;

class SideCreatureInfo : public engine::Component {
public:
    engine::Ref<engine::UISprite> spriteIcon, spriteIconDie;
    engine::Ref<engine::Label> labelName, labelHp, labelAtk;
    /// The hero's level beside his name, and his experience bar (hero panel only).
    engine::Ref<engine::Label> labelLevel;
    engine::Ref<engine::ProgressBar> sliderHp, sliderExp;
    /// The foe's plate hides while it shows nobody.
    bool hideWhenEmpty = false;
    /// Writes the player's name; made once.
    std::function<void()> updateUserName;

    /// No record empties the panel.
    void UpdateInfo(const ObjectData* record, const engine::BigInt& hp, std::string_view icon);
    void UpdateInfoUndying(const ObjectData* record, std::string_view icon);
    /// The hero: his record, then the player's name in place of the character's.
    void UpdateCharacterInfo(const ObjectData* record, const engine::BigInt& hp, std::string_view icon);
};
