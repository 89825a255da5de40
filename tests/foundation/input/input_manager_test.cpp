/*
 * Covers the back-key stack and taps on world objects. Popups register a key with a close
 * callback; the back key runs the newest callback, and closing all runs them from the oldest. For
 * taps, a pointer press is pushed into the input state and a raycast then looks for a collider on
 * a named layer whose object accepts it.
 */
#include "foundation/input/input_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/host/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"

namespace {

struct InputManagerTest : ::testing::Test {
    engine::ManualClock clock{0};
    engine::World world{clock};
    InputManager* im = engine::Object::Create("Input")->AddComponent<InputManager>();
    std::vector<std::string> closed;
    int refreshes = 0;
    void SetUp() override {
        im->onRefresh.Add([this] { ++refreshes; });
    }
    /// A popup whose close takes itself off the stack, as popups do.
    void Open(const std::string& name) {
        // The key is the string's address, not its text. Holding each string through a unique_ptr
        // keeps that address valid when the vector grows, and the callback relies on it.
        const std::string* key = keys.emplace_back(std::make_unique<std::string>(name)).get();
        im->ReserveEscape(key, [this, key] {
            closed.push_back(*key);
            im->RemoveEscape(key);
        });
    }
    std::vector<std::unique_ptr<std::string>> keys;
};

TEST_F(InputManagerTest, BackClosesOnlyTheNewestPopup) {
    Open("older");
    Open("newer");
    im->CallEscape();
    EXPECT_EQ(closed, std::vector<std::string>{"newer"});
    EXPECT_EQ(im->EscapeCount(), 1);
    EXPECT_GE(refreshes, 1);
}

TEST_F(InputManagerTest, CloseAllClosesOldestFirstAndEmptiesTheStack) {
    Open("a");
    Open("b");
    Open("c");
    im->CloseAllPopup();
    // Each callback removes its own entry while the closing is under way, so this order also shows
    // that no popup is skipped as the stack shrinks.
    EXPECT_EQ(closed, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(im->EscapeCount(), 0);
}

}  // namespace

namespace {

struct Tappable : engine::Component, IRaycast {
    int taps = 0;
    bool OnRaycast() override {
        ++taps;
        return true;
    }
};

TEST(InputManagerTouch, ATapReachesOnlyATappableObjectOnTheNamedLayer) {
    engine::ManualClock clock{0};
    engine::World world{clock};
    engine::Layers::Define(9, "Chest");
    auto* camera = engine::Object::Create("Camera")->AddComponent<engine::Camera>();
    engine::Object* chest = engine::Object::Create("Chest");
    chest->layer = 9;
    chest->AddComponent<engine::BoxCollider>()->size = {0.2f, 0.2f};
    auto* tappable = chest->AddComponent<Tappable>();
    engine::Object* rock = engine::Object::Create("Rock");
    rock->localPosition = {0.5f, 0.5f, 0};
    rock->layer = 9;
    // The rock shares the chest's layer and has a collider, but no component that implements
    // IRaycast.
    rock->AddComponent<engine::BoxCollider>()->size = {0.2f, 0.2f};

    // Takes a world position and converts it through the camera, because pointer events carry
    // screen coordinates.
    auto tapAt = [&](glm::vec2 world) {
        engine::Input::BeginFrame();
        engine::Input::PushPointer({engine::PointerEvent::Kind::Down, camera->WorldToScreen(world)});
        return InputManager::Raycast2D(*camera, 0.1f, {"Chest"});
    };
    EXPECT_TRUE(tapAt({0, 0}));
    EXPECT_EQ(tappable->taps, 1);
    EXPECT_FALSE(tapAt({0.5f, 0.5f}));  // a collider that takes no taps
    EXPECT_FALSE(tapAt({-0.6f, -0.6f}));
    chest->layer = 0;
    EXPECT_FALSE(tapAt({0, 0}));
    // Input and layer names are static and outlive this world, so they are cleared for later
    // tests.
    engine::Input::Reset();
    engine::Layers::Reset();
}

}  // namespace
