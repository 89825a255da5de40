/*
 * Checks how pools hand out, take back and limit objects made from one registered template, and
 * how Destroy times an object's end. Objects move between a pool and a user object through Get and
 * Push.
 */
#include "foundation/resources/pool.h"

#include <gtest/gtest.h>

#include "platform/core/templates.h"
#include "platform/core/world.h"

namespace {

struct PoolTest : ::testing::Test {
    engine::ManualClock clock{0};
    engine::World world{clock};
    engine::Object* user = engine::Object::Create("User");
    void SetUp() override {
        engine::Templates::Register("Prefabs/Test/Thing", [](engine::Object* parent) {
            engine::Object* o = engine::Object::Create("Thing", parent);
            // A scale other than one lets a test see whether placement is restored from the
            // template.
            o->localScale = {2, 2, 1};
            return o;
        });
    }
};

TEST_F(PoolTest, GrowsWhenEmptyAndRestoresTheTemplatesPlacement) {
    auto* pool = engine::Object::Create("Enemy_POOL")->AddComponent<Pool>();
    pool->Init("Test/Thing", 20);
    std::vector<engine::Object*> taken;
    // One more than the 20 prepared, so the last Get has to create an object.
    for (int i = 0; i < 21; ++i)
        taken.push_back(pool->Get(user));
    EXPECT_EQ(pool->TotalCount(), 21);
    EXPECT_EQ(taken[20]->Parent(), user);
    EXPECT_TRUE(taken[20]->ActiveSelf());
    taken[0]->localScale = {5, 5, 5};
    pool->Push(taken[0]);
    EXPECT_FALSE(taken[0]->ActiveSelf());
    // The other 20 are still out, so this is the object pushed back with scale 5, now reset to 2,
    // 2, 1.
    EXPECT_EQ(pool->Get(user)->localScale, glm::vec3(2, 2, 1));
}

TEST_F(PoolTest, PushingAFreeObjectTwiceNeverHandsItOutTwice) {
    auto* pool = engine::Object::Create("P")->AddComponent<Pool>();
    pool->Init("Test/Thing", 1);
    engine::Object* a = pool->Get(user);
    pool->Push(a);
    pool->Push(a);
    EXPECT_EQ(pool->FreeCount(), 1);
    EXPECT_EQ(pool->Get(user), a);
    // With a single entry in the free list, the second Get must create a new object.
    EXPECT_NE(pool->Get(user), a);
}

TEST_F(PoolTest, ALimitedPoolTakesBackItsOldestObject) {
    auto* pool = engine::Object::Create("L")->AddComponent<LimitedPool>();
    pool->Init("Test/Thing", 3);
    engine::Object* first = pool->Get(user);
    pool->Get(user);
    pool->Get(user);
    // At the limit of 3, the fourth Get takes back the object that has been out longest.
    EXPECT_EQ(pool->Get(user), first);

    auto* empty = engine::Object::Create("E")->AddComponent<LimitedPool>();
    empty->Init("Test/Thing", 0);
    EXPECT_EQ(empty->Get(user), nullptr);
}

TEST_F(PoolTest, DestroyRemovesItsObjectAfterItsLifetime) {
    engine::Object* o = engine::Object::Create("Temp");
    o->AddComponent<Destroy>()->lifetime = 0.5f;
    auto ref = o->GetRef();
    // 20 frames are about 0.33 seconds, short of the 0.5 lifetime; 40 are about 0.67, past it.
    for (int i = 0; i < 20; ++i)
        world.Frame(1.0 / 60);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 20; ++i)
        world.Frame(1.0 / 60);
    EXPECT_FALSE(ref);
}

}  // namespace
