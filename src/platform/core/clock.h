#pragma once
// Where time comes from. The game never reads the system clock itself: the host hands the engine a Clock,
// the real one when playing and a virtual one in the scripted player and in tests.

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since an arbitrary start, never going back.
    virtual double Monotonic() const = 0;
    /// Local wall-clock time in whole seconds since 1970-01-01 00:00:00 local (not UTC): the game's dates are local.
    virtual int64_t LocalSeconds() const = 0;
};

class SystemClock : public Clock {
public:
    double Monotonic() const override;
    int64_t LocalSeconds() const override;
};

/// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t localSecondsAtStart) : startLocal_(localSecondsAtStart) {}
    double Monotonic() const override { return now_; }
    int64_t LocalSeconds() const override { return startLocal_ + static_cast<int64_t>(now_); }
    void Advance(double seconds) { now_ += seconds; }
    /// Jumps the wall clock without moving monotonic time (a device whose clock was changed).
    void ShiftWallClock(int64_t seconds) { startLocal_ += seconds; }

private:
    int64_t startLocal_;
    double now_ = 0;
};

}  // namespace engine
