/*
 * Drives a monster by alternating between walking and attacking. FixedUpdate counts the time spent
 * in a state and switches to the next one when it runs out, except during an attack, whose end is
 * decided by IAttack. SetActionState starts each state and picks the heading, and MovePattern
 * applies that heading on every physics step unless isMoveWait holds the monster still.
 */
#include "forge_battle/field/enemy.h"

#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/field_bars.h"
#include "forge_battle/field/field_figure.h"
#include "forge_battle/field/field_random.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/hero.h"
#include "forge_battle/field/stage.h"
#include "forge_battle/field/weapon.h"
#include "foundation/data/global.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace {

constexpr float kWakeMax = 0.5f;
constexpr float kRestMin = 2, kRestMax = 5;
constexpr float kWalkMin = 0.2f, kWalkMax = 1;

}  // namespace

void Enemy::Init(const ObjectData& data, bool boss) {
    BaseCreature::Init(data);
    isBoss = boss;
    // The record gives this stat in hundredths: 150 becomes 1.5.
    objectData.attackSpeed *= 0.01f;
    isMoveWait = false;
    if (isBoss) {
        // Bosses add to shared totals, so two with 500 and 300 hit points count as 800. The sums
        // come before ShowBoss so that the ratio shown includes this one.
        Stage::bossHp += objectData.hp;
        Stage::bossRealHp += objectData.hp;
        field_bars::ShowBoss(Stage::BossRatio());
        GetObject().localScale *= kBossScale;
    }
    SetLayerMask("Hero");
    field_bars::Take(*this, field_bars::Side::Foe);
    InitAfter();
    timer = 0;
    actionState = ACTION_STATE::CREATE;
    // A random wait of up to half a second before the first walk keeps monsters made together from
    // moving in step.
    maxTime = field_random::Between(0, kWakeMax);
    _nextActionState = ACTION_STATE::MOVE;
}

void Enemy::SetActionState(ACTION_STATE a) {
    timer = 0;
    actionState = a;
    switch (a) {
        case ACTION_STATE::ATTACK:
            Attack(nullptr);
            MoveDirect(Global::Rand().Range(0, 100) < kAimAfterAttack);
            maxTime = field_random::Between(kRestMin, kRestMax);
            _nextActionState = ACTION_STATE::MOVE;
            break;
        case ACTION_STATE::MOVE:
            MoveStart();
            MoveDirect(Global::Rand().Range(0, 100) < kWalkToHero);
            maxTime = field_random::Between(kWalkMin, kWalkMax);
            _nextActionState = ACTION_STATE::ATTACK;
            break;
        case ACTION_STATE::CREATE:
            maxTime = field_random::Between(0, kWakeMax);
            _nextActionState = ACTION_STATE::MOVE;
            break;
        case ACTION_STATE::DIE:
            break;
    }
}

void Enemy::FixedUpdate() {
    if (!isAlive) return;
    // The timer stands still during an attack. IAttack returns the monster to MOVE once its wait
    // is over, so an attack lasts as long as its animation reports.
    if (actionState != ACTION_STATE::ATTACK) {
        timer += engine::Time::fixedDeltaTime;
        if (timer >= maxTime) SetActionState(_nextActionState);
    }
    if (actionState == ACTION_STATE::MOVE || actionState == ACTION_STATE::ATTACK) MovePattern();
}

void Enemy::MoveDirect(bool toHero) {
    Hero* hero = GameManager::FieldHero();
    if (toHero && hero) {
        const glm::vec2 d = hero->Position() - Position();
        // A zero vector cannot be normalized, so a monster standing exactly on the hero takes a
        // random heading instead.
        moveDir = d == glm::vec2(0) ? field_random::Heading() : glm::normalize(d);
        return;
    }
    moveDir = field_random::Heading();
}

void Enemy::MovePattern() {
    if (!isMoveWait) Move(moveDir);
}

void Enemy::Attack(engine::Object* target) {
    // The routine runs on the long-lived host when there is one, and on the monster itself
    // otherwise. It holds references rather than pointers, because either fighter may be gone
    // before it ends.
    engine::Component* host = pooled::LongLivedHost();
    (host ? host : static_cast<engine::Component*>(this))
        ->StartRoutine(
            IAttack(GetRef<Enemy>(), target ? target->GetRef() : engine::Ref<engine::Object>(), target != nullptr));
}

engine::Routine Enemy::IAttack(engine::Ref<Enemy> self, engine::Ref<engine::Object> target, bool hasTarget) {
    self->isAttackReady = false;
    self->SetState(STATE::ATTACK);
    self->isMoveWait = true;
    if (auto* a = self->animator.TryGet()) a->SetTrigger("attack");
    // The direction stays zero when there is no target, as when SetActionState calls Attack, or
    // when the target stands on the same point.
    glm::vec2 dir{0};
    if (auto* aim = target.TryGet(); hasTarget && aim) {
        const glm::vec3 d = aim->WorldPosition() - self->GetObject().WorldPosition();
        if (glm::vec2(d.x, d.y) != glm::vec2(0)) dir = glm::normalize(glm::vec2(d.x, d.y));
    }
    if (auto* w = self->weapon.TryGet()) w->Attack(self->object(), dir, target.TryGet(), 0, 0, true);
    const float length = self->animator ? self->animator->CurrentStateLength() : 0.0f;
    co_await engine::WaitSeconds{length};
    // The monster may have been destroyed during the wait, so nothing of it is touched before this
    // check.
    if (!self) co_return;
    self->isMoveWait = false;
    self->SetState(STATE::IDLE);
    self->SetActionState(ACTION_STATE::MOVE);
}
