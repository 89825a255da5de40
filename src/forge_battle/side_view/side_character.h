#pragma once
// The hero of the side view: he stands on the left while the world scrolls past, wears the weapon, shield, aura and
// costume of the hero record, shows himself and his target on the HUD, and falls back a stage when he dies.

#include <string>

#include "forge_battle/side_view/side_creature.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine
class ItemData;

class SideCharacter : public SideCreature {
public:
    /// The back layer (the cape), the weapon and the shield: players of the same clips as the body.
    engine::Ref<engine::SkeletonAnimation> back, weapon, shield;
    /// The panel of the current target.
    engine::Ref<SideCreatureInfo> InfoEnemy;
    /// The hero's own panel.
    engine::Ref<SideCreatureInfo> InfoCharacter;
    engine::Ref<engine::Object> levelupEffect;
    /// The aura shown, and the effect pool it came from.
    engine::Ref<engine::Object> auraEffect;
    std::string auraName;
    /// Grade glows on the weapon and the shield.
    engine::Ref<engine::Animator> weaponAnimator, shieldAnimator;
    float timer = 0;
    /// Frame period of animated weapons and shields.
    float MaxTimer = 0.1f;
    bool weapon_ani = false, shield_ani = false;
    int32_t weapon_frame = 0, shield_frame = 0;

    ObjectData& Stats() override;
    void Init() override;
    void UpdateTarget() override;
    void Hit(int64_t damage) override;
    void Death() override;
    void SetAnimation(const char* name, bool loop, float speed) override;
    void SetMoveAnimation(const char* name, bool loop, float speed) override;
    void InfoUpdate(SideCreatureInfo* info) override;

    /// Full refresh after equipment or stats change: scroll speed, aura, gear pictures and glows, attack rhythm, HUD.
    void InfoUpdate();
    /// Reloads the body and back rigs for the worn costume (or the character's own look).
    void CheckAsset();
    void LevelUp();
    void SetFullHp();
    /// A bomb thrown from the forge bursts in front of the hero and strikes every monster near him.
    void UseSkillBomb(const std::string& boomName, int32_t skillid);

    /// The picture of an item for a frame: animated items cycle `imageName_0`, `imageName_1`, ...; still items
    /// keep their picture and reset the frame.
    static std::string GetImageName(const ItemData* item, int32_t& frame);

protected:
    void Awake() override;
    void Update() override;

private:
    /// The level the hero was last shown at: a higher one in the record is a level-up.
    int64_t shownLevel_ = 0;
    static engine::Routine PlayLevelUp(engine::Ref<engine::Object> effect);
    void ReplayState();
    void UpdateGear();
    void UpdateAura();
};
