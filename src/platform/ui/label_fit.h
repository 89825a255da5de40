#pragma once
// How a label's text is fitted to its box. Kept apart from drawing so the rules can be checked with any layout.

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

#include "platform/graphics/text.h"

namespace engine {

enum class Overflow {
    ShrinkContent,  ///< the text shrinks until it fits the box
    ClampContent,   ///< the box stays; lines that do not fit are dropped
    ResizeHeight,   ///< the width stays and the height follows the text
    ResizeFreely,   ///< one unwrapped line; the box takes its size
};

using LayoutFunction =
    std::function<TextLayout(const std::vector<TextRun>&, const TextStyle&, float maxWidth, float maxHeight)>;

struct FittedText {
    TextLayout layout;
    TextStyle style;  ///< the style it was laid out in (the size shrunk, when it had to)
    glm::vec2 box;    ///< the label's size after fitting
};

/// The smallest text a shrinking label goes down to, as a share of its size.
inline constexpr float kMinimumShrink = 0.3f;

/// Fits runs into `box` by the overflow rule. `maxLines` 0 means no limit.
FittedText FitText(const std::vector<TextRun>& runs, const TextStyle& style, glm::vec2 box, Overflow overflow,
                   int maxLines, const LayoutFunction& layout);

}  // namespace engine
