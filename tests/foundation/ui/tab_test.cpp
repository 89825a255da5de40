/*
 * Checks when a Tab opens and refreshes. The world holds a GameSceneManager, an InputManager and a
 * DataManager whose loaded flag the test sets by hand. Open holds off for three frames, comes once
 * after the flag is set and is not repeated, while InputManager's Refresh still reaches the tab
 * after it is hidden.
 */
#include "foundation/ui/tab.h"

#include <gtest/gtest.h>

#include "foundation/data/data_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "platform/core/world.h"

namespace {

struct CountingTab : Tab {
    int opens = 0, refreshes = 0;
    void Open() override { ++opens; }
    void Refresh() override { ++refreshes; }
};

TEST(Tab, OpensOnTheFirstFrameAfterTheDataIsLoadedAndStaysOnTheBroadcastWhileHidden) {
    engine::ManualClock clock{0};
    engine::World world{clock};
    engine::Object::Create("Flow")->AddComponent<GameSceneManager>();
    auto* input = engine::Object::Create("Input")->AddComponent<InputManager>();
    engine::Object* dataObject = engine::Object::Create("Data");
    dataObject->SetActive(false);  // its start-up is not under test
    auto* data = dataObject->AddComponent<DataManager>();
    auto* tab = engine::Object::Create("TabShop")->AddComponent<CountingTab>();
    for (int i = 0; i < 3; ++i)
        world.Frame(1.0 / 60);
    EXPECT_EQ(tab->opens, 0);
    data->isLoaded = true;
    world.Frame(1.0 / 60);
    EXPECT_EQ(tab->opens, 1);
    tab->GetObject().SetActive(false);
    // Reaches the inactive tab directly: the count is read with no frame run in between.
    input->Refresh();
    EXPECT_EQ(tab->refreshes, 1);
    for (int i = 0; i < 3; ++i)
        world.Frame(1.0 / 60);
    EXPECT_EQ(tab->opens, 1);
}

}  // namespace
