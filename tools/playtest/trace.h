#pragma once
// The scripted player's trace (--trace), for killing the game at random moments and checking what the next launch
// finds. Every frame the run's seed and its seconds of play so far go into the store beside the game's values, under
// a key of their own that no save carries, so they are committed with exactly the frames they follow. Standard output
// gets the seconds of play four times a second, and the player's wallet and possessions whenever they change.

#include <cstdint>
#include <string>

namespace engine {
class PreferencesStore;
}

namespace playtest {

class Trace {
public:
    Trace(engine::PreferencesStore& store, uint64_t run) : store_(store), run_(run) {}
    /// {"marker": {"run", "played_s"}} from the store as the last run left it (null when there is none), before
    /// anything runs.
    void PrintMarker();
    /// Before a frame: the seconds of play that frame ends at, so the mark commits with that frame's writes.
    void BeforeFrame(double playedAfterFrame);
    /// After a frame: the heartbeat, and the state when it changed. The first state printed is the loaded one.
    void AfterFrame(double played);

    static constexpr const char* kMarkerKey = "playtest/played";

private:
    engine::PreferencesStore& store_;
    uint64_t run_;
    std::string last_;
    double nextBeat_ = 0;
    bool loadedPrinted_ = false;
};

/// The player's wallet and possessions as JSON (currencies, items with levels, skills, runes, blessing, shop
/// counters); empty before the data has loaded.
std::string PossessionsJson();

}  // namespace playtest
