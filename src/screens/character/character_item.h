#pragma once
// A character drawn inside an interface screen: the body in its costume's look, the back layer (a cape) when the
// look has one, and the weapon and shield as rigs of their own whose pictures the game swaps, stepping through the
// frames of animated items. The figures draw just above their background widget, back layer first, shield last.

#include <string>
#include <vector>

#include "economy/items/item.h"
#include "economy/items/item_enums.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/color.h"

namespace engine {
class Animator;
class SkeletonAnimation;
class Widget;
}  // namespace engine
class Character;
class ItemData;
struct CharacterData;

class CharacterItem : public engine::Component {
public:
    /// Seconds of game time each picture of an animated item is shown.
    static constexpr float MaxTimer = 0.1f;
    static constexpr const char* kWeaponSlot = "weapon";
    static constexpr const char* kShieldSlot = "shield";

    engine::Ref<engine::Widget> background;
    engine::Ref<engine::SkeletonAnimation> skeletonCharacter, skeletonBack, skeletonWeapon, skeletonShield;
    engine::Ref<engine::Animator> weaponAnimator, shieldAnimator;

    ItemPtr weapon, shield;
    float timer = 0;
    bool weapon_ani = false, shield_ani = false;
    int weapon_frame = 0, shield_frame = 0;
    bool waitingWeaponAttach = false, waitingShieldAttach = false;

    /// Shows a hero or spirit record; an override that is null takes the record's own worn item.
    void Init(const Character& character, const ItemPtr& weaponOverride = nullptr,
              const ItemPtr& shieldOverride = nullptr, const ItemPtr& costumeOverride = nullptr);
    /// Shows a character row's bare look: no weapon and no shield.
    void Init(const CharacterData& data);
    /// Tints every part (the inventory darkens an outfit that is not owned).
    void SetColor(engine::Color color);
    /// The picture for an item's current frame; wraps `frame` for an animated item and zeroes it for a still one.
    static std::string GetImageName(const ItemData& data, int& frame);

    /// The gear rigs follow the family of the record shown ("hero_weapon", "spirit_shield").
    void SetGearRigs(CharacterType type);
    /// The look the body shows now ("" before the first Init).
    const std::string& LookName() const { return look_; }
    /// How often the body rig was rebuilt (a new look).
    int BodyBuilds() const { return bodyBuilds_; }

protected:
    /// Binds to the background and the interface layer once the builder has set the parts.
    void Start() override;
    void Update() override;

private:
    void SetLook(const std::string& look);
    void SetGear(const ItemPtr& item, engine::SkeletonAnimation* rig, engine::Animator* glow, bool& animated,
                 bool& waiting);
    void ApplyPending();
    void StepFrames();
    void OnBackgroundDrawn(int order);
    std::vector<engine::SkeletonAnimation*> MeshOrder() const;

    std::string look_;
    CharacterType gearFamily_ = CharacterType::None;
    int bodyBuilds_ = 0;
    int drawnHook_ = 0;
};
