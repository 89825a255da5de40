/*
 * Follows a thrown object from the throw to its landing, its collection and its payment, or to the
 * end of its lifetime. Throw() reduces the table to one certain row and hands the new object to
 * the forge tab; after that the tests only advance frames and call OnRaycast(). Two rules run
 * through them: a collected object pays exactly once, and the static count returns to zero when it
 * is gone.
 */
#include "forge_battle/forge/random_object.h"

#include "forge_battle/forge/forge_fixture.h"
#include "forge_battle/forge/popup_layouts.h"
#include "economy/stages/stage_data.h"
#include "platform/graphics/sprite_library.h"

namespace {

struct ThrownObject : forge_test::ForgeTest {
    // A Ref, because the object destroys itself; it turns false once that has happened.
    engine::Ref<RandomObject> thrown;

    void SetUp() override {
        ForgeTest::SetUp();
        RandomObject::totalCount = 0;
        // With frames of 0.1 s an object lives for 20 of them.
        Global::T_User_Hammering_Random_Object_Disappearance_Time_S = 2;
    }
    void TearDown() override {
        ForgeTest::TearDown();
        RandomObject::totalCount = 0;
        engine::SpriteLibrary::Reset();  // the pictures this test does not load
    }
    /// Throws out an object of the one row the table then holds.
    void Throw(ObjectType type, int money, int exp) {
        RandomObjectData row;
        row.type = type;
        row.money_value = money;
        row.exp_value = exp;
        row.appear_percentage = 100;
        DataManager::randomobject.randomObjects = {row};
        // Built as a child of the tab's object, so switching the tab off switches the thrown
        // object off with it.
        thrown = BuildRandomObject(&tab->GetObject())->GetComponent<RandomObject>()->GetRef<RandomObject>();
        thrown->Init(tab);
    }
};

TEST_F(ThrownObject, ItCanBeCollectedOnlyOnceItHasLanded) {
    Throw(ObjectType::Gold, 10, 0);
    EXPECT_EQ(RandomObject::totalCount, 1);
    EXPECT_FALSE(thrown->OnRaycast());
    Frames(8);
    EXPECT_TRUE(thrown->OnRaycast());
    EXPECT_FALSE(thrown->OnRaycast());  // already on its way
}

TEST_F(ThrownObject, ACollectedObjectPaysOnceEvenWhenItsLifetimeRunsOutOnTheWay) {
    StageData stage;
    stage.random_object_rate = 1.55f;  // the battle's stage grows the bag
    DataManager::stage.fieldStages.push_back(stage);
    Throw(ObjectType::Gold, 10, 0);
    // Leaves 0.5 s of lifetime at the moment of collection, which runs out during the 3 s that
    // follow.
    Frames(15);  // 1.5 s of its 2 s gone
    ASSERT_TRUE(thrown->OnRaycast());
    Frames(30);
    // The stage's rate makes 10 × 1.55 = 15.5, and the fraction is dropped.
    EXPECT_EQ(Gold(), 1000 + 15);
    EXPECT_FALSE(thrown);
    EXPECT_EQ(RandomObject::totalCount, 0);
    Frames(30);
    EXPECT_EQ(Gold(), 1000 + 15);
}

TEST_F(ThrownObject, SwitchedOffOnTheWayItPaysAtOnce) {
    Throw(ObjectType::Ruby, 3, 0);
    Frames(8);
    ASSERT_TRUE(thrown->OnRaycast());
    Frames(2);
    tab->GetObject().SetActive(false);
    // No frame runs between switching off and this check, so the payment has to happen within
    // SetActive() itself.
    EXPECT_EQ(Ruby(), 100 + 3);
    EXPECT_EQ(RandomObject::totalCount, 0);
    tab->GetObject().SetActive(true);
    Frames(30);
    EXPECT_EQ(Ruby(), 100 + 3);
}

TEST_F(ThrownObject, OneWhoseLifetimeEndsInTheAirIsNeverCollectable) {
    Throw(ObjectType::Gold, 10, 0);
    // Runs out in the third frame, before the object has landed.
    thrown->lifetime = 0.25f;
    Frames(4);
    EXPECT_FALSE(thrown);
    EXPECT_EQ(RandomObject::totalCount, 0);
    EXPECT_EQ(Gold(), 1000);
}

TEST_F(ThrownObject, AnOrbFeedsTheAnvilItem) {
    Throw(ObjectType::Exp, 0, 7);
    const int64_t before = tab->selectItemData->exp;
    Frames(8);
    ASSERT_TRUE(thrown->OnRaycast());
    Frames(30);
    EXPECT_EQ(tab->selectItemData->exp, before + 7);
}

TEST(ThrownObjectLanding, ItLandsBesideTheAnvilNeverOnIt) {
    engine::ManualClock clock{0};
    engine::World world{clock};
    // A fixed seed makes the 200 draws the same on every run.
    Global::SeedRandom(7);
    for (int i = 0; i < 200; ++i) {
        glm::vec3 p = RandomObject::LandingPoint();
        // The gap between -50 and 50 is the anvil's; the strip to its left is 10 wide, the one to
        // its right 45.
        EXPECT_TRUE((p.x >= -60 && p.x <= -50) || (p.x >= 50 && p.x <= 95)) << p.x;
        EXPECT_TRUE(p.y >= -20 && p.y <= 30) << p.y;
    }
}

}  // namespace
