/*
 * Carries a field creature from its reset to its return to the pool. Update runs the attack
 * cooldown, CheckAttackRange looks for a target, and Attack uses up the readiness. Hit lowers the
 * health and then either flashes the figure or starts the death, whose routine fades it out and
 * calls Remove. `isAlive`, `state` and `currentHp` tie these steps together. The flash and the
 * fade run on a long-lived host, so they hold a reference to the creature and test it after each
 * wait.
 */
#include "forge_battle/field/base_creature.h"

#include <algorithm>

#include "economy/achieve/achieve.h"
#include "forge_battle/effects/game_camera.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/drop_object.h"
#include "forge_battle/field/field_bars.h"
#include "forge_battle/field/field_figure.h"
#include "forge_battle/field/field_random.h"
#include "forge_battle/field/field_rules.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/stage.h"
#include "forge_battle/field/weapon.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/sound/g_sound_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

constexpr int kNormalType = 1;
constexpr int kBossType = 2;
/// A boss of the base kind splits in this many when it goes.
constexpr int kBaseSplitCount = 4;
constexpr float kHitShake = 4, kHitShakeSeconds = 0.1f;
constexpr engine::Color kHitTint{1, 1, 1, 0.85f};

}  // namespace

void BaseCreature::Init(const ObjectData& data) {
    objectData = data;
    Init();
}

// Clears what an earlier life may have left behind, such as a tint, a half-run cooldown or a
// movement. `objectData` must be filled in first, because health and cooldown are taken from it.
void BaseCreature::Init() {
    isAlive = true;
    if (auto* figure = sprite.TryGet()) {
        figure->GetObject().localPosition = {0, 0, 0};
        figure->flash = engine::Color::Clear();
        figure->color.a = 1;
    }
    currentHp = objectData.hp;
    // Looked up or added once, then kept when the creature is reused.
    if (!weapon) weapon = GetObject().GetOrAddComponent<Weapon>()->GetRef<Weapon>();
    isAttackReady = false;
    attackTimer = 0;
    isMove = false;
    moveDirection = {0, 0};
    CheckData();
    // CREATE is the one state that can follow DIE, so without this step a reused creature would
    // stay dead.
    SetState(STATE::CREATE);
}

void BaseCreature::CheckData() {
    const float speed = objectData.attackSpeed * 0.01f;
    // Attack speed is a percentage: 200 halves the base cooldown and 50 doubles it. Zero or less
    // falls back to the base value, which avoids a division by zero.
    attackCoolTime = speed > 0 ? Global::ATTACK_SPEED / speed : Global::ATTACK_SPEED;
    attackCheckRange = objectData.attackRangeHeight * Global::SPACE_CORRECTION;
}

glm::vec2 BaseCreature::Position() const {
    const glm::vec3 p = GetObject().WorldPosition();
    return {p.x, p.y};
}

void BaseCreature::Update() {
    BaseObject::Update();
    CheckCrowd();
    if (!isAttackReady) {
        attackTimer += engine::Time::deltaTime;
        // The timer runs only while the attack is not ready, so the wait starts after an attack,
        // not while the creature looks for a target.
        if (attackTimer >= attackCoolTime) {
            attackTimer = 0;
            isAttackReady = true;
        }
    }
    AddUpdate();
}

void BaseCreature::CheckCrowd() {
    auto* body = rigidbody.TryGet();
    auto* box = collider.TryGet();
    if (!body || !box) return;
    const engine::WorldShape shape = box->Shape();
    // The absolute scale keeps the box's size positive when the figure is mirrored by a negative
    // scale.
    const glm::vec2 half = box->size * glm::abs(GetObject().LossyScale()) * kCrowdShare;
    // With fewer than two colliders in the box the body is kinematic and is not pushed by others;
    // with two or more it becomes dynamic, so that physics can separate them.
    body->isKinematic = engine::Physics::OverlapBox(shape.center, half).size() < 2;
}

