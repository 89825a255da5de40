/*
 * Checks the physics layer from bare shape geometry up to whole simulated steps. The shape tests
 * call the overlap and sweep functions directly, while the world tests build objects with
 * colliders, move bodies, run fixed steps and compare the callbacks written to a shared log. That
 * log is cleared between phases, so each comparison covers one phase, and its order is checked as
 * well as its content. Layer names and query settings are static, so they have to be reset or
 * restored.
 */
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/host/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_listener.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

// Boxes are given by centre, half extents and an angle in degrees. Turned by 45, a unit box
// reaches 1.414 along x, which meets an edge at 2.3 - 1 = 1.3 but not one at 2.5 - 1 = 1.5. The
// circle's centre lies 0.849 from the box corner, between the radii 0.8 and 0.9. Mere touching
// counts as overlap, and a half extent or radius of 0 is still a valid shape.
TEST(PhysicsShape, PenetrationOfBoxesAndCircles) {
    struct Case {
        const char* what;
        WorldShape a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"boxes apart", WorldShape::Box({0, 0}, {1, 1}), WorldShape::Box({2.5f, 0}, {1, 1}), false},
        {"boxes touching", WorldShape::Box({0, 0}, {1, 1}), WorldShape::Box({2, 0}, {1, 1}), true},
        {"rotated box reaches a corner", WorldShape::Box({0, 0}, {1, 1}, 45), WorldShape::Box({2.3f, 0}, {1, 1}), true},
        {"rotated box misses it", WorldShape::Box({0, 0}, {1, 1}, 45), WorldShape::Box({2.5f, 0}, {1, 1}), false},
        {"flat box across a box", WorldShape::Box({0, 0}, {3, 0}), WorldShape::Box({2, 0.5f}, {1, 1}), true},
        {"flat box beside it", WorldShape::Box({0, 0}, {3, 0}), WorldShape::Box({2, 1.5f}, {1, 1}), false},
        {"circle by a box corner", WorldShape::Circle({1.6f, 1.6f}, 0.9f), WorldShape::Box({0, 0}, {1, 1}), true},
        {"circle off a box corner", WorldShape::Circle({1.6f, 1.6f}, 0.8f), WorldShape::Box({0, 0}, {1, 1}), false},
        {"circle inside a box", WorldShape::Circle({0.2f, 0}, 0.1f), WorldShape::Box({0, 0}, {1, 1}), true},
        {"circles apart", WorldShape::Circle({0, 0}, 1), WorldShape::Circle({0, 2.1f}, 1), false},
        {"point in a circle", WorldShape::Circle({0.5f, 0}, 0), WorldShape::Circle({0, 0}, 1), true},
    };
    for (auto& c : cases)
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlap) << c.what;
    // The right edge at 1 lies 0.5 past the other box's left edge at 0.5.
    EXPECT_NEAR(Penetration(WorldShape::Box({0, 0}, {1, 1}), WorldShape::Box({1.5f, 0}, {1, 1})), 0.5f, 1e-5);
}

