#pragma once
// A monster of the field dungeon: it wakes after a moment, then takes turns walking (now and then towards the
// spirit) and attacking, each for a random while. A boss adds its hit points to the floor's boss bar and stands
// twice as large.

#include <cstdint>

#include "forge_battle/field/base_creature.h"

class Enemy : public BaseCreature {
public:
    /// `DIE` is never set.
    enum class ACTION_STATE : int32_t { CREATE = 0, MOVE = 1, ATTACK = 2, DIE = 3 };
    static constexpr float kBossScale = 2;
    /// Percent chances of heading for the spirit when a walk, and the step after an attack, begin.
    static constexpr int kWalkToHero = 30, kAimAfterAttack = 70;

    ACTION_STATE actionState = ACTION_STATE::CREATE;
    glm::vec2 moveDir{0};
    bool isMoveWait = false;
    bool isBoss = false;
    float timer = 0, maxTime = 0;
    ACTION_STATE _nextActionState = ACTION_STATE::MOVE;

    void Init(const ObjectData& data, bool boss);
    void SetActionState(ACTION_STATE a);
    void Attack(engine::Object* target) override;
    virtual void InitAfter() {}
    virtual void MoveDirect(bool toHero);
    virtual void MovePattern();

protected:
    void FixedUpdate() override;

private:
    static engine::Routine IAttack(engine::Ref<Enemy> self, engine::Ref<engine::Object> target, bool hasTarget);
};
