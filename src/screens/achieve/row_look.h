#pragma once
// The looks the achievement, delivery and crafting rows share: a button that lights up when it can act, and
// parts that grey out while their price cannot be met.

namespace engine {
class Button;
class Label;
class UISprite;
}  // namespace engine

namespace row_look {

/// Green while the action is there to take, brown wood otherwise; the button stays pressable either way, so a
/// press can say why nothing happened.
void LightButton(engine::Button* button, bool lit);
/// Greys an icon and a figure that belong to an action which cannot be taken yet.
void Dim(engine::UISprite* icon, engine::Label* figure, bool dim);

}  // namespace row_look
