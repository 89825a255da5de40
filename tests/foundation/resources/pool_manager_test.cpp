/*
 * Runs PoolManager's gradual loading with stand-alone templates, then checks the filled pools and
 * the message logged for a kind that has none.
 */
#include "foundation/resources/pool_manager.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/world.h"

namespace {

TEST(PoolManager, FillsOnePoolAFrameAndReportsAMissingKind) {
    engine::ManualClock clock{0};
    engine::World world{clock};
    // Templates are registered before the manager wakes, since its pools are filled from them.
    for (auto& row : PoolManager::PoolListItems())
        engine::Templates::Register(std::string("Prefabs/") + row.templatePath,
                                    [](engine::Object* parent) { return engine::Object::Create("x", parent); });
    engine::Templates::Register("Prefabs/Effects/fx_Spark",
                                [](engine::Object* p) { return engine::Object::Create("s", p); });
    engine::Object* host = engine::Object::Create("PoolManager");
    // The host stays inactive while effectLists is set, so loading starts with the list in place.
    host->SetActive(false);
    auto* pm = host->AddComponent<PoolManager>();
    pm->effectLists = {{"Effects/fx_Spark", 3}};
    host->SetActive(true);
    int frames = 0;
    // The cap turns loading that never finishes into a failed expectation instead of an endless
    // loop.
    while (!pm->isLoaded && frames < 100) {
        world.Frame(1.0 / 60);
        ++frames;
    }
    EXPECT_TRUE(pm->isLoaded);
    EXPECT_GE(frames, int(PoolManager::PoolListItems().size()));
    ASSERT_NE((*pm)[PoolManager::Kind::Enemy], nullptr);
    EXPECT_EQ((*pm)[PoolManager::Kind::Enemy]->FreeCount(), 20);
    // Effect pools are keyed by the last part of the path.
    EXPECT_EQ(pm->skills.at("fx_Spark")->FreeCount(), 3);
    EXPECT_NE(host->FindChild("Side_Chest_POOL"), nullptr);

    std::string logged;
    int hook = engine::Log::AddHook([&](engine::LogType, std::string_view m, std::string_view) { logged = m; });
    engine::Log::SetConsoleOutput(false);
    EXPECT_EQ((*pm)[PoolManager::Kind::NONE], nullptr);
    engine::Log::SetConsoleOutput(true);
    // The hook writes to a local variable by reference, so it is removed before the test ends.
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(logged, "Add Pool List : Can not fount NONE");
}

}  // namespace
