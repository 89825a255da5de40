#pragma once
// The slime, the field dungeon's one monster: it crouches, leaps (further when it is a boss of its kind) and lands
// with a blow all around it. A boss slime that goes while its floor is played splits into smaller slimes.

#include "forge_battle/field/enemy.h"

class Slime : public Enemy {
public:
    /// Seconds a leap lasts.
    static constexpr float kJumpSeconds = 0.7f;
    static constexpr float kLandPause = 0.5f;
    static constexpr float kLandShake = 4, kLandShakeSeconds = 0.5f;
    /// The rig shown when a record names none that exists.
    static constexpr const char* kDefaultLook = "enemy_slime_green";

    void Attack(engine::Object* target) override;
    void Remove() override;
    void InitAfter() override;
    void MoveDirect(bool toHero) override { Enemy::MoveDirect(toHero); }

private:
    static engine::Routine IJump(engine::Ref<Slime> self);
};
