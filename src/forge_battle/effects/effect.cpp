/*
 * Restarts all parts of the effect each time its object is enabled, which lets a pooled one be
 * reused, then watches for the end and hands the object back.
 */
#include "forge_battle/effects/effect.h"

#include "forge_battle/effects/frame_animation.h"
#include "forge_battle/effects/pooled.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/tween.h"

void PlayTweens(engine::Object& object) {
    for (auto* tween : object.GetComponents<engine::Tween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

bool Effect::PlayedThrough(const engine::Animator& animator) {
    return animator.CurrentNormalizedTime() >= 1;
}

void Effect::OnEnable() {
    timer = 0;
    if (auto* a = animator.TryGet()) a->Play(a->CurrentStateName(), 0);
    if (auto* p = particle.TryGet()) p->Play(true);
    if (auto* f = animation2d.TryGet()) f->Play(false, false, true);
    if (playTween) PlayTweens(GetObject());
}

void Effect::Update() {
    if (auto* a = animator.TryGet()) {
        if (a->Controller() && PlayedThrough(*a)) Finish();
        // With an animator, the lifetime is ignored and the timer stays at 0.
        return;
    }
    timer += engine::Time::deltaTime;
    if (timer >= lifetime) Finish();
}

void Effect::Finish() {
    // The name counts only without a pool kind; if both are missing, Return receives NONE.
    if (poolKind == PoolManager::Kind::NONE && !poolName.empty())
        pooled::ReturnEffect(object(), poolName);
    else
        pooled::Return(object(), poolKind);
}
