#include "foundation/input/input_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"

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
    EXPECT_EQ(closed, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(im->EscapeCount(), 0);
}

}  // namespace
