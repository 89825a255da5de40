#pragma once
// A panel groups the widgets below it (up to the next panel) into one layer: panels draw in order of `depth`, and
// their widgets by their own depth inside. A panel may clip its widgets to a rectangle, fading those in the soft
// band at its edges, and may start its widgets at a fixed render queue.

#include <glm/vec2.hpp>

#include <optional>

#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace engine {

class Panel : public Component {
public:
    int depth = 0;
    float alpha = 1;
    bool clipping = false;
    /// The clip rectangle's centre and size in the panel object's units (before `clipOffset`).
    glm::vec2 clipCenter{0}, clipSize{640, 1138};
    /// Width of the fading band inside each clip edge.
    glm::vec2 clipSoftness{0};
    /// Added to the clip's centre; a scroll view moves the panel's object and shifts this the other way, so the
    /// window stays where it is while the contents move.
    glm::vec2 clipOffset{0};
    /// Render queue of the panel's first widget; 0 lets the root number the panels in turn.
    int startingRenderQueue = 0;

    /// The clip rectangle in the panel object's units.
    Rect ClipRegion() const {
        glm::vec2 c = clipCenter + clipOffset;
        return {c.x - clipSize.x * 0.5f, c.y - clipSize.y * 0.5f, clipSize.x, clipSize.y};
    }
    /// How visible a point (in the panel object's units) is: 1 inside, fading to 0 across the soft band, 0 outside.
    /// Always 1 without clipping.
    float Visibility(glm::vec2 local) const;
};

}  // namespace engine
