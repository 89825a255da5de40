#pragma once
// How the field's figures move: the clips the slimes and the spirit play for each state and trigger, and the
// animator controllers of the pickups (a hop when they fall out, a spin in flight, a pop when they land).

#include <memory>
#include <vector>

#include "forge_battle/field/field_figure.h"

namespace engine {
class AnimatorController;
}

namespace field_looks {

/// The name of the picture child the pickup clips drive.
inline constexpr const char* kPickupSprite = "Sprite";

FieldFigure::Clips SlimeClips();
FieldFigure::Clips SpiritClips();

/// A pickup's controller: states "drop" (entered first), "fly" and "end", the triggers "fly" and "end".
std::shared_ptr<const engine::AnimatorController> GoldController();
std::shared_ptr<const engine::AnimatorController> RubyController();
std::shared_ptr<const engine::AnimatorController> CrystalController();
/// Experience orbs in several tints; the last is kept for other uses.
const std::vector<std::shared_ptr<const engine::AnimatorController>>& ExpControllers();

}  // namespace field_looks
