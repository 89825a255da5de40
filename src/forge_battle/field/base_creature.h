#pragma once
// A fighter of the field dungeon: hit points, a small state machine, movement on the floor, an attack that gets
// ready again after its cool-down, and the hit, death and removal every fighter goes through. The monsters and the
// spirit derive from it.

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "forge_battle/field/base_object.h"
#include "platform/core/routine.h"

class Hp;
class Weapon;

class BaseCreature : public BaseObject {
public:
    /// `DEFENCE` is never set.
    enum class STATE : int32_t { CREATE = 0, IDLE = 1, MOVE = 2, ATTACK = 3, DEFENCE = 4, DIE = 5 };
    /// How long a blow tints the figure.
    static constexpr float kHitFlashSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.3f;
    /// The share of its body a fighter checks for neighbours: pressed against something it is pushed back.
    static constexpr float kCrowdShare = 0.4f;

    int64_t currentHp = 0;
    engine::Ref<Weapon> weapon;
    uint32_t layerMask = 0;
    bool isAttackReady = false;
    float attackTimer = 0, attackCoolTime = 0, attackCheckRange = 0;
    bool isMove = false;
    bool isAlive = false;
    STATE state = STATE::CREATE;
    engine::Ref<Hp> HpSlider;
    /// A unit direction on the floor, or zero.
    glm::vec2 moveDirection{0};

    /// Takes a stat record and starts afresh: alive, full hit points, the weapon on hand.
    void Init(const ObjectData& data);
    void Init();
    void CheckData();
    void MoveStart();
    void MoveEnd();
    void MoveDir(glm::vec2 dir) { moveDirection = dir; }
    void SetLayerMask(std::string_view layerName);
    /// Hit points left, 0 to 1.
    float CheckHp() const;
    /// Heals up to full; nothing for the dead.
    void IncreaseHp(int64_t value);
    /// Where the fighter stands on the floor (its world point).
    glm::vec2 Position() const;

    virtual void AddUpdate() {}
    virtual void SetState(STATE s);
    virtual void Move(glm::vec2 dir);
    virtual void CheckDirection(glm::vec2 dir);
    virtual void CheckAttackRange();
    virtual void Attack(engine::Object* target);
    virtual void Death();
    virtual void Remove();
    virtual void Hit(int64_t damage);
    virtual void HitShake();
    virtual void HitCoroutine();

protected:
    void Update() override;
    /// The bar shows the hit points left.
    void ShowHp();
    /// The bar goes back to its pool and is forgotten.
    void ReleaseHpBar();
    /// Monsters made around this one when a boss of its kind is removed while its floor is played.
    void Split(int count);

    static engine::Routine IHit(engine::Ref<BaseCreature> self);
    static engine::Routine IDeath(engine::Ref<BaseCreature> self);

private:
    void CheckCrowd();
};
