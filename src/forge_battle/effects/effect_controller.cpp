/*
 * Drives effects made of several particle systems. EffectController looks up one system for each
 * of its start, main and end phases in Awake and afterwards uses only those references, so
 * replacing a phase object later has no effect. ParticleController plays a plain list plus an
 * extra system for critical hits. Missing systems are skipped.
 */
#include "forge_battle/effects/effect_controller.h"

#include "platform/graphics/particle_system.h"

namespace {

engine::Ref<engine::ParticleSystem> SystemOn(const engine::Ref<engine::Object>& phase) {
    auto* o = phase.TryGet();
    auto* system = o ? o->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    return system ? system->GetRef<engine::ParticleSystem>() : engine::Ref<engine::ParticleSystem>();
}

void PlayIf(const engine::Ref<engine::ParticleSystem>& s) {
    if (auto* p = s.TryGet()) p->Play(true);
}

void StopIf(const engine::Ref<engine::ParticleSystem>& s) {
    if (auto* p = s.TryGet()) p->Stop(true);
}

bool Plays(const engine::Ref<engine::ParticleSystem>& s) {
    auto* p = s.TryGet();
    return p && p->isPlaying();
}

}  // namespace

void EffectController::Awake() {
    start = SystemOn(startEffect);
    main = SystemOn(mainEffect);
    end = SystemOn(endEffect);
}

void EffectController::ShowExtras(bool show) {
    for (auto& o : etc)
        if (auto* piece = o.TryGet()) piece->SetActive(show);
}

// Start and main begin together; an end phase left from an earlier run is stopped.
void EffectController::Play() {
    PlayIf(start);
    PlayIf(main);
    StopIf(end);
    ShowExtras(true);
}

// Unlike End, this leaves the other phases and the extras as they are.
void EffectController::PlayEnd() {
    PlayIf(end);
}

void EffectController::End() {
    StopIf(start);
    StopIf(main);
    PlayIf(end);
    ShowExtras(false);
}

// The object is off while its systems stop and active again afterwards, but the extras stay hidden
// until the next Play.
void EffectController::Stop() {
    GetObject().SetActive(false);
    StopIf(start);
    StopIf(main);
    StopIf(end);
    ShowExtras(false);
    GetObject().SetActive(true);
}

float EffectController::GetEndTime() const {
    auto* p = end.TryGet();
    return p ? p->duration : 0;
}

bool EffectController::isPlaying() const {
    return Plays(start) || Plays(main) || Plays(end);
}

void ParticleController::Play(bool isCritical) {
    for (auto& s : particles)
        PlayIf(s);
    if (isCritical) PlayIf(critical);
}

void ParticleController::Stop() {
    for (auto& s : particles)
        StopIf(s);
    // Stopped every time, since whether it was played is not recorded.
    StopIf(critical);
}