// The wall covers x from 4 to 6 and y from -3 to 3. A shape reaching 1 ahead of its centre
// therefore travels 3 before touching it. The result is empty when nothing is touched within the
// given distance.
TEST(PhysicsShape, SweepFindsTheFirstTouch) {
    const WorldShape wall = WorldShape::Box({5, 0}, {1, 3});
    EXPECT_NEAR(*SweepDistance(WorldShape::Box({0, 0}, {1, 1}), {1, 0}, 10, wall), 3, 1e-4);
    EXPECT_NEAR(*SweepDistance(WorldShape::Circle({0, 0}, 1), {1, 0}, 10, wall), 3, 1e-4);
    EXPECT_NEAR(*SweepDistance(WorldShape::Box({0, 0}, {1, 1}), {1, 0}, 10, WorldShape::Circle({5, 0}, 1)), 3, 1e-4);
    EXPECT_FALSE(SweepDistance(WorldShape::Box({0, 0}, {1, 1}), {1, 0}, 2, wall));   // stops short
    EXPECT_FALSE(SweepDistance(WorldShape::Box({0, 5}, {1, 1}), {1, 0}, 10, wall));  // passes above
    // The shapes overlap at the start, which counts as a hit at distance 0, not as a miss.
    EXPECT_EQ(*SweepDistance(WorldShape::Box({4, 0}, {1, 1}), {1, 0}, 10, wall), 0);
    // Diagonally past a corner: a circle clears it where a box of the same half width would not.
    // The path passes 1.2 from the wall's upper-left corner: beyond the circle's radius, within the box's half
    // diagonal.
    const glm::vec2 upRight(0.70710678f, 0.70710678f), start(1.03f, 1.728f);
    // Both centres pass nearest the corner (4, 3) after about 3 of the 6 units, at roughly (3.15,
    // 3.85). The box then reaches down to (4.15, 2.85), just over the corner.
    EXPECT_FALSE(SweepDistance(WorldShape::Circle(start, 1), upRight, 6, wall));
    EXPECT_TRUE(SweepDistance(WorldShape::Box(start, {1, 1}), upRight, 6, wall));
}

// Writes one line for each callback, its own object first and the other second, so a contact seen
// by both sides leaves two lines. The log belongs to the fixture.
struct Recorder : Component, CollisionListener {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void OnCollisionEnter(Collider& o) override { log->push_back(GetObject().Name() + " hit " + o.GetObject().Name()); }
    void OnCollisionExit(Collider& o) override { log->push_back(GetObject().Name() + " left " + o.GetObject().Name()); }
    void OnTriggerEnter(Collider& o) override { log->push_back(GetObject().Name() + " in " + o.GetObject().Name()); }
    void OnTriggerExit(Collider& o) override { log->push_back(GetObject().Name() + " out " + o.GetObject().Name()); }
};

struct PhysicsWorld : ::testing::Test {
    ManualClock clock{0};
    World world{clock};
    std::vector<std::string> log;

    void SetUp() override {
        Layers::Reset();
        Layers::Define(8, "Hero");
        Layers::Define(9, "Enemy");
    }
    // The recorder is attached before the collider and before whatever a test adds later, so it is
    // the object's first component. The default box is 1 by 1, reaching 0.5 each way.
    template <class C = BoxCollider>
    C* Add(const char* name, glm::vec2 at, int layer = 0) {
        Object* o = Object::Create(name);
        o->localPosition = {at, 0};
        o->layer = layer;
        o->AddComponent<Recorder>(&log);
        return o->AddComponent<C>();
    }
    // Clock and frame advance by the same fixed step. Moves requested with MovePosition take
    // effect here, not at the call.
    void Step() {
        clock.Advance(Time::fixedDeltaTime);
        world.Frame(Time::fixedDeltaTime);
    }
};

