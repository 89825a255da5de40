#pragma once
// The spirit walking the field dungeon. The stick steers it, or automatic play walks it to the nearest monster and
// on to the back door once the floor is empty; it strikes whatever comes within reach while it stands. It carries
// its hit points from floor to floor in the spirit's record and ends the run when it falls.

#include <cstdint>

#include "forge_battle/field/base_creature.h"

namespace engine {
class SkeletonAnimation;
}

class Hero : public BaseCreature {
public:
    static constexpr float kCastShare = 0.3f;
    static constexpr float kSwingShare = 0.55f;
    static constexpr float kShake = 5, kShakeSeconds = 0.3f;
    static constexpr float kFallSeconds = 2;
    static constexpr const char* kLevelUpSound = "Effect_Event_Up_Level";

    /// -1 while facing away from the viewer (the weapon is drawn behind), 1 while facing it.
    int equipOrder = 1;
    engine::Ref<engine::SkeletonAnimation> weaponSprite, shieldSprite;
    bool isAuto = false;

    void Init(bool isFullHp);
    void SaveData();
    void LoadData();
    void InitData() {}
    void AutoStart();
    void AutoEnd();
    void LevelUp();

    void AddUpdate() override;
    void Move(glm::vec2 dir) override;
    void CheckDirection(glm::vec2 dir) override;
    void CheckAttackRange() override;
    void Attack(engine::Object* target) override;
    void Death() override;
    void Hit(int64_t damage) override;
    void HitShake() override;
    void HitCoroutine() override;

protected:
    void FixedUpdate() override;

private:
    void AutoStep();
    void ShowGear();
    static engine::Routine ISwing(engine::Ref<Hero> self, float speed);
    static engine::Routine IRed(engine::Ref<Hero> self);
    static engine::Routine IFall(engine::Ref<Hero> self);
};
