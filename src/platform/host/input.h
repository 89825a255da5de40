#pragma once
// The player's input for the current frame. Mouse and touch are one pointer; Escape and the phone's back key are the
// back key. The host (or the scripted player) feeds events in before the frame's Input phase; the interface and the
// game read them during the frame.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    glm::vec2 pixel;  ///< screen pixels, origin top-left, y down
};

class Input {
public:
    static glm::vec2 PointerPosition() { return position_; }
    static bool PointerHeld() { return held_; }
    /// Pointer events of this frame, in order (a quick tap can press and release within one frame).
    static const std::vector<PointerEvent>& PointerEvents() { return events_; }
    static bool PointerPressedThisFrame();
    static bool PointerReleasedThisFrame();
    /// Wheel movement this frame in notches; positive scrolls content up (the wheel turned away from the player).
    static float WheelDelta() { return wheel_; }
    static bool BackPressed() { return back_; }
    /// Any key or button pressed this frame (the title's "tap to start" takes either).
    static bool AnyKeyPressed() { return anyKey_ || PointerPressedThisFrame(); }
    /// Text typed this frame (UTF-8), and whether erase was pressed.
    static const std::string& TypedText() { return typed_; }
    static int Backspaces() { return backspaces_; }
    static bool EnterPressed() { return enter_; }

    // Fed by the host.
    static void BeginFrame();
    static void PushPointer(PointerEvent e);
    static void PushWheel(float notches) { wheel_ += notches; }
    static void PushBack() {
        back_ = true;
        anyKey_ = true;
    }
    static void PushKey() { anyKey_ = true; }
    static void PushText(const std::string& utf8) { typed_ += utf8; }
    static void PushBackspace() { ++backspaces_; }
    static void PushEnter() {
        enter_ = true;
        anyKey_ = true;
    }
    static void Reset();

private:
    static inline glm::vec2 position_{0};
    static inline bool held_ = false;
    static inline std::vector<PointerEvent> events_;
    static inline float wheel_ = 0;
    static inline bool back_ = false, anyKey_ = false, enter_ = false;
    static inline std::string typed_;
    static inline int backspaces_ = 0;
};

/// The drawable surface, in pixels.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    /// Keeps the screen awake (a no-op on the desktop beyond remembering it).
    static void SetSleepTimeoutNever(bool never) { neverSleep_ = never; }
    static bool NeverSleeps() { return neverSleep_; }

private:
    static inline int width_ = 640, height_ = 1138;
    static inline bool neverSleep_ = false;
};

}  // namespace engine
