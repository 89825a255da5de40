#pragma once
// Routines: C++20 coroutines hosted by a component and resumed by the frame loop.
//
//   Routine Blink(Ref<Sprite> s) {            // arguments by value; never a capturing lambda
//       while (s) { s->Toggle(); co_await WaitSeconds(0.5f); }
//   }
//   host->StartRoutine(Blink(sprite));
//
// A routine runs at once up to its first wait. It ends when its host's object is switched off or destroyed, or when
// the host stops it; one that does that to its own host still runs on to its next wait. Timed waits count game time
// (they stand still while the clock is paused); frame waits go on while the clock is paused. A routine may
// co_await another Routine, which then runs to its end first.
// Trap: never co_await an expression that makes a capturing lambda; name it first.

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if any
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, GameTime, RealTime, EndOfFrame, FixedStep };

/// Resumes on the next frame (also while the clock is paused).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

/// Resumes once `seconds` of game time have passed; 0 or less still waits for the next frame.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

/// Resumes once `seconds` of real time have passed, whatever the clock's scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

/// Resumes after this frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

/// Resumes after the next fixed step (game time; never while paused).
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

/// Identifies a started routine so its host can stop it.
struct RoutineId {
    long value = 0;
    explicit operator bool() const { return value != 0; }
};

}  // namespace engine
