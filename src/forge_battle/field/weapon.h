#pragma once
// What a field fighter strikes with: the plain attack's skill and damage share, its reach, and the blow itself,
// which waits out the cast and then sweeps the reach (a blade) or strikes all around a point (a slime's landing).

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class SkillData;

class Weapon : public engine::Component {
public:
    enum class Type : int32_t { SWORD = 0, SPEAR = 1, AXE = 2, CIRCLE = 3 };
    Type type = Type::SWORD;
    float damage_per = 1;
    int64_t atk = 1;
    SkillData* skill = nullptr;
    /// x: the width of a blow, y: its reach (both already corrected for the floor's spacing).
    glm::vec2 range{0};
    uint32_t layer = 0;

    void Setting(int64_t attack, int32_t skillId, glm::vec2 reach, uint32_t layerMask);
    void ApplySkillDamage(int32_t effectId);
    /// Starts a blow from `owner` along `dir`; a target, when given, is aimed at again once the cast is over.
    void Attack(engine::Object* owner, glm::vec2 dir, engine::Object* target, float castTime, float totalTime,
                bool isThrough);
    /// Strikes every foe within the blow's width of a point.
    void JumpAttack(glm::vec2 pos);

private:
    static engine::Routine IAttack(engine::Ref<Weapon> self, engine::Ref<engine::Object> owner, glm::vec2 dir,
                                   engine::Ref<engine::Object> target, bool hasTarget, float castTime, float totalTime,
                                   bool isThrough);
    void Sweep(engine::Object& owner, glm::vec2 dir, float totalTime, bool isThrough);
    void Strike(class BaseCreature& target, glm::vec2 point);
};
