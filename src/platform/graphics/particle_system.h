#pragma once
// Sprite particles: emitted at a rate and in bursts from a point, a circle or a box, moved by speed and gravity,
// sized, tinted and turned over their lives. Game time by default (a paused game freezes its sparks); real time when
// asked, for interface effects.

#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/sprite_library.h"

namespace engine {

/// A value picked uniformly between `min` and `max` for each particle.
struct ParticleRange {
    float min = 0, max = 0;
    ParticleRange() = default;
    ParticleRange(float v) : min(v), max(v) {}  // NOLINT: a single value is the common case
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  ///< seconds into each cycle
    int count = 1;
};

class ParticleSystem : public Drawable {
public:
    // What is emitted.
    const SpriteFrame* sprite = nullptr;  ///< a soft square of `startColor` when null
    float duration = 1;                   ///< seconds of one emission cycle
    bool loop = true;
    bool playOnEnable = true;
    bool prewarm = false;  ///< a looping system starts as if it had run a whole cycle
    float startDelay = 0;
    float emissionRate = 10;  ///< particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    // Where and how particles start, in local units.
    float emitRadius = 0;  ///< a disc of this radius (0: a point), unless `emitBox` is set
    glm::vec2 emitBox{0};  ///< full width and height of a box to emit within
    float direction = 90;  ///< degrees counter-clockwise from +x
    float spread = 0;      ///< degrees either side of the direction
    ParticleRange lifetime{1};
    ParticleRange startSpeed{100};
    ParticleRange startSize{16};
    ParticleRange startRotation{0};  ///< degrees
    ParticleRange angularVelocity{0};
    glm::vec2 gravity{0};  ///< units per second squared

    // Over a particle's life (linear from start to end).
    float sizeEnd = 1;  ///< size at the end of life, as a share of the start size
    Color startColor = Color::White();
    Color endColor = Color::White();

    // Drawing.
    bool additive = false;
    bool worldSpace = false;  ///< particles stay where they were emitted when the emitter moves
    bool realTime = false;
    int sortingOrder = 0;
    int renderQueue = 3000;

    /// Raised once the system has stopped emitting and its last particle has died.
    Event<> finished;

    void SetSprite(std::string_view name);
    /// Starts emitting from the start of a cycle; with children, every particle system below plays too.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    /// Emits `count` particles at once.
    void Emit(int count);
    /// Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return int(particles_.size()); }
    /// Advances the simulation (Update calls it with the frame's time).
    void Simulate(float seconds);

    void Draw(DrawList& list, const Camera& camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        glm::vec2 position, velocity;
        float age, life, size, rotation, spin;
    };
    void Spawn();
    float Random01();
    float Pick(const ParticleRange& r) { return r.min + (r.max - r.min) * Random01(); }
    template <class F>
    void ForSelfAndChildren(bool withChildren, F f);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool finishedRaised_ = true;
    float cycleTime_ = 0;
    float delayLeft_ = 0;
    float emitDebt_ = 0;
    uint32_t random_ = 0;
};

}  // namespace engine
