#pragma once
// The tutorial's rules that need no screen: which group may start, the highlight window's size, the progress line.

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/big_int.h"

class Tutorial;

namespace tutorial_rules {

/// The group of the first step, in table order, whose group is not finished and whose conditions are met (its
/// earlier group finished, its achievement done); 0 when none.
int32_t PlayableGroup(const Tutorial& tutorial, const std::function<bool(int32_t achieveId)>& achieveDone);
/// Each side truncated to a whole number and rounded up to an even one, so the window centres on whole units.
glm::vec2 BlindSize(glm::vec2 size);
/// The step's goal and how far it is: the description (filled with the target when it asks for it), then " n/target".
std::string ProgressText(std::string_view description, const engine::BigInt& target, const engine::BigInt& current);

}  // namespace tutorial_rules
