/*
 * Runs particle systems and a 2D light in a live world and checks them in two ways: by the counts
 * and flags a system reports, and by the colour of pixels read back from the rendered picture. The
 * systems start out with long-lived particles that don't move, and a test then overrides what it
 * studies. Emission and movement advance through Frames. The picture is kept after the first At,
 * so a test that changes the scene calls Redraw before it looks again.
 */
#include "platform/graphics/particle_system.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/graphics/light_2d.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

class Particles : public RenderTest {
protected:
    // Lives of ten seconds and no start speed keep particles alive and in place for the length of
    // a test unless it sets otherwise.
    ParticleSystem* System(Object* parent = nullptr) {
        auto* p = Object::Create("Sparks", parent ? parent : root)->AddComponent<ParticleSystem>();
        p->lifetime = 10;
        p->startSpeed = 0;
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    }
};

TEST_F(Particles, RateAndBurstsEmitOnceACycleAndTheEndIsReported) {
    auto* p = System();
    p->loop = false;
    p->emissionRate = 10;
    p->bursts = {{0, 5}, {0.5f, 3}};
    p->lifetime = 0.25f;
    int finished = 0;
    p->finished.Add([&] { ++finished; });
    p->Play();
    int most = 0;
    for (int i = 0; i < 80; ++i) {
        Frames(1);
        most = std::max(most, p->ParticleCount());
    }
    // A quarter second at 10 a second gives 2 whole particles on top of the burst of 5.
    EXPECT_GE(most, 5 + 2) << "the first burst and a quarter second of the rate are alive together";
    EXPECT_FALSE(p->IsEmitting()) << "a cycle that does not loop ends";
    // 80 frames are 1.33 s, enough for the one-second cycle and the last 0.25 s life.
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(finished, 1);
    Frames(10);
    EXPECT_EQ(finished, 1) << "the end is reported once";

    // Every particle a cycle emits, counted with lives long enough to outlast it.
    auto* q = System();
    q->loop = false;
    q->emissionRate = 10;
    q->bursts = {{0, 5}, {0.5f, 3}, {2.0f, 4}};  // a burst past the end fires as the cycle ends
    q->Play();
    Frames(70);
    EXPECT_EQ(q->ParticleCount(), 10 + 5 + 3 + 4);
}

TEST_F(Particles, LoopingCapsPrewarmAndTime) {
    auto* p = System();
    p->emissionRate = 1000;
    p->maxParticles = 50;
    p->Play();
    Frames(30);
    // Uncapped, half a second at 1000 a second would be 500.
    EXPECT_EQ(p->ParticleCount(), 50);
    EXPECT_TRUE(p->IsEmitting());
    p->Stop(true, true);
    EXPECT_EQ(p->ParticleCount(), 0);

    auto* warm = System();
    warm->playOnEnable = false;
    warm->prewarm = true;
    warm->emissionRate = 20;
    warm->Play();
    EXPECT_EQ(warm->ParticleCount(), 20) << "a prewarmed system starts with a cycle's particles";

    // A paused game freezes game-time particles; real-time ones go on.
    auto* game = System();
    auto* real = System();
    real->realTime = true;
    game->emissionRate = real->emissionRate = 60;
    // 30 frames are half a second of real time, so 60 a second gives 30; game time adds nothing.
    Time::timeScale = 0;
    Frames(30);
    EXPECT_EQ(game->ParticleCount(), 0);
    EXPECT_NEAR(real->ParticleCount(), 30, 1);
    Time::timeScale = 1;
}

TEST_F(Particles, LocalParticlesFollowTheEmitterAndWorldOnesStay) {
    auto* local = System();
    auto* world = System();
    world->worldSpace = true;
    // world here is a particle system and hides the fixture's World of the same name.
    for (auto* p : {local, world}) {
        p->emissionRate = 0;
        p->startSize = 30;
        p->Play();
        p->Emit(1);
        p->GetObject().localPosition = {200, 0, 0};
    }
    EXPECT_EQ(At(200, 0), (Rgb{255, 255, 255})) << "the local particle moved with its emitter";
    world->Clear();
    Redraw();
    EXPECT_EQ(At(0, 0), (Rgb{0, 0, 0}));
    local->Clear();
    world->Emit(1);  // emitted at the emitter's new place, and stays there
    world->GetObject().localPosition = {-200, 0, 0};
    Redraw();
    EXPECT_EQ(At(200, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(-200, 0), (Rgb{0, 0, 0}));
}

TEST_F(Particles, GravityPullsDownTheWorldOrTheEmittersOwnDown) {
    auto* local = System();
    auto* world = System();
    world->worldSpace = true;
    for (auto* p : {local, world}) {
        p->emissionRate = 0;
        p->startSize = 20;
        p->gravity = {0, -100};
        p->GetObject().localRotation = 90;  // the emitter's down is the world's right
        p->Play();
        p->Emit(1);
    }
    // ½ × 100 × 1² = 50, and a particle 20 wide still covers 51 while it has left the origin.
    Frames(60);  // about 50 units of fall in a second
    EXPECT_EQ(At(0, -51), (Rgb{255, 255, 255})) << "world-space particles fall down the screen";
    EXPECT_EQ(At(51, 0), (Rgb{255, 255, 255})) << "local ones fall along the emitter's down";
    EXPECT_EQ(At(0, 0), (Rgb{0, 0, 0}));
}

TEST_F(Particles, ChildrenPlayAndStopWithTheirParent) {
    auto* parent = System();
    parent->playOnEnable = false;
    auto* child = System(&parent->GetObject());
    child->playOnEnable = false;
    parent->Play();
    EXPECT_TRUE(child->IsEmitting());
    // The first argument decides whether children stop too; it defaults to yes, as the plain Stop
    // below shows.
    parent->Stop(false);
    EXPECT_TRUE(child->IsEmitting());
    parent->Stop();
    EXPECT_FALSE(child->IsEmitting());
    child->Emit(3);
    child->GetObject().SetActive(false);
    EXPECT_EQ(child->ParticleCount(), 0) << "switching a system off clears it";
}

TEST_F(Particles, LightGlowsWithinItsRangeAndItsSpot) {
    auto* light = Object::Create("Light", root)->AddComponent<Light2D>();
    light->range = 100;
    light->color = Color::Rgba8(255, 200, 100);
    EXPECT_GT(At(0, 0)[0], 240);
    EXPECT_LT(At(0, 60)[0], At(0, 20)[0]) << "it fades outwards";
    EXPECT_EQ(At(0, 110), (Rgb{0, 0, 0}));
    // A 60 degree cone upwards keeps the point 40 above the light and loses the one 40 below,
    // though both are within the range of 100.
    light->spotAngle = 60;  // pointing up
    Redraw();
    EXPECT_GT(At(0, 40)[0], 50);
    EXPECT_EQ(At(0, -40), (Rgb{0, 0, 0}));
    light->intensity = 0;
    Redraw();
    EXPECT_EQ(At(0, 40), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace engine::testing
