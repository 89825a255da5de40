#pragma once
// One cell of an equipment list: an item's picture, its atlas icon, its grade frame and outline, and whether the
// player owns it. A template carries only the parts its screen needs; every step skips the parts that are absent.

#include "economy/items/item_enums.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Object;
class SpriteRenderer;
class UISprite;
}  // namespace engine
class ItemData;

class ScrollItem : public engine::Component {
public:
    /// The sprite of an empty cell's icon and of its frame.
    static constexpr const char* kEmptyIcon = "null";
    static constexpr const char* kEmptyFrame = "item_box_line_1";
    static constexpr const char* kLineSuffix = "_line";

    ItemKind kind = ItemKind::NONE;
    ItemCategory category = ItemCategory::None;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  ///< the picture drawn outside the panels
    engine::Ref<engine::UISprite> sprite;                ///< the picture drawn in the panel
    engine::Ref<engine::UISprite> spriteLine;            ///< the picture's outline, in the grade's colour
    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::UISprite> iconLine;     ///< the grade frame
    engine::Ref<engine::UISprite> iconDisable;  ///< shown while the item is not owned
    engine::Ref<engine::Object> select;
    engine::Ref<engine::SpriteRenderer> shadowRenderer;
    engine::Ref<engine::UISprite> shadow;
    const ItemData* data = nullptr;

    /// Binds an item (or none, which clears the cell but keeps kind and category) and redraws.
    void Init(const ItemData* item);
    /// Redraws from the bound item; screens call it again after the item's level or ownership changes.
    void UpdateSprite();
    void Select(bool isSelect);

private:
    void Clear();
    int outlineHook_ = 0;
};
