#pragma once
// Effects of three phases (a start burst, a main body while it lasts, an end burst) with extra pieces shown while
// it plays, and a plain group of particle systems with a critical variant.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class ParticleSystem;
}

class EffectController : public engine::Component {
public:
    engine::Ref<engine::Object> startEffect, mainEffect, endEffect;
    /// Shown while the effect plays.
    std::vector<engine::Ref<engine::Object>> etc;
    /// Found on the phase objects when the controller wakes; each may be missing. A particle system draws itself,
    /// so it is also the phase's renderer.
    engine::Ref<engine::ParticleSystem> start, main, end;
    engine::ParticleSystem* startRenderer() const { return start.TryGet(); }
    engine::ParticleSystem* mainRenderer() const { return main.TryGet(); }
    engine::ParticleSystem* endRenderer() const { return end.TryGet(); }

    void Play();
    void PlayEnd();
    void End();
    /// A clean reset: the object is switched off and on again with every phase stopped and the extras hidden.
    void Stop();
    /// Seconds the end burst lasts; 0 without one.
    float GetEndTime() const;
    bool isPlaying() const;

protected:
    void Awake() override;

private:
    void ShowExtras(bool show);
};

class ParticleController : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::ParticleSystem> critical;

    void Play(bool isCritical);
    void Stop();
};
