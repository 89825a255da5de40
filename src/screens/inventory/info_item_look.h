#pragma once
// How the item panel's parts look in their states: a button that does not act, the experience labels of an item
// ready to level, and the glow over its bar.

#include <string_view>

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace info_item_look {

/// The frame of a slot that shows no item.
inline constexpr const char* kEmptyFrame = "item_box_line_1";

/// A button that does not act keeps taking touches (so the screen can say why) but shows the disabled picture,
/// and its label greys.
void SetReacting(engine::Button* button, engine::Label* label, bool reacts);
/// Ready to level: a warm gradient and no outline; otherwise plain with an outline.
void SetReadyLook(engine::Label* label, bool ready);
/// The bar's glow: shown and pulsing, or hidden.
void PlayExpGlow(engine::Object* glow);
void StopExpGlow(engine::Object* glow);

}  // namespace info_item_look
