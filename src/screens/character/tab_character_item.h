#pragma once
// One equipment slot of the character tab: what is worn there (or that nothing is), its grade, level and kind.

#include <functional>
#include <vector>

#include "economy/items/item_enums.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine
class ItemData;
class RuneData;

class TabCharacter_Item : public engine::Component {
public:
    static constexpr const char* kEmptyIcon = "null";
    static constexpr const char* kEmptyFrame = "item_box_line_1";
    /// The slot's backing when it holds a place, and when the page has no slot there.
    static constexpr const char* kBackground = "panel_well";
    static constexpr const char* kBackgroundEmpty = "panel";

    engine::Ref<engine::UISprite> spriteIcon, spriteLine;
    std::vector<engine::Ref<engine::UISprite>> spriteBackground;
    engine::Ref<engine::Label> labelName, labelGrade, labelLevel, labelType;
    ItemKind kind = ItemKind::NONE;
    ItemCategory category = ItemCategory::None;
    /// The tab's handler, run by a tap on the slot.
    std::function<void(TabCharacter_Item&)> onClick;

    /// A slot for an item kind, showing `item` or that nothing is worn.
    void Init(ItemKind slotKind, ItemCategory slotCategory, const ItemData* item);
    /// A rune slot, showing `rune` or that none is set.
    void Init(ItemCategory slotCategory, const RuneData* rune);
    /// No slot at this place.
    void InitEmpty();
    void OnClick();

private:
    void SetBackground(const char* sprite);
};
