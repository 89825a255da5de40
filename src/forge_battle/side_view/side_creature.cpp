/*
 * Runs a fighter's life on the fixed step: the attack timer and the range test come first, then
 * movement, and the state reached by then decides whether a blow starts. A due blow becomes a
 * routine that plays the clip, strikes part-way through it and goes back to idle, while Hit on the
 * other creature takes the damage and may lead to Death. The two sides meet through target,
 * isAttack, isCritical and the state. Routines compare the life count they began with after each
 * wait, so a creature switched off in between is left alone. Derived creatures supply movement,
 * target updates and death.
 */
#include "forge_battle/side_view/side_creature.h"

#include "economy/achieve/achieve.h"
#include "forge_battle/effects/effect_controller.h"
#include "forge_battle/side_view/side_skill.h"
#include "forge_battle/side_view/side_creature_info.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "economy/characters/character.h"
#include "economy/creatures/npc.h"
#include "economy/inventory/inven.h"
#include "economy/rewards/reward.h"
#include "economy/shop/shop.h"
#include "economy/skills/skill.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/pool_manager.h"
#include "forge_battle/side_view/side_view_sound.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/scaler.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace {

constexpr float kFlashSeconds = 0.2f;
/// The flash is dark for this share of its time, then bright.
constexpr float kFlashDarkShare = 0.3f;
constexpr engine::Color kFlashDark{0, 0, 0, 0.35f};
constexpr engine::Color kFlashBright{1, 1, 1, 0.6f};
constexpr float kPercent = 100;
constexpr int kBossType = 2;
/// A boss's ranged blow flies at twice the size.
constexpr float kBossShotScale = 2;
constexpr float kShake = 0.03f, kShakeSeconds = 0.1f;
constexpr float kCriticalShake = 0.05f, kCriticalShakeSeconds = 0.3f;

/// Routines that must outlive a hidden creature run on the scene-flow manager.
engine::Component* LongLivedHost(engine::Component& fallback) {
    if (auto* flow = GameSceneManager::I()) return flow;
    return &fallback;
}

/// A whole random number in [0, 100) against a percentage, compared as floats.
bool RollBelow(float percent) {
    // A percentage of 30 passes on rolls 0 to 29, which is 30 cases in 100. Zero or less can't
    // pass and 100 or more can't fail; a fraction counts as the next whole number, so 0.5 passes
    // on a roll of 0 just as 1 does.
    return percent > float(Global::Rand().Range(0, 100));
}

}  // namespace

void SideCreature::Init() {
    target = {};
    // The death of a SideEnemy switches its box off, so a creature coming back from the pool needs
    // it on again to be found by the range test.
    if (auto* box = collider.TryGet()) box->SetEnabled(true);
}

void SideCreature::SetState(STATE s) {
    state = s;
    switch (s) {
        case STATE::CREATE:
            Init();
            break;
        case STATE::IDLE:
            SetAnimation("idle", true, 1);
            // A target that died during the swing is dropped here, once the attack routine returns
            // to idle. The nested call leaves the state at MOVE, so nothing after it may assume
            // IDLE.
            if (auto* t = target.TryGet(); t && t->state == STATE::DIE) {
                target = {};
                UpdateTarget();
                SetState(STATE::MOVE);
            }
            break;
        case STATE::MOVE:
            SetMoveAnimation("run", true, Stats().moveSpeed / kPercent);
            break;
        case STATE::ATTACK:
            SetAnimation(isCritical ? "critical_atk" : "atk", false, Stats().attackSpeed / kPercent);
            break;
        case STATE::DIE:
            SetAnimation("die", false, 1);
            Death();
            break;
    }
}

// The timer stands still while an attack is due or playing, so the cooldown doesn't run down
// during the swing.
void SideCreature::CheckTimer() {
    if (isAttack || state == STATE::ATTACK) return;
    attackTimer -= engine::Time::fixedDeltaTime;
    if (attackTimer > 0) return;
    isAttack = true;
    const float speed = Stats().attackSpeed;
    // The timer is refilled when the attack falls due, not when it is struck. A cooldown of 0.3 s
    // at an attack speed of 200 gives 0.15 s; a speed of 0 gives 0 instead of a division by zero.
    attackTimer = speed == 0 ? 0 : attackCoolTime / (speed / kPercent);
}

