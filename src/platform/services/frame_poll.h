#pragma once
// A local service's poll, run once a frame in a world's services phase. It is taken off the world with its owner,
// and only while that world is still the running one (a world that has already ended took its hooks with it).

#include <functional>

#include "platform/core/world.h"

namespace engine {

class FramePoll {
public:
    FramePoll() = default;
    FramePoll(const FramePoll&) = delete;
    FramePoll& operator=(const FramePoll&) = delete;
    ~FramePoll() { Detach(); }

    /// Polls in `world` from now on, in place of any earlier world.
    void Attach(World& world, std::function<void()> poll) {
        Detach();
        world_ = &world;
        id_ = world.AddHook(Phase::Services, std::move(poll));
    }

    void Detach() {
        if (id_ && World::Exists() && &World::Current() == world_) world_->RemoveHook(id_);
        world_ = nullptr;
        id_ = 0;
    }

private:
    World* world_ = nullptr;
    int id_ = 0;
};

}  // namespace engine
