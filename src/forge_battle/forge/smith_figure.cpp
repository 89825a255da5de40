/*
 * Plays the smith's moves on a skeleton and splits his rig into two layers by emptying the slots
 * the other layer draws. Strike and wake play once and queue the looping idle behind them; idle
 * and sleep loop until another move starts.
 */
#include "forge_battle/forge/smith_figure.h"

#include <array>

#include "platform/animation/skeleton_animation.h"

namespace {

constexpr const char* kIdle = "idle";
constexpr const char* kStrike = "strike";
constexpr const char* kSleep = "sleep";
constexpr const char* kWake = "wake";

// Each slot belongs to one of the two lists; a slot in neither would be drawn by both layers.
constexpr std::array<const char*, 4> kArmSlots = {"h_upper", "h_fore", "hammer", "h_fist"};
constexpr std::array<const char*, 10> kBodySlots = {"leg_l", "leg_r", "o_upper", "o_fore", "torso",
                                                    "head",  "eyes",  "mouth",   "tongs",  "o_fist"};

}  // namespace

void ShowSmithLayer(engine::SkeletonAnimation& smith, bool front) {
    if (front)
        for (const char* slot : kBodySlots)
            smith.SetAttachment(slot, "");
    else
        for (const char* slot : kArmSlots)
            smith.SetAttachment(slot, "");
}

void PlaySmith(engine::SkeletonAnimation& smith, SmithMove move) {
    if (!smith.HasSkeleton()) return;
    switch (move) {
        case SmithMove::Idle:
            smith.SetAnimation(kIdle, true);
            break;
        case SmithMove::Strike:
            // Replaces the running clip at once, whereas AddAnimation waits for its end.
            smith.SetAnimation(kStrike, false);
            smith.AddAnimation(kIdle, true);
            break;
        case SmithMove::Sleep:
            smith.SetAnimation(kSleep, true);
            break;
        case SmithMove::Wake:
            smith.SetAnimation(kWake, false);
            smith.AddAnimation(kIdle, true);
            break;
    }
}

float SmithMoveLength(const engine::SkeletonAnimation& smith) {
    // A scale of zero or less counts as 1, which avoids dividing by zero. A 1.2 s clip at scale 2
    // gives 0.6 s.
    const float speed = smith.timeScale > 0 ? smith.timeScale : 1.0f;
    return smith.CurrentClipLength() / speed;
}
