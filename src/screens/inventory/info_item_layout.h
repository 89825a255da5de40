#pragma once
// The standard item panel, for any screen to place: a framed picture, the graded name and main stat, and as asked
// the top grade and the three skills, the experience bar, and the action row (equip, to the anvil, buy or go).

#include <glm/vec2.hpp>

#include <functional>

namespace engine {
class Object;
}
class BasePopup;
class InfoItem;

struct InfoItemParts {
    /// The top-grade line and the three skill lines.
    bool details = true;
    /// The experience bar (the compact panel always has it).
    bool exp = true;
    /// The equip button.
    bool equip = true;
    /// The button that puts the item on the anvil.
    bool reinforce = true;
    /// The purchase block with the buy and go buttons, shown for what is not owned.
    bool purchase = true;
    /// The grade list button beside the top-grade line; none when empty.
    std::function<void()> onGrade;
    /// Its own frame; without, the compact line sits on a plate its screen provides.
    bool framed = true;
};

/// The full panel's height for its parts.
float InfoItemHeight(const InfoItemParts& parts);
/// One line of picture, name, stat and bar, with no actions (the forge's bottom panel).
inline constexpr float kInfoItemCompactHeight = 132;

/// Builds the panel under `parent` ("InfoItem", its root a kit panel of `width` and InfoItemHeight). The buttons
/// that leave the screen close `host` (may be null). Without details and actions the panel is the compact line.
InfoItem* BuildInfoItem(engine::Object* parent, float width, const InfoItemParts& parts, BasePopup* host = nullptr);
