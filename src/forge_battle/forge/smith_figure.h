#pragma once
// The smith's moves on his rig: the automatic stroke, falling asleep, waking, and the idle breathing between.

namespace engine {
class SkeletonAnimation;
}

enum class SmithMove { Idle, Strike, Sleep, Wake };

/// The smith is drawn in two layers from one rig: his body behind the anvil, and the hammer arm over the item on
/// it, so that each blow lands in front. `front` picks the layer a figure shows.
void ShowSmithLayer(engine::SkeletonAnimation& smith, bool front);
/// Starts a move; a strike and a wake return to idle when done.
void PlaySmith(engine::SkeletonAnimation& smith, SmithMove move);
/// Seconds the current move takes at the figure's present speed (0 when none plays).
float SmithMoveLength(const engine::SkeletonAnimation& smith);
