#pragma once
// Where resources live and how grades and currencies look: grade colours, names and glows, currency icons, item
// sprite folders, and the active and inactive looks of small buttons.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/inventory/money_type.h"
#include "economy/items/item_enums.h"
#include "foundation/startup/singleton.h"
#include "platform/graphics/color.h"

namespace engine {
class UISprite;
}

namespace engine {
class Animator;
class Button;
class Label;
class SkeletonData;
}  // namespace engine
class ItemData;
using ItemPtr = std::shared_ptr<ItemData>;

class ResourceManager : public Singleton<ResourceManager> {
public:
    // Skeletal animations by the names the tables give.
    static std::shared_ptr<const engine::SkeletonData> GetCharacterAsset(std::string_view name);
    static std::shared_ptr<const engine::SkeletonData> GetCharacterBackAsset(std::string_view name);
    static std::shared_ptr<const engine::SkeletonData> GetEnemyDataAsset(std::string_view name);
    static std::shared_ptr<const engine::SkeletonData> GetChestDataAsset(std::string_view name);
    static std::shared_ptr<const engine::SkeletonData> GetDungeonDataAsset(std::string_view name);

    /// The items a screen lists for a kind: the owned weapons, shields or delivery goods; the owned accessories of
    /// the category, or those still to be had when none is owned; the owned costumes, or those to be had; nothing
    /// for any other kind.
    static std::vector<ItemPtr> GetItemList(ItemKind kind, ItemCategory category);
    /// The sprite folder of an item ("Sprites/Weapon/Sword/", ...).
    static std::string GetTexturePath(const ItemData& item);
    /// The reward-list icon of a currency; "none" for anything else.
    static std::string GetMoneySpriteName(MoneyType type);
    /// Shows that icon on `sprite` (may be null), at the picture's own size when asked.
    static void SetMoneySprite(MoneyType type, engine::UISprite* sprite, bool isPixelPerfect = false);

    /// "[rrggbb]" of a grade; empty for anything else.
    static std::string GetGradeColorStr(ItemGrade grade);
    static engine::Color GetGradeColor(ItemGrade grade);
    /// The grade's localized name; empty for anything else.
    static std::string GetGradeName(ItemGrade grade);
    /// The name in square brackets, in the grade's colour.
    static std::string GetColoredGradeName(ItemGrade grade);
    /// The animator state of an item's glow at a level ("5_ganghwa_effect_40-60"); empty for the lowest grade.
    /// `maxLevel` is the grade's top level.
    static std::string GetGradeEffectName(ItemGrade grade, int reinforce, int maxLevel);
    static std::string GetGradeEffectName(ItemGrade grade, int reinforce);
    static void SetGradeEffect(engine::Animator* animator, ItemGrade grade, int reinforce);

    /// An active small button shows its normal sprites, an inactive one the grey ones.
    static void SetButton(bool isActive, engine::Button* button);
    /// An inactive label is drawn with a grey gradient.
    static void SetLabel(bool isActive, engine::Label* label);
};
