/*
 * Simulates particles on the CPU and draws each as its own quad. Play arms the emission state,
 * Update passes the frame's time to Simulate, which first moves and removes old particles and then
 * spawns new ones, and Draw works out size, colour and rotation from each particle's age.
 * Positions are in the emitter's space or, with worldSpace, in the world, so Spawn, Simulate and
 * Draw must agree on that flag. Emit also works without Play.
 */
#include "platform/graphics/particle_system.h"

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/graphics/sprite_mesh.h"

namespace engine {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
// Prewarming and long frames advance in steps no longer than this, so bursts and gravity stay right.
constexpr float kMaxStep = 1.0f / 30.0f;
// Rounding in the summed steps must not lose a whole particle.
constexpr float kDebtSlack = 1e-3f;
// Systems take their random seeds from one sequence, so a run is the same every time it is played.
uint32_t g_nextSeed = 0x9E3779B9u;

glm::vec2 Apply(const glm::mat3& m, glm::vec2 v) {
    glm::vec3 w = m * glm::vec3(v, 1.0f);
    return {w.x, w.y};
}

}  // namespace

// The top 24 bits fit a float exactly, so the result stays below 1. The state must be non-zero, or
// each later value would be 0 too; Play and Emit seed it before spawning.
float ParticleSystem::Random01() {
    // xorshift32: cheap, and good enough for sparks.
    uint32_t x = random_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    random_ = x;
    return float(x >> 8) / float(1u << 24);
}

void ParticleSystem::SetSprite(std::string_view name) {
    sprite = SpriteLibrary::Find(name);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F f) {
    if (!withChildren) return f(*this);
    for (ParticleSystem* p : GetObject().GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Seeded once, so playing again continues the sequence instead of repeating it. The low
        // bit is forced on to keep the seed from being zero.
        if (p.random_ == 0) p.random_ = (g_nextSeed = g_nextSeed * 1664525u + 1013904223u) | 1u;
        p.emitting_ = true;
        p.finishedRaised_ = false;
        p.cycleTime_ = 0;
        p.emitDebt_ = 0;
        p.delayLeft_ = p.startDelay;
        // Prewarming skips the start delay and runs one full cycle at once. Particles still alive
        // from an earlier Play are kept and age along with it.
        if (p.prewarm && p.loop) {
            p.delayLeft_ = 0;
            p.Simulate(p.duration);
        }
    });
}

// Does not raise finished itself; the next Simulate with a positive time does, once no particle is
// left.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
        p.emitting_ = false;
        if (clear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    emitting_ = false;
    particles_.clear();
    // Marks the event as already raised, so switching the system off does not count as finishing.
    finishedRaised_ = true;
}

