#pragma once
// A fighter of the side-view battle: its state machine, attack timer, range test, attack routine, hit handling and
// hit flash. Combat runs on the fixed step; animations and flashes run per frame. Positions are local to the side
// world's field, x growing to the right; the hero stands on the left facing right.

#include <cstdint>

#include "economy/creatures/object_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine
class ParticleController;
class SideCreatureInfo;

class SideCreature : public engine::Component {
public:
    enum class STATE : int32_t { CREATE = 0, IDLE = 1, MOVE = 2, ATTACK = 3, DIE = 4 };

    /// Track 0 of this player carries every clip.
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::BoxCollider> collider;
    /// Optional particles played at the cast and at a melee hit.
    engine::Ref<ParticleController> particleCasting;
    engine::Ref<ParticleController> particleSlash;
    /// The HUD panel showing this creature, or none.
    engine::Ref<SideCreatureInfo> InfoUI;

    /// Fraction of the attack clip at which the blow lands.
    float AttackTiming = 0.6f;
    ObjectData objectData;
    int64_t currentHp = 0;
    /// World units before the screen's scale.
    float attackRange = 0.15f;
    float attackCoolTime = 0.3f;
    float attackTimer = 0;
    /// An attack is due.
    bool isAttack = false;
    uint32_t layerMask = 0;
    engine::Ref<SideCreature> target;
    bool isCritical = false;
    STATE state = STATE::CREATE;

    /// The stat record this creature fights with (the hero's is the hero record's own).
    virtual ObjectData& Stats() { return objectData; }
    const ObjectData& Stats() const { return const_cast<SideCreature*>(this)->Stats(); }

    virtual void Init();
    virtual void SetState(STATE s);
    virtual void CheckTimer();
    virtual void CheckRange();
    virtual void UpdateTarget() {}
    virtual void Move() {}
    virtual void Attack();
    virtual void CastingEffect();
    virtual void AttackEffect();
    virtual void Hit(int64_t damage);
    virtual bool IsDead() const { return currentHp <= 0; }
    virtual void Death() = 0;
    virtual void SetAnimation(const char* name, bool loop, float speed);
    virtual void SetMoveAnimation(const char* name, bool loop, float speed);
    virtual void InfoUpdate(SideCreatureInfo* info);

    /// Hit points left as a fraction of the stat.
    float CheckHp() const;
    /// The blow of one attack after `timing` of its clip; hosted on the scene-flow manager so that it outlives a
    /// hidden creature, and it checks that the attacker still lives before it strikes and before it idles.
    static engine::Routine IAttack(engine::Ref<SideCreature> self, float timing);
    /// The end time of the clip now on track 0 (0 without one).
    float CurrentClipEnd() const;
    /// Whether this is the hero (his blows taken are drawn in the hero's colour).
    bool IsHero() const;

protected:
    void FixedUpdate() override;
    /// Ends the flash with the object, so a pooled creature comes back unflashed.
    void OnDisable() override;
    /// The damage left after the creature's shrug-off percentage, never below 0.
    int64_t ReduceDamage(int64_t damage) const;
    /// Starts the hit flash on this creature (it ends with the creature, never on another one).
    void StartHitFlash();

public:
    /// Counts the lives of this object: it grows each time the creature is switched off (back to its pool, or
    /// hidden with the town). A routine remembers the lives it began with, so a creature that came out of its pool
    /// again is never struck by, nor strikes with, a routine of its former life.
    uint32_t Life() const { return life_; }

private:
    uint32_t life_ = 0;
    static engine::Routine HitCoroutine(engine::Ref<SideCreature> self, uint32_t life);
};
