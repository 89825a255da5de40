/*
 * Checks Singleton's lookup: null with no component present and nothing created by asking, the
 * first component while it lives, the surviving one after that is destroyed, and null again in a
 * new world.
 */
#include "foundation/startup/singleton.h"

#include <gtest/gtest.h>

namespace {

struct Manager : Singleton<Manager> {};

TEST(Singleton, TheFirstManagerIsTheInstanceAndASearchCreatesNothing) {
    engine::ManualClock clock{0};
    {
        engine::World world{clock};
        EXPECT_EQ(Manager::I(), nullptr);
        EXPECT_TRUE(world.ActiveScene().RootObjects().empty());
        auto* first = engine::Object::Create("A")->AddComponent<Manager>();
        auto* second = engine::Object::Create("B")->AddComponent<Manager>();
        EXPECT_EQ(Manager::I(), first);
        EXPECT_FALSE(second->IsInstance());
        engine::Object::Destroy(&first->GetObject());
        EXPECT_EQ(Manager::I(), second);  // found again by searching the scenes
    }
    // The inner block has already destroyed the first world, so the two never exist together.
    engine::World fresh{clock};  // a new run starts with no instance
    EXPECT_EQ(Manager::I(), nullptr);
}

}  // namespace