TEST_F(PhysicsWorld, OverlapQueriesFollowTransformsLayersAndEnabledState) {
    BoxCollider* hero = Add("hero", {0, 0}, 8);
    BoxCollider* slime = Add("slime", {3, 0}, 9);
    CircleCollider* potion = Add<CircleCollider>("potion", {0, 3});
    potion->isTrigger = true;
    slime->GetObject().localRotation = 45;
    slime->GetObject().localScale = {2, 0, 1};  // a flat diagonal stroke from about (2.3, -0.7) to (3.7, 0.7)

    EXPECT_EQ(Physics::OverlapPoint({0.4f, 0.4f}), std::vector<Collider*>{hero});
    EXPECT_EQ(Physics::OverlapPoint({3.5f, 0.5f}), std::vector<Collider*>{slime});
    EXPECT_TRUE(Physics::OverlapPoint({3.5f, -0.5f}).empty());
    // The hero's edge at 0.5 is exactly 1.1 from the circle's centre, so touching is enough. The
    // slime's stroke is about 0.99 away.
    EXPECT_EQ(Physics::OverlapCircle({1.6f, 0}, 1.1f, Layers::GetMask({"Hero", "Enemy"})).size(), 2u);
    EXPECT_EQ(Physics::OverlapCircle({1.6f, 0}, 1.1f, Layers::GetMask({"Enemy"})), std::vector<Collider*>{slime});
    EXPECT_EQ(Physics::OverlapBox({0, 2}, {0.5f, 1.5f}).size(), 2u);  // the trigger is seen
    Physics::queriesHitTriggers = false;
    EXPECT_EQ(Physics::OverlapBox({0, 2}, {0.5f, 1.5f}), std::vector<Collider*>{hero});
    // The setting is static, so it is put back for whatever runs next.
    Physics::queriesHitTriggers = true;

    // Disabling the collider and deactivating its object both have to hide it from queries.
    hero->SetEnabled(false);
    potion->GetObject().SetActive(false);
    EXPECT_TRUE(Physics::OverlapBox({0, 2}, {0.5f, 1.5f}).empty());
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 9);
    EXPECT_EQ(Layers::NameToLayer("Nothing"), -1);
}

TEST_F(PhysicsWorld, BoxCastReportsStartOverlapsThenHitsNearestFirst) {
    BoxCollider* near = Add("near", {0.5f, 0});
    BoxCollider* far = Add("far", {8, 0});
    BoxCollider* mid = Add<BoxCollider>("mid", {4, 0.5f});
    Add("beyond", {20, 0});
    Add("aside", {4, 5});
    // The cast box's front edge starts at 0.5 and can reach 10.5. It meets mid's edge at 3.5 after
    // 3 and far's at 7.5 after 7; "beyond" starts at 19.5 and "aside" lies at y 4.5 and up.
    auto hits = Physics::BoxCast({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[0].point, glm::vec2(0));
    EXPECT_EQ(hits[1].collider, mid);
    EXPECT_NEAR(hits[1].distance, 3, 1e-4);
    EXPECT_NEAR(hits[1].point.x, 3.5f, 1e-4);
    EXPECT_EQ(hits[2].collider, far);
    EXPECT_NEAR(hits[2].distance, 7, 1e-4);
    // A cast turned a quarter (long side across the path) reaches "aside" that the plain one misses.
    auto wide = Physics::BoxCast({0, 0}, {0.5f, 5}, 0, {1, 0}, 10);
    EXPECT_EQ(wide.size(), 4u);
}

// The wall's face is at x = 2.5 and the hero reaches 0.5 ahead of its centre, so a blocked move
// ends at x = 2. The slanted move loses only its x part and keeps its full y of 1.
TEST_F(PhysicsWorld, KinematicBodiesPassThroughAndMovingBodiesAreBlockedAndSlide) {
    BoxCollider* wall = Add("wall", {3, 0});
    wall->size = {1, 10};
    BoxCollider* hero = Add("hero", {0, 0}, 8);
    auto* body = hero->GetObject().AddComponent<Rigidbody>();
    body->isKinematic = true;
    Step();
    body->MovePosition({3, 0});
    Step();
    EXPECT_EQ(body->Position(), glm::vec2(3, 0));
    EXPECT_TRUE(log.empty());  // kinematic: no contact

    // The hero already sits inside the wall, so the contact begins with the change of mode,
    // without any movement.
    body->isKinematic = false;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"wall hit hero", "hero hit wall"}));  // touching it now counts
    log.clear();
    body->MovePosition({0, 0});  // leaving the wall is allowed
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"wall left hero", "hero left wall"}));
    log.clear();
    body->MovePosition({4, 1});  // through the wall at a slant: stops at its face and slides up
    Step();
    EXPECT_NEAR(body->Position().x, 2, 1e-3);
    EXPECT_NEAR(body->Position().y, 1, 1e-5);
    EXPECT_EQ(log, (std::vector<std::string>{"wall hit hero", "hero hit wall"}));
    log.clear();
    body->MovePosition({2, 2});  // along its face
    Step();
    EXPECT_TRUE(log.empty());  // still touching: no second enter
}

