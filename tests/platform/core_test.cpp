/*
 * Checks the order of component callbacks, the life of objects and refs, frame-driven coroutines
 * and scene loading by running a real World on a hand-driven clock. Probe components append to
 * g_calls and coroutines append to g_steps, and a test then compares the list with the order it
 * expects. Nothing moves on until a test calls Frame or world.Frame, so expectations are tied to
 * an exact number of frames. Both lists are globals that outlive a test: the fixture empties
 * g_calls, while a routine test that reads g_steps empties it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace engine {
namespace {

std::vector<std::string> g_calls;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// The world is built from the clock, so the clock is declared first: members are constructed in
// this order and destroyed in reverse.
struct Fixture : ::testing::Test {
    ManualClock clock{0};
    World world{clock};
    void SetUp() override { g_calls.clear(); }
    void Frame() {
        clock.Advance(1.0 / 60);
        world.Frame(1.0 / 60);
    }
};

using CoreLifecycle = Fixture;

TEST_F(CoreLifecycle, AwakeWaitsForTheTemplateToFinishAndStartForTheNextFrame) {
    Object* root;
    {
        // The closing brace ends the build; a and b stay silent until then, although both are
        // already attached.
        BuildScope build;
        root = Object::Create("Root");
        root->AddComponent<Probe>("a");
        Object* child = Object::Create("Child", root);
        child->AddComponent<Probe>("b");
        EXPECT_TRUE(g_calls.empty());
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
    EXPECT_EQ(root->Find("Child")->Path(), "Root/Child");
}

TEST_F(CoreLifecycle, InactiveObjectsWakeWhenFirstActivated) {
    Object* o = Object::Create("O");
    o->SetActive(false);
    o->AddComponent<Probe>();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(CoreLifecycle, DestroyLeavesTheTreeAtOnceAndRefsTestFalse) {
    Object* o = Object::Create("O");
    Ref<Probe> probe = o->AddComponent<Probe>()->GetRef<Probe>();
    Ref<Object> ref = o->GetRef();
    Object::Destroy(o);
    // Only the ref tells that the object is gone; the raw pointer o stays readable until the next
    // Frame and must not be used after it.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(o->Destroyed());  // the memory itself lives on to the end of the frame
    EXPECT_EQ(world.ActiveScene().Root()->FindChild("O"), nullptr);
    Frame();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Update(), DeadReference);
    // OnDestroy is still the last entry, so the call through the dead ref threw before it reached
    // Update.
    EXPECT_EQ(g_calls.back(), "p.OnDestroy");
}

TEST_F(CoreLifecycle, ComponentsThatUpdateNothingAreSkippedAndTheRestKeepUpdatingAfterTheListIsCompacted) {
    // Quiet components are passed over once the loop learns they update nothing; a mass of destroyed ones makes
    // the world compact its list, and each survivor must keep its own callbacks.
    struct Quiet : Component {};
    std::vector<Object*> doomed;
    for (int i = 0; i < 600; ++i) {
        Object* o = Object::Create("Quiet" + std::to_string(i));
        o->AddComponent<Quiet>();
        doomed.push_back(o);
    }
    Object::Create("Early")->AddComponent<Probe>("early");
    Object::Create("Quiet")->AddComponent<Quiet>();
    Frame();
    Frame();
    for (Object* o : doomed)
        Object::Destroy(o);
    Frame();
    g_calls.clear();
    Object::Create("Late")->AddComponent<Probe>("late");
    Frame();
    Frame();
    // Late wakes as it is added; the first frame then gives Start and both Updates, the second
    // only the two Updates, with early still ahead of late.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "early.Update",
                                                 "late.Update", "early.Update", "late.Update"}))
        << ::testing::PrintToString(g_calls);
}

// ---- routines ----

std::vector<int> g_steps;

// Records before it waits, so the last wait has nothing after it: CountFrames(3) records 0 at
// once, 1 and 2 in the next two frames, and ends in the third.
Routine CountFrames(int n) {
    for (int i = 0; i < n; ++i) {
        g_steps.push_back(i);
        co_await NextFrame();
    }
}

Routine WaitThenMark(float seconds) {
    co_await WaitSeconds(seconds);
    g_steps.push_back(99);
}

Routine Nested() {
    co_await CountFrames(2);
    g_steps.push_back(7);
}

// The wait comes first so that the exception leaves the routine inside a frame and not inside
// StartRoutine.
Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine DisablesOwnHost(Object* host) {
    host->SetActive(false);
    g_steps.push_back(1);  // still runs to its next wait
    co_await NextFrame();
    g_steps.push_back(2);  // never reached
}

using CoreRoutines = Fixture;

TEST_F(CoreRoutines, RunAtOnceToTheFirstWaitThenOncePerFrame) {
    g_steps.clear();
    auto* host = Object::Create("H")->AddComponent<Probe>();
    host->StartRoutine(CountFrames(3));
    EXPECT_EQ(g_steps, std::vector<int>{0});
    Frame();
    Frame();
    EXPECT_EQ(g_steps, (std::vector<int>{0, 1, 2}));
    Frame();
    EXPECT_EQ(world.RoutineCount(), 0);
}

TEST_F(CoreRoutines, TimedWaitsStandStillWhilePausedFrameWaitsDoNot) {
    g_steps.clear();
    auto* host = Object::Create("H")->AddComponent<Probe>();
    host->StartRoutine(WaitThenMark(0.5f));
    host->StartRoutine(CountFrames(100));
    // timeScale is static, so it must be back at 1 before the test ends, or later tests would run
    // with stopped time.
    Time::timeScale = 0;
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), 99), 0);
    EXPECT_GT(g_steps.size(), 50u);
    Time::timeScale = 1;
    // Half a second is 30 frames of 1/60 s; one more leaves room for rounding.
    for (int i = 0; i < 31; ++i)
        Frame();
    // The 99 can come only from WaitThenMark: after 60 + 31 frames CountFrames has got no further
    // than 91.
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), 99), 1);
}

TEST_F(CoreRoutines, NestedRoutinesRunToTheirEndFirst) {
    g_steps.clear();
    auto* host = Object::Create("H")->AddComponent<Probe>();
    host->StartRoutine(Nested());
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(g_steps, (std::vector<int>{0, 1, 7}));
}

TEST_F(CoreRoutines, EndWithTheirHostAndNeverStartOnASwitchedOffOne) {
    g_steps.clear();
    Object* o = Object::Create("H");
    auto* host = o->AddComponent<Probe>();
    host->StartRoutine(DisablesOwnHost(o));
    Frame();
    Frame();
    EXPECT_EQ(g_steps, std::vector<int>{1});
    EXPECT_FALSE(host->StartRoutine(CountFrames(1)));
    EXPECT_EQ(world.RoutineCount(), 0);
}

TEST_F(CoreRoutines, AnEscapingExceptionIsLoggedWithWhereItArose) {
    std::string where;
    int id = Log::AddHook([&](LogType t, std::string_view, std::string_view w) {
        if (t == LogType::Exception) where = w;
    });
    Log::SetConsoleOutput(false);
    auto* host = Object::Create("Thrower")->AddComponent<Probe>();
    host->StartRoutine(Throws());
    Frame();
    // The hook captures the local where by reference, so it has to go before the test returns.
    Log::RemoveHook(id);
    Log::SetConsoleOutput(true);
    EXPECT_NE(where.find("Thrower"), std::string::npos);
    EXPECT_TRUE(world.ExceptionThisFrame());
}

TEST(CoreScenes, AdditiveLoadReportsProgressAndUnloadKeepsPersistentObjects) {
    ManualClock clock{0};
    World world{clock};
    World::RegisterScene("Two", [](SceneLoad& load) {
        load.AddStep([] { Object::Create("A"); });
        load.AddStep([] { Object::Create("B"); });
    });
    auto op = world.LoadSceneAdditive("Two");
    world.Frame(0.016);
    // One of the two steps has run: a frame takes one step, so the scene needs two frames.
    EXPECT_FLOAT_EQ(op->progress, 0.5f);
    EXPECT_FALSE(op->isDone);
    world.Frame(0.016);
    EXPECT_TRUE(op->isDone);
    Scene* two = world.GetScene("Two");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->RootObjects().size(), 2u);
    Object* kept = two->Root()->FindChild("A");
    // Has to come before the unload, since it moves A out of the scene that is about to go.
    Object::DontDestroyOnLoad(kept);
    world.UnloadScene("Two");
    world.Frame(0.016);
    EXPECT_EQ(world.GetScene("Two"), nullptr);
    EXPECT_NE(world.PersistentScene().Root()->FindChild("A"), nullptr);
}

}  // namespace
}  // namespace engine
