#pragma once
// The themed kit: builders for the shapes every screen is made of. Each returns the root of a finished object tree
// whose parts have fixed names (listed with each builder), so a screen finds them with Find and binds its texts,
// pictures and handlers. Sizes are interface units; every part is placed relative to its root's centre.

#include <glm/vec2.hpp>

#include <string_view>

#include "platform/graphics/color.h"
#include "platform/graphics/text.h"

namespace engine {

class Object;

namespace kit {

enum class ButtonKind { Primary, Buy, Secondary, Danger };
enum class BarColor { Green, Red, Yellow, Blue };

/// A label: root has a Label.
Object* MakeLabel(Object* parent, std::string_view name, std::string_view text, const TextStyle& style, Color color,
                  glm::vec2 size);
/// A sliced sprite: root has a UISprite.
Object* MakeSprite(Object* parent, std::string_view name, std::string_view sprite, glm::vec2 size);

/// A dark panel box. Root: UISprite "panel".
Object* MakePanel(Object* parent, std::string_view name, glm::vec2 size);
/// A darker inset well. Root: UISprite "panel_well".
Object* MakeWell(Object* parent, std::string_view name, glm::vec2 size);

/// A button. Root: UISprite + Button. Children: "Label".
Object* MakeButton(Object* parent, std::string_view name, ButtonKind kind, std::string_view text, glm::vec2 size);
/// A button showing what something costs. Root: UISprite + Button. Children: "Caption", "Price" (the well) with
/// "Price/Icon" and "Price/Amount".
Object* MakePriceButton(Object* parent, std::string_view name, std::string_view caption, std::string_view currencyIcon,
                        std::string_view amount, glm::vec2 size);
/// Shows whether the price can be paid: unaffordable greys the button and reddens the amount; it stays pressable,
/// so the game can say why nothing happened.
void SetAffordable(Object* priceButton, bool affordable);

/// An item or skill picture in its grade frame. Root: UISprite (the frame). Children: "Icon", "Count" (lower right),
/// "Level" (upper left), "Lock" and "Select" (hidden), "Badge" (hidden).
Object* MakeIconFrame(Object* parent, std::string_view name, std::string_view frameSprite,
                      std::string_view pictureSprite, float size);

/// A bar with its figure on it. Root: UISprite (the track) + ProgressBar. Children: "Fill", "Label".
Object* MakeBar(Object* parent, std::string_view name, BarColor color, glm::vec2 size, std::string_view text);

/// Which parts a list row has.
struct RowParts {
    bool progress = false;    ///< a bar under the description (achievements)
    bool priceAction = true;  ///< a price button on the right; otherwise a plain button
};
/// A list row. Root: UISprite "row". Children: "IconFrame" (see MakeIconFrame), "Title", "Level" (right of the
/// title), "Description", "Note", "Progress" (when asked), "Action" (a price button or a button).
Object* MakeListRow(Object* parent, std::string_view name, float width, RowParts parts = {});

/// A popup. Root: Panel (its depth is the popup's). Children: "Dim" (full screen, swallows touches), "Frame",
/// "Ribbon" with "Ribbon/Title", "Close" (a button), "Body" (an empty object for the contents, at the frame's centre
/// below the ribbon).
Object* MakePopupFrame(Object* parent, std::string_view name, std::string_view title, glm::vec2 size);

/// A town tab-bar button. Root: UISprite + Button + Toggle (group `group`). Children: "Icon", "Label", "Badge"
/// (hidden). Turning the toggle on raises the button and brightens its label.
Object* MakeTabButton(Object* parent, std::string_view name, std::string_view icon, std::string_view text,
                      glm::vec2 size, int group);
/// A page tab above a list. Root: UISprite + Button + Toggle (group). Children: "Icon" (when given), "Label".
Object* MakePageTab(Object* parent, std::string_view name, std::string_view icon, std::string_view text, glm::vec2 size,
                    int group);

/// A short notice. Root: Panel + TweenAlpha. Children: "Background", "Background/Label".
Object* MakeToast(Object* parent, std::string_view name, std::string_view text, float width);

/// A currency in the top bar. Root: UISprite "chip". Children: "Icon", "Amount".
Object* MakeCurrencyChip(Object* parent, std::string_view name, std::string_view icon, std::string_view amount,
                         float width);

/// An ON/OFF switch. Root: UISprite (the track) + Toggle. Children: "Knob", "Label".
Object* MakeSwitch(Object* parent, std::string_view name, std::string_view onText, std::string_view offText, bool on);

/// A text field. Root: UISprite + TextInput. Children: "Label", "Caret".
Object* MakeTextField(Object* parent, std::string_view name, std::string_view hint, glm::vec2 size);

/// A slider. Root: UISprite (the track) + Slider. Children: "Fill", "Thumb".
Object* MakeSlider(Object* parent, std::string_view name, float width, float value);

/// A clipped, vertically scrolling list window. Root: Panel (clipping, soft edges) + ScrollView.
Object* MakeScrollList(Object* parent, std::string_view name, glm::vec2 size, int depth);

}  // namespace kit
}  // namespace engine
