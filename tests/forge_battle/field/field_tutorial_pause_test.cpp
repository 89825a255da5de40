// The tutorial's hold on the field's clock: it stops the field while the player reads, and lets go on the player's
// first press or when the field is left, even though the tutorial itself still plays.

#include <optional>
#include <string>
#include <vector>

#include "forge_battle/field/field_fixture.h"
#include "foundation/clock/time_manager.h"
#include "platform/core/time.h"
#include "platform/host/input.h"
#include "platform/ui/ui_root.h"
#include "screens/tutorial/tutorial_data.h"
#include "screens/tutorial/tutorial_layout.h"
#include "screens/tutorial/tutorial_manager.h"

namespace {

using namespace field_test;

constexpr int kGroup = 1;

struct FieldTutorialTest : FieldTest {
    void SetUp() override {
        FieldTest::SetUp();
        engine::Input::Reset();
        engine::Object::Create("Time")->AddComponent<TimeManager>();
        BuildTutorial(uiRoot);
        // One step pointing at the slime dungeon's enter button, which the field does not have: the group goes on
        // playing for the whole run, as one started in town does.
        std::vector<std::vector<std::string>> rows{
            economy_test::Row(13, {{0, "1"},
                                   {1, std::to_string(kGroup)},
                                   {3, std::to_string(int(TutorialOrderType::TabDungeon_EnterSlime))}})};
        for (int id = 500; rows.size() < size_t(Tutorial::kRowCount); ++id)
            rows.push_back(economy_test::Row(13, {{0, std::to_string(id)}, {1, "99"}, {3, "16"}, {12, "777"}}));
        WriteTable("Tutorial", rows);
        DataManager::tutorial.LoadData();
        TutorialManager::I()->StartTutorial(kGroup);
        ASSERT_TRUE(TutorialManager::IsPlaying());
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::UIRoot::SetTouchMask(std::nullopt);
        FieldTest::TearDown();
        engine::Time::timeScale = 1;
    }
    void Press() {
        engine::Input::PushPointer({engine::PointerEvent::Kind::Down, {10, 10}});
        Frames(1);
        engine::Input::BeginFrame();
        Frames(1);
    }
};

TEST_F(FieldTutorialTest, TheFieldWaitsForThePlayersFirstPressThenRunsWhileTheTutorialGoesOn) {
    Enter();
    Frames(30);
    EXPECT_EQ(engine::Time::timeScale, 0);
    Press();
    EXPECT_TRUE(TutorialManager::IsPlaying());
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(FieldTutorialTest, LeavingTheFieldDuringTheHoldGivesTownItsClockBack) {
    Enter();
    Frames(5);
    ASSERT_EQ(engine::Time::timeScale, 0);
    GameSceneManager::ChangeScene(GameSceneManager::Scene::TOWN);
    Frames(5);
    EXPECT_TRUE(TutorialManager::IsPlaying());
    EXPECT_EQ(engine::Time::timeScale, 1);
    // Coming back holds once more and lets go again on a press: no reason is left over from the first run.
    Enter();
    Frames(5);
    EXPECT_EQ(engine::Time::timeScale, 0);
    Press();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
