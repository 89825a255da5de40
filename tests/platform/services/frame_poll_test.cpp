#include <gtest/gtest.h>

#include <optional>

#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/services/frame_poll.h"

namespace {

// Attaching again polls once a frame, not twice; the poll goes with its owner and never outlives it.
TEST(FramePoll, PollsOnceAFrameUntilItsOwnerGoes) {
    engine::ManualClock clock{0};
    engine::World world{clock};
    int polls = 0;
    std::optional<engine::FramePoll> poll(std::in_place);
    poll->Attach(world, [&] { ++polls; });
    poll->Attach(world, [&] { ++polls; });
    world.Frame(0.016);
    EXPECT_EQ(polls, 1);
    poll.reset();
    world.Frame(0.016);
    EXPECT_EQ(polls, 1);
}

}  // namespace
