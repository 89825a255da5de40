#pragma once
// The network layer: every transfer of the HTTP and FTP clients runs on one multiplexed handle that the frame loop
// polls once a frame (Phase::Services), so nothing ever blocks a frame and every completion runs on the main thread.

namespace engine {

class World;

class Net {
public:
    /// Polls the transfers once a frame in the world's service phase.
    static void Attach(World& world);
    /// Drops every transfer without reporting it (the game is going away) and forgets the world.
    static void Reset();
    /// Moves the transfers on and runs the completions of those that ended. Called by the frame hook; tests may call
    /// it directly.
    static void Poll();
    /// Transfers started and not yet reported.
    static int RequestsInFlight();
};

}  // namespace engine