void BaseCreature::SetState(STATE s) {
    // Death is final until the next reset: a late MOVE or IDLE cannot bring the creature back.
    if (s != STATE::CREATE && state == STATE::DIE) return;
    if (auto* a = animator.TryGet()) {
        // Every change begins from a neutral animator, so each case below sets only its own flag.
        a->SetSpeed(1);
        a->SetBool("isAttack", false);
        a->SetBool("isMove", false);
    }
    state = s;
    switch (s) {
        case STATE::CREATE:
            if (auto* a = animator.TryGet()) a->SetBool("isDie", false);
            // CREATE is only passed through; the creature rests in IDLE at once.
            state = STATE::IDLE;
            break;
        case STATE::MOVE:
            if (auto* a = animator.TryGet()) a->SetBool("isMove", true);
            break;
        case STATE::DIE:
            if (auto* a = animator.TryGet()) a->SetBool("isDie", true);
            break;
        default:
            break;
    }
}

// The flag is set in any state, but the walking animation starts only from IDLE, so an attack in
// progress keeps its pose. Move itself looks only at the flag.
void BaseCreature::MoveStart() {
    isMove = true;
    if (state == STATE::IDLE) SetState(STATE::MOVE);
}

void BaseCreature::MoveEnd() {
    isMove = false;
    if (state == STATE::MOVE) SetState(STATE::IDLE);
}

void BaseCreature::SetLayerMask(std::string_view layerName) {
    layerMask = engine::Layers::MaskOf(engine::Layers::NameToLayer(layerName));
}

float BaseCreature::CheckHp() const {
    // A maximum of zero gives an empty bar rather than a division by zero.
    return objectData.hp > 0 ? float(currentHp) / float(objectData.hp) : 0.0f;
}

void BaseCreature::IncreaseHp(int64_t value) {
    if (!isAlive) return;
    currentHp = std::min(objectData.hp, currentHp + value);
    ShowHp();
}

void BaseCreature::Move(glm::vec2 dir) {
    if (!isMove) return;
    auto* body = rigidbody.TryGet();
    if (!body) return;
    // Move speed is a percentage, so 150 gives one and a half times the base speed. The fixed time
    // step makes this a method to call from the physics step, and a `dir` longer than 1 would move
    // the body faster.
    const float step = Global::MOVE_SPEED * (objectData.moveSpeed * 0.01f) * engine::Time::fixedDeltaTime;
    body->MovePosition(body->Position() + dir * step);
}

void BaseCreature::CheckDirection(glm::vec2 dir) {
    if (auto* a = animator.TryGet()) {
        a->SetFloat("x", dir.x);
        a->SetFloat("y", dir.y);
    }
}

void BaseCreature::CheckAttackRange() {
    if (!isAttackReady) return;
    auto found = engine::Physics::OverlapCircle(Position(), attackCheckRange, layerMask);
    if (found.empty()) return;
    // Only the first collider found is tried; if it has no living creature, the attack stays ready
    // for the next call.
    auto* target = found.front()->GetObject().GetComponent<BaseCreature>();
    if (target && target->isAlive) Attack(&target->GetObject());
}

void BaseCreature::Attack(engine::Object* target) {
    glm::vec2 dir{0};
    if (target) {
        const glm::vec3 d = target->WorldPosition() - GetObject().WorldPosition();
        // Normalizing a zero vector would give invalid numbers, so a target on the same spot, like
        // no target, leaves the direction at zero.
        if (glm::vec2(d.x, d.y) != glm::vec2(0)) dir = glm::normalize(glm::vec2(d.x, d.y));
    }
    if (auto* w = weapon.TryGet()) w->Attack(object(), dir, nullptr, 0.5f, 0, true);
    isAttackReady = false;
}

void BaseCreature::HitShake() {
    if (auto* camera = GameManager::Camera()) camera->Shake(kHitShake, kHitShakeSeconds);
}