// Takes the first other creature in the circle, in the order the query returns them. Only MOVE and
// IDLE react: a creature in mid-attack keeps its target and state, and an idle one that still
// finds somebody keeps the target it has.
void SideCreature::CheckRange() {
    const glm::vec3 p = GetObject().WorldPosition();
    auto hits = engine::Physics::OverlapCircle({p.x, p.y}, attackRange * GameViewScaler::scale, layerMask);
    SideCreature* found = nullptr;
    for (engine::Collider* hit : hits)
        if (auto* creature = hit->GetObject().GetComponentInParent<SideCreature>(); creature && creature != this) {
            found = creature;
            break;
        }
    if (found && state == STATE::MOVE) {
        target = found->GetRef<SideCreature>();
        UpdateTarget();
        SetState(STATE::IDLE);
    } else if (!found && state == STATE::IDLE) {
        target = {};
        UpdateTarget();
        SetState(STATE::MOVE);
    }
}

void SideCreature::Attack() {
    // Only a creature facing someone swings; a due attack waits for a target.
    if (!isAttack || !target) return;
    // Rolled before the routine starts, because entering ATTACK picks the clip by this flag and
    // the damage reads it later. A chance of 30 against a defence of 10 leaves 20, so rolls 0 to
    // 19 are critical.
    isCritical = RollBelow(Stats().criticalPer - target->Stats().criticalDefense);
    LongLivedHost(*this)->StartRoutine(IAttack(GetRef<SideCreature>(), AttackTiming));
}

engine::Routine SideCreature::IAttack(engine::Ref<SideCreature> self, float timing) {
    if (!self) co_return;
    const uint32_t life = self->Life();
    // Clearing the flag uses up the due attack; CheckTimer can raise it again once the state has
    // left ATTACK.
    self->isAttack = false;
    self->SetState(STATE::ATTACK);
    SkillData* skill = nullptr;
    if (auto it = DataManager::skill.skills.find(self->Stats().normalAttackId); it != DataManager::skill.skills.end())
        skill = &it->second;
    if (skill && !skill->cast_sound.empty()) PlaySideSound(skill->cast_sound, self->object());
    self->CastingEffect();

    const float speed = self->Stats().attackSpeed / kPercent;
    // Read after SetState has put the attack clip on, or it would measure the previous one. A clip
    // of 1 s at speed 200 plays in 0.5 s, and with a timing of 0.6 the blow lands at 0.3 s.
    const float end = self->CurrentClipEnd();
    const float playTime = speed > 0 ? end / speed : 0;
    const float hitTime = playTime * timing;
    // The target is held with the life it had when the blow was aimed.
    engine::Ref<SideCreature> aimed = self->target;
    const uint32_t aimedLife = aimed ? aimed->Life() : 0;
    co_await engine::WaitSeconds(hitTime);

    // An attacker that died or was switched off during the wind-up deals no blow, and its state is
    // left as it is.
    if (!self || self->Life() != life || self->IsDead()) co_return;
    // The blow also lapses if the victim was switched off meanwhile or the attacker has turned to
    // another target.
    if (aimed && aimed->Life() == aimedLife && self->target.TryGet() == aimed.TryGet()) {
        SideCreature& victim = *aimed;
        if (skill && skill->distanceType == SkillDistance::Range) {
            const float scale = self->Stats().type == kBossType ? kBossShotScale : 1.0f;
            const glm::vec3 direction(skill->target_type == SkillTarget::Enemy ? 1 : -1, 0, 0);
            // The damage of a ranged blow is fixed at launch. Neither the dodge roll nor Hit is
            // run here for it.
            FireSideSkill(*skill, self->GetObject().WorldPosition(), self->Stats().GetAttackDamage(self->isCritical),
                          self->isCritical, direction, false, scale);
        } else if (RollBelow(victim.Stats().dodgePer)) {
            ShowSideMiss(victim.GetObject().WorldPosition());
        } else {
            self->AttackEffect();
            const int64_t damage = self->Stats().GetAttackDamage(self->isCritical);
            ShowSideDamage(damage, victim.IsHero(), self->isCritical, victim.GetObject().WorldPosition());
            victim.Hit(damage);
            if (skill && !skill->hit_sound.empty()) PlaySideSound(skill->hit_sound, victim.object());
        }
    }
    // Waits out the rest of the clip, 0.2 s in the example of 0.5 s and 0.3 s, so that idle
    // doesn't cut the swing short.
    co_await engine::WaitSeconds(playTime - hitTime);
    if (!self || self->Life() != life) co_return;
    // The attacker may have been killed during the second wait; going idle then would undo its
    // death.
    if (self->state != STATE::DIE) self->SetState(STATE::IDLE);
}

void SideCreature::CastingEffect() {
    if (auto* particles = particleCasting.TryGet()) particles->Play(isCritical);
}

void SideCreature::AttackEffect() {
    if (auto* particles = particleSlash.TryGet()) particles->Play(isCritical);
    if (isCritical)
        ShakeSideCamera(kCriticalShake, kCriticalShakeSeconds);
    else
        ShakeSideCamera(kShake, kShakeSeconds);
}

