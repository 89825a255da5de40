/*
 * Gives the slime its look, its circular blow and its leap. Attack starts IJump, which runs
 * through crouch, flight, landing blow and pause, using isMoveWait to hold the slime still on the
 * ground and release it in the air. Leaving the ATTACK state in flight ends the routine before the
 * blow.
 */
#include "forge_battle/field/slime.h"

#include "forge_battle/effects/game_camera.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/field_figure.h"
#include "forge_battle/field/field_random.h"
#include "forge_battle/field/field_rules.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/weapon.h"
#include "foundation/data/global.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace {

constexpr int kBossType = 2;
/// How far a leap carries: a small slime hops, a boss kind bounds.
constexpr float kHopMin = 0.5f, kHopMax = 1.5f, kBoundMin = 2, kBoundMax = 3;

}  // namespace

void Slime::InitAfter() {
    if (auto* rig = sprite.TryGet()) {
        const std::string& look = objectData.imageName;
        // An empty name or a rig that cannot be set falls back to the default look.
        if (look.empty() || !rig->SetSkeletonName(look)) rig->SetSkeletonName(kDefaultLook);
    }
    if (auto* a = animator.TryGet()) a->ResetFigure();
    if (auto* w = weapon.TryGet()) {
        w->type = Weapon::Type::CIRCLE;
        w->Setting(objectData.atk, objectData.normalAttackId,
                   {objectData.attackRangeWidth, objectData.attackRangeHeight}, layerMask);
    }
}

void Slime::Attack(engine::Object* /*target*/) {
    // The target is ignored because the blow lands all around. Without the shared host the slime
    // runs the routine itself.
    engine::Component* host = pooled::LongLivedHost();
    (host ? host : static_cast<engine::Component*>(this))->StartRoutine(IJump(GetRef<Slime>()));
}

engine::Routine Slime::IJump(engine::Ref<Slime> self) {
    self->isAttackReady = false;
    self->SetState(STATE::ATTACK);
    self->isMoveWait = true;
    if (auto* a = self->animator.TryGet()) a->SetTrigger("attack");
    const float crouch = self->animator ? self->animator->CurrentStateLength() : 0.0f;
    co_await engine::WaitSeconds{crouch};
    if (!self) co_return;

    self->isMoveWait = false;
    if (auto* a = self->animator.TryGet()) a->SetTrigger("attack_1");
    // Type 1 gets a factor from 0.5 to 1.5, any other type from 2 to 3. It is multiplied into
    // moveDir itself, so factors would pile up if moveDir were not set afresh between leaps.
    self->moveDir *= self->objectData.type == 1 ? field_random::Between(kHopMin, kHopMax)
                                                : field_random::Between(kBoundMin, kBoundMax);
    for (float t = 0; t < kJumpSeconds;) {
        if (self->state != STATE::ATTACK) co_return;
        // Just the rig is lifted, so the slime's own position stays on the floor. At 0.35 s of 0.7
        // the height is taken at 0.5 of the leap.
        if (auto* rig = self->sprite.TryGet())
            rig->GetObject().localPosition = {0, field_rules::JumpHeight(t / kJumpSeconds), 0};
        co_await engine::NextFrame();
        if (!self) co_return;
        t += engine::Time::deltaTime;
    }
    // The state may have changed during the last frame, after the loop's own check.
    if (self->state != STATE::ATTACK) co_return;

    // The last frame in the loop falls short of the full leap, so the rig is set down exactly.
    if (auto* rig = self->sprite.TryGet()) rig->GetObject().localPosition = {0, 0, 0};
    self->isMoveWait = true;
    if (auto* w = self->weapon.TryGet()) w->Attack(self->object(), {0, 0}, nullptr, 0, 0, true);
    if (auto* a = self->animator.TryGet()) a->SetTrigger("attack_2");
    if (self->objectData.type == kBossType)
        if (auto* camera = GameManager::Camera()) camera->Shake(kLandShake, kLandShakeSeconds);
    co_await engine::WaitSeconds{kLandPause};
    if (!self) co_return;
    self->isMoveWait = false;
    self->SetState(STATE::IDLE);
    self->SetActionState(ACTION_STATE::MOVE);
}

void Slime::Remove() {
    ReleaseHpBar();
    // The split comes before PushPool, while the boss is still on the field.
    if (isBoss) Split(Global::T_Dungeon_Slime_Boss_Split_Count);
    PushPool();
}
