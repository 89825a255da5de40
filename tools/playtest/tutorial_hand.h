#pragma once
// What a player who follows the tutorial sees of it: where it asks for a touch, and its skip button.

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

#include "playtest/ui_probe.h"

namespace playtest {

inline constexpr const char* kTutorialSkip = "Tutorial/MessageBox/Skip";

/// The screen point the tutorial asks to be touched: the middle of its lit window, or, when a step waits for any
/// touch, a point of the screen clear of its speech box. None while it asks for nothing (a step being set up, a
/// timed wait, its closing words).
std::optional<glm::vec2> TutorialTouch(const std::vector<WidgetInfo>& widgets, int screenWidth, int screenHeight);

}  // namespace playtest