void ParticleSystem::Update() {
    Simulate(realTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void ParticleSystem::Spawn() {
    // At the limit a new particle is dropped, not put off until there is room.
    if (int(particles_.size()) >= maxParticles) return;
    glm::vec2 at{0};
    if (emitBox != glm::vec2(0)) {
        at = {(Random01() - 0.5f) * emitBox.x, (Random01() - 0.5f) * emitBox.y};
    } else if (emitRadius > 0) {
        // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
        // radius, and the inner half-radius disc holds a quarter of the area.
        const float a = Random01() * 360.0f * kDegrees, r = emitRadius * std::sqrt(Random01());
        at = {std::cos(a) * r, std::sin(a) * r};
    }
    const float angle = (direction + (Random01() * 2 - 1) * spread) * kDegrees;
    glm::vec2 velocity = glm::vec2(std::cos(angle), std::sin(angle)) * Pick(startSpeed);
    float size = Pick(startSize);
    if (worldSpace) {
        const glm::mat3 m = GetObject().WorldMatrix();
        at = Apply(m, at);
        // The zero third component leaves out the translation: velocity turns and scales with the
        // emitter but is not shifted by its position.
        velocity = glm::vec2(m * glm::vec3(velocity, 0.0f));
        // Draw uses no emitter transform for world-space particles, so the scale has to go into
        // the size here.
        size *= std::abs(GetObject().LossyScale().y);
    }
    // The minimum life keeps the division by life in Draw valid.
    particles_.push_back(
        {at, velocity, 0, std::max(Pick(lifetime), 1e-3f), size, Pick(startRotation), Pick(angularVelocity)});
}

void ParticleSystem::Emit(int count) {
    if (random_ == 0) random_ = (g_nextSeed = g_nextSeed * 1664525u + 1013904223u) | 1u;
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Simulate(float seconds) {
    // Zero time, as in a paused game, changes nothing and raises no event.
    if (seconds <= 0) return;
    if (seconds > kMaxStep) {
        for (float left = seconds; left > 0; left -= kMaxStep)
            Simulate(std::min(left, kMaxStep));
        return;
    }
    glm::vec2 g = gravity;
    // Gravity keeps pointing down in the world however the emitter turns; only its units follow the emitter's scale.
    if (worldSpace) g = gravity * glm::abs(GetObject().LossyScale());
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += g * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    // Removing the dead before emitting frees their places under maxParticles within the same
    // step. New particles start at age 0 and first move in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    if (emitting_) {
        float dt = seconds;
        // The delay uses up only its own part of the step: with 0.01 s left of it, a 0.03 s step
        // still emits for 0.02 s.
        if (delayLeft_ > 0) {
            const float wait = std::min(delayLeft_, dt);
            delayLeft_ -= wait;
            dt -= wait;
        }
        while (dt > 0 && emitting_) {
            // Steps are split at the cycle's end. With duration 1, cycle time 0.98 and 0.03 s to
            // go, 0.02 s closes this cycle and 0.01 s opens the next, where bursts at time 0 fire
            // again.
            const float step = std::min(dt, std::max(duration - cycleTime_, 0.0f));
            const float from = cycleTime_, to = cycleTime_ + step;
            const bool cycleEnds = to >= duration;
            // Each burst fires once a cycle, in the step whose span [from, to) holds it; late ones at the end.
            for (const ParticleBurst& b : bursts)
                if (b.time >= from && (b.time < to || cycleEnds)) Emit(b.count);
            // Carries fractions between steps: at rate 10 and 1/30 s, each step adds a third, so
            // every third step emits one particle.
            emitDebt_ += emissionRate * step;
            const int n = int(emitDebt_ + kDebtSlack);
            emitDebt_ -= float(n);
            Emit(n);
            cycleTime_ = to;
            dt -= step;
            if (!cycleEnds) continue;
            // A zero duration must stop here even when looping: its step is 0, so dt would never
            // shrink and the loop would not end.
            if (loop && duration > 0)
                cycleTime_ = 0;
            else
                emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty() && !finishedRaised_) {
        // Set before the call, so a handler that calls Play can arm the event again without it
        // being overwritten.
        finishedRaised_ = true;
        finished.Invoke();
    }
}

void ParticleSystem::Draw(DrawList& list, const Camera&) {
    if (particles_.empty()) return;
    const glm::mat3 toWorld = worldSpace ? glm::mat3(1.0f) : GetObject().WorldMatrix();
    Material m;
    m.blend = additive ? BlendMode::Additive : BlendMode::Normal;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        // Start size 16 with sizeEnd 0.5 gives 12 at half life.
        const float size = p.size * (1.0f + (sizeEnd - 1.0f) * t);
        const float c = std::cos(p.rotation * kDegrees), s = std::sin(p.rotation * kDegrees);
        glm::mat3 local(1.0f);
        local[0] = {c, s, 0};
        local[1] = {-s, c, 0};
        local[2] = {p.position.x, p.position.y, 1};
        SpritePlacement place;
        place.toWorld = toWorld * local;
        place.color = Color::Lerp(startColor, endColor, t);
        place.order = {renderQueue, sortingOrder};
        if (sprite) {
            // Size is the height; the width follows the sprite's shape, so a 64 by 32 sprite at
            // size 16 is drawn 32 by 16.
            const float aspect = sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1.0f;
            place.min = glm::vec2(-0.5f * size * aspect, -0.5f * size);
            place.max = -place.min;
            SpriteMesh::Simple(list, m, *sprite, place);
        } else {
            place.min = glm::vec2(-0.5f * size);
            place.max = glm::vec2(0.5f * size);
            SpriteMesh::Solid(list, place, m.blend);
        }
    }
}

}  // namespace engine