void BaseCreature::Hit(int64_t damage) {
    HitShake();
    // Done first, so the health, the boss total and the achievement all count the same reduced
    // damage.
    damage = field_rules::ReduceDamage(damage, objectData.hit_datame);
    currentHp -= damage;
    ShowHp();
    if (auto* sound = G_SoundManager::I()) sound->Play(objectData.be_attacked_sound, object());
    // Creatures of any other type lose health without adding to the damage achievement.
    if (objectData.type == kNormalType) {
        DataManager::achieve.SetValue(engine::BigInt(damage), AchieveCategory::Damage, 0, true);
    } else if (objectData.type == kBossType) {
        if (Stage* stage = Stage::Current()) stage->BossHp(damage);
        DataManager::achieve.SetValue(engine::BigInt(damage), AchieveCategory::Damage, 0, true);
    }
    if (currentHp <= 0) {
        SetState(STATE::DIE);
        Death();
        return;
    }
    // An attack animation is not interrupted by the reaction to a hit; the flash is still shown.
    if (state != STATE::ATTACK)
        if (auto* a = animator.TryGet()) a->SetTrigger("hit");
    HitCoroutine();
}

void BaseCreature::HitCoroutine() {
    // Running on the host lets the tint be cleared even if the creature is switched off meanwhile.
    if (engine::Component* host = pooled::LongLivedHost()) host->StartRoutine(IHit(GetRef<BaseCreature>()));
}

engine::Routine BaseCreature::IHit(engine::Ref<BaseCreature> self) {
    if (auto* figure = self->sprite.TryGet()) figure->flash = kHitTint;
    co_await engine::WaitSeconds{kHitFlashSeconds};
    if (!self) co_return;
    if (auto* figure = self->sprite.TryGet()) figure->flash = engine::Color::Clear();
}

void BaseCreature::Death() {
    // IDeath clears this flag when it begins, and from then on further calls neither drop loot nor
    // start another fade.
    if (!isAlive) return;
    if (Stage* stage = Stage::Current()) DropObject::StartDrops(*stage, GetObject().WorldPosition());
    if (engine::Component* host = pooled::LongLivedHost())
        host->StartRoutine(IDeath(GetRef<BaseCreature>()));
    else
        isAlive = false;
}

engine::Routine BaseCreature::IDeath(engine::Ref<BaseCreature> self) {
    self->isAlive = false;
    if (auto* figure = self->sprite.TryGet()) figure->flash = kHitTint;
    co_await engine::WaitSeconds{kHitFlashSeconds};
    if (!self) co_return;
    if (auto* figure = self->sprite.TryGet()) figure->flash = engine::Color::Clear();
    for (float t = 0; t < kFadeSeconds; t += engine::Time::deltaTime) {
        // Alpha falls evenly with time: a quarter of the way through the fade it is 0.75.
        if (auto* figure = self->sprite.TryGet()) figure->color.a = 1 - t / kFadeSeconds;
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    // The loop's last step usually stops a little above zero, so the end value is set outright.
    if (auto* figure = self->sprite.TryGet()) figure->color.a = 0;
    self->Remove();
    // Restored after the removal, so the object does not wait in its pool with an invisible
    // figure.
    if (auto* figure = self->sprite.TryGet()) figure->color.a = 1;
}

void BaseCreature::ShowHp() {
    field_bars::Show(*this, CheckHp());
}

void BaseCreature::ReleaseHpBar() {
    field_bars::Release(*this);
}

void BaseCreature::Remove() {
    ReleaseHpBar();
    // Has to come before the push, while the creature is still at the place where the new enemies
    // should appear.
    if (objectData.type == kBossType) Split(kBaseSplitCount);
    PushPool();
}

void BaseCreature::Split(int count) {
    Stage* stage = Stage::Current();
    // New enemies are made only while the stage is in its CHECK state; otherwise the boss goes
    // without splitting.
    if (!stage || stage->state != Stage::STATE::CHECK) return;
    const glm::vec3 at = GetObject().localPosition;
    for (int i = 0; i < count; ++i) {
        // Drawn anew for each enemy so they do not stand on one spot; only x and y of the offset
        // are used.
        const glm::vec3 offset = field_random::InsideUnitSphere() * Stage::kSplitSpread;
        stage->CreateEnemy(PoolManager::Kind::Enemy, {at.x + offset.x, at.y + offset.y}, true);
    }
}
