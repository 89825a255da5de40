/*
 * Fills one slot of the character pages with an item, a rune or nothing at all. The two Init
 * overloads and InitEmpty write the same widgets and also store kind and category, which
 * TabCharacter::OnClickItem reads to open the right inventory. A slot can be filled again at any
 * time, since each of the three sets the pictures, texts and background anew.
 */
#include "screens/character/tab_character_item.h"

#include <string>

#include "economy/items/grade.h"
#include "economy/items/item_data.h"
#include "economy/runes/rune.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/composite_format.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"
#include "screens/screen_parts.h"

namespace {

using screens::UiText;

/// A picture with no name is hidden.
void ShowSprite(const engine::Ref<engine::UISprite>& ref, const std::string& name) {
    auto* s = ref.TryGet();
    if (!s) return;
    // Switched on again as soon as a name is given, so a slot cleared by InitEmpty recovers on the
    // next Init.
    s->GetObject().SetActive(!name.empty());
    if (!name.empty()) s->SetSprite(name);
}

void SetText(const engine::Ref<engine::Label>& ref, const std::string& text) {
    if (auto* l = ref.TryGet()) l->SetText(text);
}

std::string FrameOf(ItemGrade grade) {
    const GradeData* row = DataManager::grade.Find(grade);
    // A grade without a row in the table gets the empty slot's frame, so the border stays visible.
    return row ? row->icon_file_name : std::string(TabCharacter_Item::kEmptyFrame);
}

int TypeText(ItemKind kind, ItemCategory category) {
    switch (kind) {
        case ItemKind::WEAPON:
            return Text_UI_Weapon;
        case ItemKind::SHIELD:
            return Text_UI_Armor;
        case ItemKind::ACC:
            // Rings and auras share the ACC kind, so only the category can tell them apart.
            if (category == ItemCategory::Ring) return Text_UI_Ring;
            if (category == ItemCategory::Aura) return Text_UI_Aura;
            return Text_UI_Nothing;
        case ItemKind::COSTUME:
            return Text_UI_Costume;
        default:
            return Text_UI_Nothing;
    }
}

}  // namespace

void TabCharacter_Item::Init(ItemKind slotKind, ItemCategory slotCategory, const ItemData* item) {
    // Stored even when no item is worn: a tap on such a slot still opens the inventory for its
    // kind, because only NONE is ignored there.
    kind = slotKind;
    category = slotCategory;
    if (item) {
        // The icon name comes first, the image name stands in when it is empty; if both are empty
        // the picture is hidden.
        ShowSprite(spriteIcon, item->iconName.empty() ? item->imageName : item->iconName);
        ShowSprite(spriteLine, FrameOf(item->grade));
    } else {
        ShowSprite(spriteIcon, kEmptyIcon);
        ShowSprite(spriteLine, kEmptyFrame);
    }
    auto* texts = LocalizationManager::I();
    SetText(labelName, item ? (texts ? texts->LoadText(item->nameid) : std::string()) : UiText(Text_UI_Nothing));
    SetText(labelGrade, item ? ResourceManager::GetColoredGradeName(item->grade) : std::string());
    // An item that can be levelled shows its count even at zero, as "+0", and at 3 as "+3". For
    // other items the label is emptied, which also removes the text of an earlier item.
    SetText(labelLevel, item && item->isLevelUpAble ? engine::FormatText("+{0}", item->reinforce) : std::string());
    SetText(labelType, UiText(TypeText(slotKind, slotCategory)));
    SetBackground(kBackground);
}

void TabCharacter_Item::Init(ItemCategory slotCategory, const RuneData* rune) {
    kind = ItemKind::RUNE;
    category = slotCategory;
    // Picture, frame, name and grade come from the base rune, while the level further down comes
    // from the rune itself. base is null when there is no rune, and the slot then looks empty.
    const BaseRune* base = rune ? rune->get_baseData() : nullptr;
    ShowSprite(spriteIcon, base ? base->icon : std::string(kEmptyIcon));
    ShowSprite(spriteLine, base ? FrameOf(base->grade) : std::string(kEmptyFrame));
    auto* texts = LocalizationManager::I();
    SetText(labelName, base ? (texts ? texts->LoadText(base->nameid) : std::string()) : UiText(Text_UI_Nothing));
    SetText(labelGrade, base ? ResourceManager::GetColoredGradeName(base->grade) : std::string());
    SetText(labelLevel, rune ? engine::FormatText("+{0}", rune->reinforceCount) : std::string());
    // Only the triangle is tested; any other category is labelled as square, so callers should
    // pass one of the two rune shapes.
    SetText(labelType,
            UiText(slotCategory == ItemCategory::RuneTriangle ? Text_UI_Rune_Triangle : Text_UI_Rune_Square));
    SetBackground(kBackground);
}

void TabCharacter_Item::InitEmpty() {
    // NONE makes TabCharacter::OnClickItem ignore the slot. This differs from Init with a null
    // item, which keeps the kind and stays open to taps.
    kind = ItemKind::NONE;
    category = ItemCategory::None;
    ShowSprite(spriteIcon, "");
    ShowSprite(spriteLine, "");
    // The labels are emptied, not hidden, so a later Init only has to set their text.
    for (auto* label : {labelName.TryGet(), labelGrade.TryGet(), labelLevel.TryGet(), labelType.TryGet()})
        if (label) label->SetText("");
    SetBackground(kBackgroundEmpty);
}

void TabCharacter_Item::OnClick() {
    // The slot passes itself on, so one handler can serve many slots and read kind and category
    // from the argument. Without a handler a tap does nothing.
    if (onClick) onClick(*this);
}

void TabCharacter_Item::SetBackground(const char* sprite) {
    // The background consists of several sprites that share one picture; unset references are
    // skipped.
    for (auto& ref : spriteBackground)
        if (auto* s = ref.TryGet()) s->SetSprite(sprite);
}
