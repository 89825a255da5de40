/*
 * Checks the tutorial at two levels: the plain functions of tutorial_rules on hand-built data, and
 * the running TutorialManager over a small interface. For the second, a test writes its steps with
 * Load, places objects with Target, lets a group start and then drives frames and taps. Results
 * are read from the step index, the touch mask, the saved text and the recorded events. The game
 * data, the input and the mask are static, so the fixture puts them in order around a test, and
 * Load has to come before the group is started.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/achieve/achieve.h"
#include "economy/economy_fixture.h"
#include "foundation/clock/time_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/ui_manager.h"
#include "online/platform_services.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite_library.h"
#include "platform/host/input.h"
#include "platform/services/event_recorder.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "screens/tutorial/tutorial_behaviour.h"
#include "screens/tutorial/tutorial_layout.h"
#include "screens/tutorial/tutorial_manager.h"
#include "screens/tutorial/tutorial_rules.h"

namespace {

using Order = TutorialOrderType;
using economy_test::Row;

// Achievement ids. A step that names kGoal cannot pass until that achievement is done; a group
// whose step names kGate cannot start until that one is done.
constexpr int kGoal = 900;
constexpr int kGate = 901;
// A completion message id other than zero. A group whose last step carries it goes on playing
// while the words show, so the tests that use it run about two seconds before they expect the
// finish.
constexpr int kDoneText = 7;
constexpr double kFrame = 1.0 / 60;

// A table row cut down to the columns these tests vary. The tests fill it by position, so the
// field order matters: {102, 2, Order::TabCharacter, 0, 0, 101} leaves clear and complete at 0 and
// sets beforeTutorial to 101.
struct Step {
    int id, group;
    Order order;
    // Zero means no such condition. beforeTutorial holds the id of an earlier step, not of a
    // group: 101 names step 101, and the group that step belongs to must be finished.
    int clear = 0, complete = 0, beforeTutorial = 0, beforeAchieve = 0;
};

// Serves the rule tests, which fill Tutorial::datas directly; the fixture's Load goes through the
// table text instead.
TutorialData RowOf(const Step& s) {
    TutorialData d;
    d.id = s.id;
    d.groupid = s.group;
    d.order_type = s.order;
    d.clear_achieve_id = s.clear;
    d.complete_message_id = s.complete;
    d.before_tutorial_id = s.beforeTutorial;
    d.before_achieve_id = s.beforeAchieve;
    return d;
}

// An unfinished achievement that counts hammering, so AddValue on that category moves it towards
// `target`. The reward of 10 ruby lets a test see whether it was paid.
AchieveData Goal(int id, int target) {
    AchieveData a;
    a.id = id;
    a.type = AchieveType::Tutorial;
    a.category = AchieveCategory::Hammering;
    a.recodeValue = engine::BigInt(target);
    a.isActive = true;
    a.rewardType = MoneyType::Ruby;
    a.rewardValue = 10;
    return a;
}

// One table serves all the cases; only the finished groups and the state of the gate change
// between them.
TEST(TutorialRules, AGroupStartsInTableOrderOnceItsEarlierGroupOrItsAchievementIsDone) {
    Tutorial t;
    for (const Step& s : {Step{1, 1, Order::WaitForTouch}, Step{2, 2, Order::WaitForTouch, 0, 0, 1},
                          Step{3, 3, Order::WaitForTouch, 0, 0, 0, kGate},
                          Step{4, 4, Order::WaitForTouch, 0, 0, 99}})  // its earlier step does not exist
        t.datas.push_back(RowOf(s));
    // With group 1 done, group 2 starts, as it waits for step 1. With 1 and 2 done, the result is
    // 0 until the gate opens group 3. With only 2 done and the gate open, groups 1 and 3 could
    // both start, and the earlier in the table wins. With 1, 2 and 3 done, only group 4 is left,
    // and it stays shut.
    struct Case {
        std::vector<int32_t> done;
        bool gateDone;
        int32_t starts;
    } cases[] = {
        {{}, false, 1}, {{1}, false, 2}, {{1, 2}, false, 0}, {{1, 2}, true, 3}, {{2}, true, 1}, {{1, 2, 3}, true, 0},
    };
    for (const Case& c : cases) {
        t.complete_tutorial_group.list = c.done;
        // The callback answers for the achievements: it says yes to kGate alone, and only in the
        // cases where the gate is done.
        EXPECT_EQ(tutorial_rules::PlayableGroup(t, [&](int32_t id) { return id == kGate && c.gateDone; }), c.starts)
            << c.done.size() << " done, gate " << c.gateDone;
    }
}

TEST(TutorialRules, TheWindowIsWholeAndEvenAndTheProgressLineNamesItsTarget) {
    // An odd side goes up to the next even number, 181 to 182 and 71 to 72, while 122.9 and 60.5
    // come down to 122 and 60.
    EXPECT_EQ(tutorial_rules::BlindSize({181, 71}), glm::vec2(182, 72));
    EXPECT_EQ(tutorial_rules::BlindSize({122.9f, 60.5f}), glm::vec2(122, 60));
    // The target is passed before the current value but printed after it: 10 and 3 give "3/10".
    // The target also fills {0}; a text without that mark just gets the count added at its end.
    EXPECT_EQ(tutorial_rules::ProgressText("Tap the anvil {0} times", engine::BigInt(10), engine::BigInt(3)),
              "Tap the anvil 10 times 3/10");
    EXPECT_EQ(tutorial_rules::ProgressText("Level up", engine::BigInt(1), engine::BigInt(0)), "Level up 0/1");
}

/// The tutorial over a bare interface: the test's steps and goals, targets it places itself, the game clock, the
/// back-key manager and the popup manager; touches go through the interface's hit test.
struct TutorialTest : economy_test::EconomyTest {
    engine::UIRoot* root = nullptr;
    engine::DrawList list;
    TutorialManager* runner = nullptr;
    InputManager* input = nullptr;
    TimeManager* time = nullptr;

    // The order counts: BuildTutorial takes the root's object, so the root is made before it, and
    // the runner is fetched only after it.
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Screen::SetSize(640, 1138);
        engine::Input::Reset();
        engine::UIRoot::SetTouchMask(std::nullopt);
        // The purse gets an entry for each money type, numbered from 1, so that the skip test has
        // a ruby amount to compare.
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
        engine::Object::Create("Flow")->AddComponent<GameSceneManager>();
        GameSceneManager::isLoaded = true;
        input = engine::Object::Create("Input")->AddComponent<InputManager>();
        auto* ui = engine::Object::Create("UI")->AddComponent<UIManager>();
        ui->PopupParent = engine::Object::Create("Popups")->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        engine::Object* data = engine::Object::Create("Data");
        data->SetActive(false);  // the tables are the test's own
        data->AddComponent<DataManager>()->isLoaded = true;
        time = engine::Object::Create("Time")->AddComponent<TimeManager>();
        // Keeps the sent events in memory, where Events() reads them back.
        online::PlatformServices::Get().analytics = std::make_unique<engine::EventRecorder>("");
        root = engine::UIRoot::Create("Interface");
        BuildTutorial(&root->GetObject());
        runner = TutorialManager::I();
    }
    // What is reset here is static and would reach into the next test. SetUp clears the mask and
    // the input as well, so a test starts the same whatever ran before it.
    void TearDown() override {
        online::PlatformServices::Reset();
        GameSceneManager::ResetStatics();
        engine::UIRoot::SetTouchMask(std::nullopt);
        engine::Input::Reset();
        EconomyTest::TearDown();
        engine::SpriteLibrary::Reset();
    }

    /// Writes the steps as the table (filled up to its row count with a group that never starts) and loads it.
    void Load(const std::vector<Step>& steps, std::vector<AchieveData> goals = {Goal(kGoal, 3)}) {
        // The goals go straight into the list, so Reindex has to follow before Find can look one
        // up by its id.
        DataManager::achieve.achieveList.list = std::move(goals);
        DataManager::achieve.Reindex();
        std::vector<std::vector<std::string>> rows;
        auto n = [](int v) { return std::to_string(v); };
        // The column numbers must agree with what Tutorial::LoadData reads. The completion message
        // sits in column 9, before the goal in column 10, the reverse of the field order in Step.
        for (const Step& s : steps)
            rows.push_back(Row(13, {{0, n(s.id)},
                                    {1, n(s.group)},
                                    {3, n(int(s.order))},
                                    {9, n(s.complete)},
                                    {10, n(s.clear)},
                                    {11, n(s.beforeTutorial)},
                                    {12, n(s.beforeAchieve)}}));
        // The filler group 99 waits for achievement 777, which none of the tests has among its
        // goals. Its ids count from 500 to stay clear of the tests' own, which begin at 101.
        for (int id = 500; rows.size() < size_t(Tutorial::kRowCount); ++id)
            rows.push_back(Row(13, {{0, n(id)}, {1, "99"}, {3, "16"}, {12, "777"}}));
        WriteTable("Tutorial", rows);
        DataManager::tutorial.LoadData();
    }
    /// A touchable object the tutorial can point at.
    engine::Object* Target(const char* name, Order order, glm::vec2 at,
                           TutorialTrigger trigger = TutorialTrigger::OnClick) {
        // `at` is relative to the root, with y growing upward: the message box test puts its high
        // target at 420 and its low one at -420.
        engine::Object* o = engine::Object::Create(name, &root->GetObject());
        o->localPosition = {at.x, at.y, 0};
        auto* w = o->AddComponent<engine::Widget>();
        w->size = {100, 60};
        w->touchable = true;
        MarkTutorialTarget(*o, order, trigger, {100, 60});
        return o;
    }
    // One turn of the game loop. The clock moves before the world, so the frame already runs at
    // the new time. The list is emptied before drawing, or it would grow through a long wait.
    void Frame(double seconds = kFrame) {
        clock.Advance(seconds);
        world.Frame(seconds);
        list.Clear();
        root->Draw(list, *root->camera);
        engine::Input::BeginFrame();
    }
    // Runs whole frames instead of one long step, so timers and repeated searches get their turns.
    // Adding 0.5 rounds to the nearest frame, so 2.1 seconds makes 126 frames even if the division
    // lands just under it.
    void Seconds(double s) {
        for (int i = 0, frames = int(s / kFrame + 0.5); i < frames; ++i)
            Frame();
    }
    glm::vec2 Pixel(engine::Object* o) const { return root->camera->WorldToScreen(glm::vec2(o->WorldPosition())); }
    /// What a touch on the object's middle reaches.
    engine::Object* Reaches(engine::Object* o) { return root->HitTest(root->PixelToWorld(Pixel(o))); }
    // The touch goes in as pointer events, so the mask and whatever lies on top decide who gets
    // it; a tap on an object does not promise that the object is clicked. The pixel is read once,
    // before the frames, because the click may destroy the object.
    void Tap(engine::Object* o) {
        const glm::vec2 p = Pixel(o);
        engine::Input::PushPointer({engine::PointerEvent::Kind::Down, p});
        engine::Input::PushPointer({engine::PointerEvent::Kind::Up, p});
        Frame();
        Frame();  // the click is reported once its frame is over
    }
    engine::Object* Skip() { return runner->skip.TryGet(); }
    int Index() const { return runner->playingTutorialIndex; }
    // Reads the saved text, not the live list, so a test sees what a player who quits now would
    // come back to.
    std::string Stored() { return DataManager::LOADDATA(DataManager::TUTORIAL_DATA_KEY, "", false); }
    const auto& Events() { return online::PlatformServices::Get().analytics->Entries(); }
};

// Walks one group from start to finish. Its last step has both a goal and completion words, so the
// end comes in three stages: a tap that changes nothing, a tap that passes the step, and the
// finish once the words are gone.
TEST_F(TutorialTest, AStepPassesOnlyByItsOwnTargetAndTheLastOneWaitsForItsGoal) {
    Load({{101, 1, Order::TabAchieve}, {102, 1, Order::TabCharacter}, {103, 1, Order::TabDungeon, kGoal, kDoneText}});
    engine::Object* first = Target("First", Order::TabAchieve, {-200, 0});
    engine::Object* second = Target("Second", Order::TabCharacter, {0, 0});
    engine::Object* last = Target("Last", Order::TabDungeon, {200, 0});
    engine::Object* other = Target("Other", Order::TabReinforce_Reinforce, {0, -300});
    TutorialManager::CheckPlayableTutorial();
    Frame();
    ASSERT_TRUE(TutorialManager::IsPlaying());
    EXPECT_EQ(engine::UIRoot::TouchMask(), std::optional<std::string>("Tutorial"));
    EXPECT_FALSE(input->Enabled()) << "no back key while a group plays";
    EXPECT_EQ(Reaches(other), nullptr) << "an object no step uses takes no touch";

    Tap(second);
    EXPECT_EQ(Index(), 0) << "a later step's target is ignored";
    Tap(first);
    EXPECT_EQ(Index(), 1);
    Tap(second);
    ASSERT_EQ(Index(), 2);
    Tap(last);
    EXPECT_EQ(Index(), 2) << "the goal is not done yet";
    // The default goal in Load asks for 3, so this one call completes it.
    DataManager::achieve.AddValue(3, AchieveCategory::Hammering, 0, false);
    Tap(last);
    // Between the last step and the finish the group has no current step, so code that asks for
    // one must expect null even while IsPlaying is true.
    EXPECT_EQ(runner->GetPlayingTutorial(), nullptr) << "the completion words show";
    EXPECT_TRUE(TutorialManager::IsPlaying());
    EXPECT_TRUE(Stored().empty()) << "stored only at the finish";

    Seconds(2.1);
    EXPECT_FALSE(TutorialManager::IsPlaying());
    EXPECT_EQ(engine::UIRoot::TouchMask(), std::nullopt);
    EXPECT_TRUE(input->Enabled());
    EXPECT_EQ(first->tag, TutorialManager::TAG_UNTAGGED);
    // The saved list holds group ids, not step ids: steps 101 to 103 leave just a 1.
    EXPECT_NE(Stored().find("\"list\":[1]"), std::string::npos) << Stored();
    // One event for the whole group, not one for each of its three steps.
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].name, "mission_clear");
    EXPECT_EQ(Events()[0].parameters, (engine::EventRecorder::Parameters{{"groupid", "1"}}));
}

TEST_F(TutorialTest, AnInstantTargetPassesWithoutATouchAndOneNotYetShownIsWaitedFor) {
    // The last step is there to keep the group open: without it the tap on the second target would
    // finish the group, and there would be no index 2 to read.
    Load({{101, 1, Order::TabAchieve_Shortcut}, {102, 1, Order::TabCharacter}, {103, 1, Order::WaitForTouch}});
    Target("Shortcut", Order::TabAchieve_Shortcut, {0, 0}, TutorialTrigger::Instant);
    engine::Object* later = Target("Later", Order::TabCharacter, {0, 200});
    later->SetActive(false);
    TutorialManager::CheckPlayableTutorial();
    Frame();
    EXPECT_EQ(Index(), 1);
    Seconds(1);
    EXPECT_EQ(runner->targetBehaviour.TryGet(), nullptr) << "still looking";
    later->SetActive(true);
    // The target need not be found on the very next frame, so the search gets 18 frames to come
    // round to it.
    Seconds(0.3);
    EXPECT_EQ(runner->targetBehaviour.TryGet(), later->GetComponent<TutorialBehaviour>());
    Tap(later);
    EXPECT_EQ(Index(), 2);
}

TEST_F(TutorialTest, AButtonThatHidesOrDestroysItselfWhenClickedStillMovesTheStepOn) {
    Load({{101, 1, Order::TabReinforce_AutoHammering_Buy},
          {102, 1, Order::MoveStage_Move},
          {103, 1, Order::WaitForTouch}});
    // Each button comes first and its handler runs first: once bought, the buy button goes; the move button
    // closes its popup.
    auto button = [this](const char* name, Order order, float y, std::function<void(engine::Object*)> onClick) {
        engine::Object* o = engine::Object::Create(name, &root->GetObject());
        o->localPosition.y = y;
        auto* w = o->AddComponent<engine::Widget>();
        w->size = {100, 60};
        w->touchable = true;
        // Added before MarkTutorialTarget, so that the button's own handler is ahead of what the
        // tutorial hangs on the click. With the two lines swapped, the tutorial could hear of the
        // click while the object was still there, and the test would prove nothing.
        o->AddComponent<engine::Button>()->onClick.Add([o, onClick] { onClick(o); });
        MarkTutorialTarget(*o, order);
        return o;
    };
    engine::Object* buy =
        button("Buy", Order::TabReinforce_AutoHammering_Buy, 0, [](engine::Object* o) { o->SetActive(false); });
    engine::Object* move =
        button("Move", Order::MoveStage_Move, 200, [](engine::Object* o) { engine::Object::Destroy(o); });
    TutorialManager::CheckPlayableTutorial();
    Frame();
    Tap(buy);
    EXPECT_FALSE(buy->ActiveSelf());
    EXPECT_EQ(Index(), 1);
    // The object is destroyed during this tap, so `move` must not be used afterwards; only the
    // index is checked.
    Tap(move);
    EXPECT_EQ(Index(), 2);
}

// Group 2 names step 101 as its earlier step, so it is due as soon as group 1 is finished. The
// test asks for a start only once; the second group has to follow by itself.
TEST_F(TutorialTest, AFinishStartsTheGroupThatWaitedForItAndOnlyFinishedGroupsAreStored) {
    Load({{101, 1, Order::TabAchieve}, {102, 2, Order::TabCharacter, 0, 0, 101}});
    engine::Object* first = Target("First", Order::TabAchieve, {0, 0});
    Target("Second", Order::TabCharacter, {0, 200});
    TutorialManager::CheckPlayableTutorial();
    Frame();
    Tap(first);
    Frame();
    ASSERT_TRUE(TutorialManager::IsPlaying());
    EXPECT_EQ(runner->playingTutorialList.front()->groupid, 2) << "the next group starts at the finish";
    EXPECT_EQ(engine::UIRoot::TouchMask(), std::optional<std::string>("Tutorial"));

    // Quitting now: the stored list holds the finished group, not the one playing.
    DataManager::tutorial = Tutorial();
    // The fresh Tutorial has lost the live state, so the finished list can only come back from
    // what was saved.
    DataManager::tutorial.LoadData();
    EXPECT_EQ(DataManager::tutorial.complete_tutorial_group.list, (std::vector<int32_t>{1}));
}

// Nothing here calls CheckPlayableTutorial: reaching the gate makes the group due, and the change
// of scene has to start it.
TEST_F(TutorialTest, AGroupThatComesDueInTheFieldDungeonStartsBackInTheTown) {
    Load({{101, 1, Order::WaitForTouch, 0, 0, 0, kGate}}, {Goal(kGate, 1)});
    // Goal leaves this flag alone and Load replaces the whole list, so it is set on the stored
    // entry, after Load.
    DataManager::achieve.Find(kGate)->isTutorialAchieve = true;
    GameSceneManager::ChangeScene(GameSceneManager::Scene::GAME);
    DataManager::achieve.AddValue(1, AchieveCategory::Hammering, 0, false);
    EXPECT_FALSE(TutorialManager::IsPlaying()) << "its targets are in the town";
    GameSceneManager::ChangeScene(GameSceneManager::Scene::TOWN);
    EXPECT_TRUE(TutorialManager::IsPlaying());
}

// Two things are timed here, the WaitForSeconds step and the completion words. If either counted
// on the game clock, which is held throughout, the group would stay there for good.
TEST_F(TutorialTest, TimedWaitsRunWhileTheGameClockStandsStill) {
    Load({{101, 1, Order::WaitForTouch}, {102, 1, Order::WaitForSeconds}, {103, 1, Order::WaitForTouch, 0, kDoneText}});
    time->AddTimeFlag(TimeFlag::Tutorial);  // the field dungeon holds the clock while a group plays
    TutorialManager::CheckPlayableTutorial();
    Frame();
    // Reports the order straight to the runner, since the test places no target that could be
    // tapped for this step.
    runner->OnActiveOrder(Order::WaitForTouch);
    Frame();
    EXPECT_EQ(Index(), 1);
    // 186 frames, just past the 180 that a three-second wait takes.
    Seconds(3.1);
    ASSERT_EQ(Index(), 2);
    runner->OnActiveOrder(Order::WaitForTouch);
    Seconds(2.1);
    EXPECT_FALSE(TutorialManager::IsPlaying());
}

TEST_F(TutorialTest, TheSkipButtonAnswersWhileAStepLooksForItsTargetOrBlocks) {
    Load({{101, 1, Order::TabDungeon}, {102, 1, Order::TabCharacter, kGoal}});
    Target("Hidden", Order::TabDungeon, {0, 300})->SetActive(false);
    engine::Object* blocking = Target("Blocking", Order::TabCharacter, {0, -300}, TutorialTrigger::Block);
    TutorialManager::CheckPlayableTutorial();
    Seconds(0.5);
    ASSERT_EQ(runner->targetBehaviour.TryGet(), nullptr) << "the first step's target never shows";
    EXPECT_EQ(Reaches(Skip()), Skip());

    // The first target is hidden and cannot be tapped, so its order is reported by hand to reach
    // the blocking step.
    runner->OnActiveOrder(Order::TabDungeon);
    Frame();
    ASSERT_EQ(Index(), 1);
    ASSERT_EQ(runner->targetBehaviour.TryGet(), blocking->GetComponent<TutorialBehaviour>());
    EXPECT_EQ(Reaches(blocking), nullptr) << "a blocking step takes no touch";
    EXPECT_EQ(Reaches(Skip()), Skip());

    // Taken before the skip: the goal's reward is 10 ruby, so a payment would show as a
    // difference.
    const engine::BigInt ruby = DataManager::inven.GetMoney(MoneyType::Ruby).Get();
    Tap(Skip());
    EXPECT_FALSE(TutorialManager::IsPlaying());
    EXPECT_EQ(engine::UIRoot::TouchMask(), std::nullopt);
    EXPECT_TRUE(input->Enabled());
    EXPECT_NE(Stored().find("\"list\":[1]"), std::string::npos) << Stored();
    // No AddValue was called, so the skip itself must have marked the goal done and filled it to
    // its target of 3.
    const AchieveData* goal = DataManager::achieve.Find(kGoal);
    EXPECT_TRUE(goal->isDone);
    EXPECT_EQ(goal->currentValue, engine::BigInt(3));
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), ruby) << "skipping pays nothing";
}

// The skip button belongs to the message box: wherever the box goes to keep clear of the lit window, the button is
// inside it, so it never covers what the screen shows around the box.
TEST_F(TutorialTest, TheSkipButtonStaysInsideTheMessageBoxWhereverTheBoxGoes) {
    Load({{101, 1, Order::TabAchieve}, {102, 1, Order::TabCharacter}});
    engine::Object* high = Target("High", Order::TabAchieve, {0, 420});
    Target("Low", Order::TabCharacter, {0, -420});
    TutorialManager::CheckPlayableTutorial();
    auto rect = [](engine::Object* o) {
        // Corners 0 and 2 lie opposite each other; taking the minimum and maximum gives the low
        // and high corner whichever of them comes first.
        auto c = o->GetComponent<engine::Widget>()->WorldCorners();
        return std::pair{glm::min(c[0], c[2]), glm::max(c[0], c[2])};
    };
    std::vector<float> boxHeights;
    for (int step = 0; step < 2; ++step) {
        // Gives the runner a frame to find the new step's target and move the box before it is
        // measured.
        Frame();
        ASSERT_EQ(Index(), step);
        const auto [boxLow, boxHigh] = rect(&runner->messageBox->GetObject());
        const auto [skipLow, skipHigh] = rect(Skip());
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(skipLow, boxLow)) && glm::all(glm::lessThanEqual(skipHigh, boxHigh)))
            << "step " << step << ": the skip button spans " << skipLow.y << ".." << skipHigh.y << ", the box "
            << boxLow.y << ".." << boxHigh.y;
        boxHeights.push_back(boxLow.y);
        // Only the first step is passed. A tap on the second would end the group, and the box has
        // to be up for both measurements.
        if (step == 0) Tap(high);
    }
    EXPECT_NE(boxHeights[0], boxHeights[1]) << "the box moved away from the high target and back";
}

// A tall phone is narrower than the layout: the overlay shrinks with the interface, so the box and its skip button
// keep to the screen and the shade still covers it edge to edge.
TEST_F(TutorialTest, OnANarrowScreenTheBoxStaysOnTheScreenAndTheShadeCoversIt) {
    // Scaled to the height of the usual 640 by 1138 screen, this one is only about 525 wide. The
    // frame after it lets the interface take up the new size before anything is measured.
    engine::Screen::SetSize(1080, 2340);
    Frame();
    Load({{101, 1, Order::TabAchieve}});
    Target("Anvil", Order::TabAchieve, {0, -200});
    TutorialManager::CheckPlayableTutorial();
    Frame();
    const engine::Rect screen = root->ScreenRect();
    // Brings the corners into the root's own space, the one ScreenRect is compared in, since the
    // interface is scaled on this screen.
    auto inRoot = [&](engine::Object* o) {
        auto c = o->GetComponent<engine::Widget>()->WorldCorners();
        glm::vec2 a = root->GetObject().WorldToLocal(c[0]), b = root->GetObject().WorldToLocal(c[2]);
        return std::pair{glm::min(a, b), glm::max(a, b)};
    };
    for (engine::Object* o : {&runner->messageBox->GetObject(), Skip()}) {
        const auto [low, high] = inRoot(o);
        EXPECT_GE(low.x, screen.Left()) << o->Name();
        EXPECT_LE(high.x, screen.Right()) << o->Name();
    }
    engine::Object* panel = runner->panel.TryGet();
    ASSERT_NE(panel, nullptr);
    // Each starts at the opposite edge, so only the shades can push them outward. The two shades
    // are measured together as one span, which must meet both screen edges to within one unit.
    float left = screen.Right(), right = screen.Left();
    for (const char* name : {"ShadeBelow", "ShadeAbove"}) {
        const auto [low, high] = inRoot(panel->FindChild(name));
        left = std::min(left, low.x), right = std::max(right, high.x);
    }
    EXPECT_NEAR(left, screen.Left(), 1);
    EXPECT_NEAR(right, screen.Right(), 1);
}

// The skip comes while the three-second wait is running and starts group 2 at once. Group 2 has
// two steps, so a leftover wait that still fired would show as index 1.
TEST_F(TutorialTest, SkippingAGroupEndsItsWaitsSoTheyCannotMoveTheNextGroupOn) {
    Load({{101, 1, Order::WaitForTouch},
          {102, 1, Order::WaitForSeconds},
          {103, 1, Order::WaitForTouch},
          {104, 2, Order::TabAchieve, 0, 0, 101},
          {105, 2, Order::TabCharacter}});
    Target("First", Order::TabAchieve, {0, 0});
    Target("Second", Order::TabCharacter, {0, 200});
    TutorialManager::CheckPlayableTutorial();
    Frame();
    runner->OnActiveOrder(Order::WaitForTouch);
    Frame();
    ASSERT_EQ(Index(), 1);  // the three-second wait runs
    Tap(Skip());
    ASSERT_TRUE(TutorialManager::IsPlaying());
    ASSERT_EQ(runner->playingTutorialList.front()->groupid, 2);
    // 240 frames, well past the moment when the skipped wait would have ended.
    Seconds(4);
    EXPECT_EQ(Index(), 0) << "the skipped group's wait moved the next group on";
    EXPECT_EQ(engine::UIRoot::TouchMask(), std::optional<std::string>("Tutorial"));
}

}  // namespace