bool SideCreature::IsHero() const {
    return Stats().id == DataManager::character.objectData.id;
}

int64_t SideCreature::ReduceDamage(int64_t damage) const {
    // The part taken off is cut to a whole number, in the attacker's favour: 15 percent of 99 is
    // 14.85, so 14 goes and 85 remains. Above 100 percent the result would turn negative, hence
    // the floor of 0.
    const int64_t shrug = engine::Truncate<int64_t>(Stats().hit_datame / kPercent * float(damage));
    return std::max<int64_t>(0, damage - shrug);
}

void SideCreature::Hit(int64_t damage) {
    // The reduction is made here, so callers pass the full damage of the blow.
    damage = ReduceDamage(damage);
    currentHp -= damage;
    if (IsDead()) {
        currentHp = 0;
        // A blow can still reach a creature playing its death clip; without this test Death would
        // run a second time.
        if (state != STATE::DIE) SetState(STATE::DIE);
    }
    if (!Stats().be_attacked_sound.empty()) PlaySideSound(Stats().be_attacked_sound, object());
    StartHitFlash();
    // Comes after the hit points are clamped, so the panel shows 0 and no negative number.
    if (auto* info = InfoUI.TryGet()) InfoUpdate(info);
    const int type = Stats().type;
    // Counts the reduced damage without capping it at the hit points left: a blow of 80 on a
    // creature with 50 adds 80.
    if (type == 1 || type == 2 || type == 5)
        DataManager::achieve.SetValue(engine::BigInt(damage), AchieveCategory::Damage, 0, true);
}

void SideCreature::StartHitFlash() {
    // Hit deals with a death before the flash, so the object may already be inactive by now.
    if (GetObject().ActiveInHierarchy()) StartRoutine(HitCoroutine(GetRef<SideCreature>(), life_));
}

engine::Routine SideCreature::HitCoroutine(engine::Ref<SideCreature> self, uint32_t life) {
    float elapsed = 0;
    while (self && self->Life() == life && elapsed < kFlashSeconds) {
        // The flash is dark for the first 0.06 s of its 0.2 s and bright for the rest.
        if (auto* body = self->skeleton.TryGet())
            body->flash = elapsed < kFlashSeconds * kFlashDarkShare ? kFlashDark : kFlashBright;
        co_await engine::EndOfFrame();
        elapsed += engine::Time::deltaTime;
    }
    // After a change of life the colour isn't touched, since OnDisable has already cleared it and
    // a new flash may be running.
    if (self && self->Life() == life)
        if (auto* body = self->skeleton.TryGet()) body->flash = engine::Color::Clear();
}

void SideCreature::OnDisable() {
    // Makes the life check of each routine begun before this moment fail.
    ++life_;
    if (auto* body = skeleton.TryGet()) body->flash = engine::Color::Clear();
}

float SideCreature::CurrentClipEnd() const {
    const auto* body = skeleton.TryGet();
    return body ? body->CurrentClipLength() : 0;
}

void SideCreature::SetAnimation(const char* name, bool loop, float speed) {
    auto* body = skeleton.TryGet();
    if (!body || !body->HasSkeleton()) return;
    body->SetAnimation(name, loop);
    // Any clip plays through in 1 / speed seconds.
    body->timeScale = speed;
}

void SideCreature::SetMoveAnimation(const char* name, bool loop, float speed) {
    auto* body = skeleton.TryGet();
    if (!body || !body->HasSkeleton()) return;
    body->SetAnimation(name, loop);
    // The run clip keeps its own pace at a move speed of 125: the caller passes 1.25, which this
    // divides to 1.
    body->timeScale = speed / 1.25f;
}

void SideCreature::InfoUpdate(SideCreatureInfo* info) {
    // The panel is remembered so that later hits can refresh it; passing null detaches the
    // creature from it.
    InfoUI = info ? info->GetRef<SideCreatureInfo>() : engine::Ref<SideCreatureInfo>();
    if (info) info->UpdateInfo(&Stats(), engine::BigInt(currentHp), Stats().face_icon);
}

float SideCreature::CheckHp() const {
    const int64_t hp = Stats().hp;
    return hp == 0 ? 0 : float(currentHp) / float(hp);
}

void SideCreature::FixedUpdate() {
    if (Stats().id == 0 && Stats().hp == 0) return;  // no stat record yet
    if (state != STATE::DIE) {
        // The timer and range test run before the attack check below, so a creature can meet its
        // foe, turn idle and start a due blow in one step.
        CheckTimer();
        CheckRange();
    }
    // Runs for a dying creature too, which lets a dead monster go on drifting with the scrolling
    // world.
    Move();
    if (state == STATE::IDLE)
        Attack();
    else if (state == STATE::CREATE)
        SetState(STATE::MOVE);
}