// A kinematic body gets trigger callbacks, though it makes no contact with solid colliders. The
// second move lands right on the slime, yet only the potion's exit is logged, as layers 8 and 9
// ignore each other. The pair works in either order.
TEST_F(PhysicsWorld, TriggersReportEntriesAndIgnoredLayersNeverMeet) {
    CircleCollider* potion = Add<CircleCollider>("potion", {2, 0});
    potion->isTrigger = true;
    BoxCollider* hero = Add("hero", {0, 0}, 8);
    auto* body = hero->GetObject().AddComponent<Rigidbody>();
    body->isKinematic = true;
    BoxCollider* slime = Add("slime", {-3, 0}, 9);
    slime->isTrigger = true;
    Physics::IgnoreLayerCollision(8, 9);

    body->MovePosition({2, 0});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"potion in hero", "hero in potion"}));
    log.clear();
    body->MovePosition({-3, 0});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"potion out hero", "hero out potion"}));
    EXPECT_FALSE(Physics::LayersCollide(9, 8));
}

TEST_F(PhysicsWorld, ATapHitsWhatTheCameraShowsUnderTheFinger) {
    Screen::SetSize(640, 1138);
    Camera* camera = Object::Create("Camera")->AddComponent<Camera>();  // 2 world units tall, 1138 pixels
    camera->GetObject().localPosition = {10, 0, 0};
    CircleCollider* chest = Add<CircleCollider>("chest", {10.2f, 0.1f}, 9);
    chest->radius = 0.01f;
    // 1138 pixels over 2 units is 569 pixels a unit. The chest is 0.2 right of and 0.1 above the
    // camera, and screen y grows downwards, giving about (433.8, 512.1). Ten pixels aside is about
    // 0.018 units, outside the chest's 0.01 radius.
    const glm::vec2 under = {320 + 0.2f * 569, 569 - 0.1f * 569};
    EXPECT_EQ(Physics::TouchTest(*camera, under, 0.0002f, Layers::GetMask({"Enemy"})), chest);
    EXPECT_EQ(Physics::TouchTest(*camera, under, 0.0002f, Layers::GetMask({"Hero"})), nullptr);
    EXPECT_EQ(Physics::TouchTest(*camera, under + glm::vec2(10, 0), 0.0002f, Layers::GetMask({"Enemy"})), nullptr);
}

// Destroys the other object first and then its own, while the pair's callbacks are still being
// delivered.
struct Destroyer : Component, CollisionListener {
    void OnTriggerEnter(Collider& other) override {
        Object::Destroy(&other.GetObject());
        Object::Destroy(&GetObject());
    }
};

TEST_F(PhysicsWorld, ACallbackMayDestroyBothSidesAndDeadCollidersAreNeverReported) {
    CircleCollider* potion = Add<CircleCollider>("potion", {0, 0});
    potion->isTrigger = true;
    potion->GetObject().AddComponent<Destroyer>();
    BoxCollider* hero = Add("hero", {0, 0}, 8);
    hero->GetObject().AddComponent<Rigidbody>()->isKinematic = true;
    BoxCollider* ghost = Add("ghost", {0, 0});
    ghost->GetObject().AddComponent<Rigidbody>();
    // Destroyed before the first step, so although it sits on the same spot it must not appear in
    // the log.
    Object::Destroy(&ghost->GetObject());
    Step();
    Step();
    // The potion's own recorder ran before its destroyer (component order); nothing reached the hero afterwards.
    EXPECT_EQ(log, std::vector<std::string>{"potion in hero"});
    EXPECT_TRUE(Physics::OverlapPoint({0, 0}).empty());
}

}  // namespace
}  // namespace engine
