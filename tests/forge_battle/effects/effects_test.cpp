/*
 * Covers the short-lived pieces of a battle: damage numbers, hit effects, effect controllers and
 * the camera shake. Most tests take an object from a pool of the shared scene, set it going and
 * step frames to either side of its expected end. They then check whether it was handed back to
 * its pool or destroyed. The field number's path and fade are plain functions of time and are
 * tested without a scene.
 */
#include <gtest/gtest.h>

#include "forge_battle/effects/battle_fixture.h"
#include "forge_battle/effects/damage.h"
#include "forge_battle/effects/effect.h"
#include "forge_battle/effects/effect_controller.h"
#include "forge_battle/effects/game_camera.h"
#include "platform/animation/animator.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

namespace {

using battle_test::BattleTest;

struct DamageTest : BattleTest {
    // The number is parented to the side view as it leaves the pool. The caller must still
    // initialise it with a value and a place.
    Damage* Take() {
        engine::Object* o = PoolOf(PoolManager::Kind::Damage).Get(ui->sideViewField.TryGet());
        return o->GetComponent<Damage>();
    }
};

TEST_F(DamageTest, ASideViewNumberRisesOverItsPointAndGoesBackToItsPool) {
    Pool& pool = PoolOf(PoolManager::Kind::Damage);
    const int total = pool.TotalCount();
    Damage* d = Take();
    d->SideViewDamageInit(4820, false, false, {0.2f, 0.1f, 0}, 0.15f);
    EXPECT_EQ(d->label->GetText(), "4820");
    EXPECT_GT(d->to.y, d->from.y);
    Frames(90);
    EXPECT_FALSE(d->isActive);
    // Comparing with the total, not with an earlier free count, also proves that no other number
    // is still out.
    EXPECT_EQ(pool.FreeCount(), total);
}

TEST_F(DamageTest, ACriticalNumberBringsItsMark) {
    Pool& marks = PoolOf(PoolManager::Kind::ImageFont);
    const int free = marks.FreeCount();
    Take()->SideViewDamageInit(99, false, true, {0, 0, 0}, 0.15f);
    EXPECT_EQ(marks.FreeCount(), free - 1);
    Frames(90);  // the mark fades and goes back too
    EXPECT_EQ(marks.FreeCount(), free);
}

TEST_F(DamageTest, ANumberSwitchedOffEarlyOrStuckIsDestroyed) {
    Damage* early = Take();
    early->SideViewDamageInit(1, false, false, {0, 0, 0}, 0.15f);
    // Taken while the object is alive, because the component pointer must not be used once the
    // object is destroyed.
    engine::Ref<engine::Object> earlyObject = early->GetObject().GetRef();
    early->GetObject().SetActive(false);
    Frames(2);
    EXPECT_FALSE(earlyObject);

    Damage* stuck = Take();
    stuck->DungeonInit(1, false, {0, 0, 0}, 10);
    // At normal speed the timer would need over a hundred seconds to climb back to its end, so the
    // six seconds below can finish the number only through a separate time limit.
    stuck->timer = -100;  // a number that never reaches its end
    engine::Ref<engine::Object> stuckObject = stuck->GetObject().GetRef();
    Frames(6 * 60);
    EXPECT_FALSE(stuckObject);
}

TEST(FieldDamage, ReachesItsEndEarlyAndFadesOutAtTwoSeconds) {
    const glm::vec3 from{0, 0, 0}, to{0, 10, 0};
    // e = 1 / 1.8 is reached at s = 1 - cbrt(1 - 1/1.8).
    const float reach = (1 - std::cbrt(1 - 1 / 1.8f)) * Damage::maxTime;
    EXPECT_NEAR(Damage::FieldPoint(from, to, reach).y, 10, 1e-3);
    EXPECT_FLOAT_EQ(Damage::FieldPoint(from, to, 1.9f).y, 10);
    EXPECT_LT(Damage::FieldPoint(from, to, reach * 0.5f).y, 10);
    EXPECT_FLOAT_EQ(Damage::FieldAlpha(0), 1);
    EXPECT_NEAR(Damage::FieldAlpha(Damage::maxTime), 0, 1e-6);
}

TEST_F(BattleTest, AnEffectWithoutAnimatorEndsAfterItsLifetime) {
    struct Case {
        PoolManager::Kind kind;
        bool pooled;
    };
    // Both objects come from the same pool. The kind written on the effect decides its end: HIT
    // sends it back, NONE has it destroyed.
    for (Case c : {Case{PoolManager::Kind::HIT, true}, Case{PoolManager::Kind::NONE, false}}) {
        Pool& pool = PoolOf(PoolManager::Kind::HIT);
        engine::Object* o = pool.Get(uiRoot);
        auto* effect = o->GetComponent<Effect>();
        effect->lifetime = 1;
        effect->poolKind = c.kind;
        engine::Ref<engine::Object> ref = o->GetRef();
        // Nine steps of 0.1 make 0.9 of the one-second lifetime, and two more make 1.1. Coarse
        // steps keep the sums clear of rounding at the limit.
        Frames(9, 0.1);
        EXPECT_TRUE(o->ActiveSelf());
        Frames(2, 0.1);
        if (c.pooled) {
            EXPECT_FALSE(o->ActiveSelf());
            EXPECT_EQ(o->Parent(), &pool.GetObject());
        } else {
            // Destruction is given one more frame to take effect before the reference is checked.
            Frames(1);
            EXPECT_FALSE(ref);
        }
    }
}

TEST_F(BattleTest, AnEffectWithAnAnimatorEndsWhenItsStateHasPlayedThroughEachTimeItIsShown) {
    engine::AnimationClip burst;
    burst.loop = true;  // a looping state still ends the effect after one pass
    burst.length = 0.5f;
    engine::AnimatorControllerBuilder builder("burst");
    builder.State("burst", burst);
    Pool& pool = PoolOf(PoolManager::Kind::HIT);
    engine::Object* o = pool.Get(uiRoot);
    auto* effect = o->GetComponent<Effect>();
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetController(builder.Build());
    effect->animator = animator->GetRef<engine::Animator>();
    effect->lifetime = 5;  // not the rule once there is an animator
    effect->poolKind = PoolManager::Kind::HIT;
    for (int shown = 0; shown < 2; ++shown) {
        // The second showing must use this same object, since it alone has the animator. Objects
        // are drawn until it comes up active, and the pool's total bounds the search. The first
        // round skips this because the object is already out.
        for (int i = 0; shown && i < pool.TotalCount() && !o->ActiveSelf(); ++i)
            pool.Get(uiRoot);  // the pool hands its free objects out in turn
        // 0.4 seconds of a 0.5-second clip, then 0.6 after the next two frames. The second round
        // passes only if the play time starts again from zero.
        Frames(4, 0.1);
        EXPECT_TRUE(o->ActiveSelf()) << "showing " << shown;
        Frames(2, 0.1);
        EXPECT_FALSE(o->ActiveSelf()) << "showing " << shown;
        EXPECT_EQ(o->Parent(), &pool.GetObject());
    }
}

TEST_F(BattleTest, StoppingAControllerWithoutAnEndHidesItsExtras) {
    engine::Object* o = engine::Object::Create("Laser", uiRoot);
    engine::Object* main = engine::Object::Create("Main", o);
    main->AddComponent<engine::ParticleSystem>();
    engine::Object* extra = engine::Object::Create("Beam", o);
    // Switched off while it is put together, so the controller first becomes active with its main
    // effect and extras already set.
    o->SetActive(false);
    auto* fx = o->AddComponent<EffectController>();
    fx->mainEffect = main->GetRef();
    fx->etc = {extra->GetRef()};
    o->SetActive(true);
    fx->Play();
    EXPECT_TRUE(extra->ActiveSelf());
    EXPECT_TRUE(fx->isPlaying());
    fx->Stop();
    EXPECT_FALSE(extra->ActiveSelf());
    // Only the extras are hidden; the controller's own object stays on.
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(fx->GetEndTime(), 0);
}

TEST_F(BattleTest, AShakeOfNoDurationStillMovesTheCameraForOneFrame) {
    engine::Object* rig = engine::Object::Create("Camera");
    rig->localPosition = {1, 2, 0};
    auto* camera = rig->AddComponent<GameCamera>();
    camera->Shake(0.05f, 0);
    // Checked before any frame has run, so the first offset must come from the call itself.
    EXPECT_NE(rig->localPosition, glm::vec3(1, 2, 0));
    // The offset may point in any direction but is no longer than the strength given, apart from
    // rounding.
    EXPECT_LE(glm::length(rig->localPosition - glm::vec3(1, 2, 0)), 0.05f + 1e-6f);
    Frames(1);
    EXPECT_EQ(rig->localPosition, glm::vec3(1, 2, 0));
}

}  // namespace
