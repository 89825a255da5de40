/*
 * Turns game values into the names and looks that the UI shows: grades into colours, localized
 * names and glow states, currencies into icons, items into sprite folders. The grade functions
 * share one table, reached through `Look`, so a grade outside it gets a neutral answer instead of
 * a bad index. `GetItemList` reads the inventory and falls back on the buyable items. The setters
 * put such a look on a widget, and do nothing when given null.
 */
#include "foundation/resources/resource_manager.h"

#include <array>

#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/items/item.h"
#include "economy/items/item_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/text/localization_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_library.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

namespace {

struct GradeLook {
    const char* colorText;
    engine::Color color;
    int nameId;
};

// Row n - 1 belongs to grade n. Each colour is written twice, as a text tag and as a value (a4 is
// 164), so the two must be changed together.
constexpr std::array<GradeLook, 10> kGrades = {{
    {"[a4a4a4]", engine::Color::Rgba8(164, 164, 164), 110001},
    {"[ffffff]", engine::Color::Rgba8(255, 255, 255), 110002},
    {"[7bff71]", engine::Color::Rgba8(123, 255, 113), 110003},
    {"[67f2ff]", engine::Color::Rgba8(103, 242, 255), 110004},
    {"[bc48ff]", engine::Color::Rgba8(188, 72, 255), 110005},
    {"[ffea00]", engine::Color::Rgba8(255, 234, 0), 110006},
    {"[ffa000]", engine::Color::Rgba8(255, 160, 0), 110007},
    {"[ff003c]", engine::Color::Rgba8(255, 0, 60), 110008},
    {"[ff00c0]", engine::Color::Rgba8(255, 0, 192), 110009},
    {"[fd32ff]", engine::Color::Rgba8(253, 50, 255), 110010},
}};

// Grades run from 1 to 10: grade 5 reads index 4, while 0 or 11 gives null, which the callers must
// handle.
const GradeLook* Look(ItemGrade grade) {
    int g = int(grade);
    return g >= 1 && g <= int(kGrades.size()) ? &kGrades[size_t(g - 1)] : nullptr;
}

// Glow bands are 20 levels wide, and the first one is named 1-20 rather than 0-20.
constexpr int kFirstBand = 20;
constexpr int kBandWidth = 20;
constexpr engine::Color kInactiveGrey = engine::Color::Rgba8(150, 150, 150);

}  // namespace

std::shared_ptr<const engine::SkeletonData> ResourceManager::GetCharacterAsset(std::string_view name) {
    return engine::SkeletonLibrary::Find(name);
}
std::shared_ptr<const engine::SkeletonData> ResourceManager::GetCharacterBackAsset(std::string_view name) {
    // Most looks wear nothing on the back: a look without the layer is not a missing asset.
    const std::string back = std::string(name) + "_back";
    if (!engine::SkeletonLibrary::Exists(back)) return nullptr;
    return engine::SkeletonLibrary::Find(back);
}
std::shared_ptr<const engine::SkeletonData> ResourceManager::GetEnemyDataAsset(std::string_view name) {
    return engine::SkeletonLibrary::Find(name);
}
std::shared_ptr<const engine::SkeletonData> ResourceManager::GetChestDataAsset(std::string_view name) {
    return engine::SkeletonLibrary::Find(name);
}
std::shared_ptr<const engine::SkeletonData> ResourceManager::GetDungeonDataAsset(std::string_view name) {
    return engine::SkeletonLibrary::Find(name);
}

// The list is returned by value, but its pointers share the items with their source, so changing
// an item through it changes the inventory's too. The category matters only for accessories and
// for the buyable fallback.
std::vector<ItemPtr> ResourceManager::GetItemList(ItemKind kind, ItemCategory category) {
    const Inven& inven = DataManager::inven;
    switch (kind) {
        case ItemKind::WEAPON:
        case ItemKind::SHIELD:
        case ItemKind::DELIVERY:
            return inven.ListOf(kind)->list;
        case ItemKind::ACC: {
            std::vector<ItemPtr> owned;
            for (const ItemPtr& item : inven.accList.list)
                if (item->category == category) owned.push_back(item);
            // The fallback goes by category: owning a single accessory of this one is enough to
            // hide the buyable ones.
            return owned.empty() ? DataManager::item.GetBuyItemList(kind, category) : owned;
        }
        case ItemKind::COSTUME:
            return inven.costumeList.list.empty() ? DataManager::item.GetBuyItemList(kind, category)
                                                  : inven.costumeList.list;
        default:
            return {};
    }
}

// Gives the folder with its closing slash, ready for a file name. A weapon or shield of another
// category stops at "Sprites/Weapon/" or "Sprites/Shield/", and any other kind gets plain
// "Sprites/".
std::string ResourceManager::GetTexturePath(const ItemData& item) {
    std::string path = "Sprites/";
    if (item.type == ItemKind::WEAPON) {
        path += "Weapon/";
        if (item.category == ItemCategory::Sword) path += "Sword/";
        if (item.category == ItemCategory::Halberd) path += "Halberd/";
        if (item.category == ItemCategory::Hammer) path += "Hammer/";
    } else if (item.type == ItemKind::SHIELD) {
        path += "Shield/";
        if (item.category == ItemCategory::Round) path += "Round/";
        if (item.category == ItemCategory::Tri) path += "Tri/";
        if (item.category == ItemCategory::Tower) path += "Tower/";
    }
    return path;
}

void ResourceManager::SetMoneySprite(MoneyType type, engine::UISprite* sprite, bool isPixelPerfect) {
    if (!sprite) return;
    sprite->SetSprite(GetMoneySpriteName(type));
    // Has to follow `SetSprite`, since the size is taken from the picture now shown.
    if (isPixelPerfect) sprite->MakePixelPerfect();
}

std::string ResourceManager::GetMoneySpriteName(MoneyType type) {
    switch (type) {
        case MoneyType::Gold:
            return "Icon_Achieve_Reward_Gold";
        case MoneyType::Ruby:
            return "Icon_Achieve_Reward_Ruby";
        case MoneyType::Crystal:
            return "Icon_Achieve_Reward_Crystal";
        case MoneyType::Jelly:
            return "Icon_Achieve_Reward_Jelly";
        case MoneyType::Medal:
            return "Icon_Achieve_Reward_Medal";
        case MoneyType::Divine:
            // This name doesn't follow the pattern of the others, so icon names can't be built
            // from the currency's name.
            return "Icon_Achieve_Reward_Divine_Water";
        default:
            return "none";
    }
}

std::string ResourceManager::GetGradeColorStr(ItemGrade grade) {
    const GradeLook* look = Look(grade);
    return look ? look->colorText : "";
}

engine::Color ResourceManager::GetGradeColor(ItemGrade grade) {
    const GradeLook* look = Look(grade);
    // White stands in for an unknown grade, so a tinted picture keeps its own colours.
    return look ? look->color : engine::Color::White();
}

std::string ResourceManager::GetGradeName(ItemGrade grade) {
    const GradeLook* look = Look(grade);
    auto* texts = LocalizationManager::I();
    return look && texts ? texts->LoadText(look->nameId) : std::string();
}

std::string ResourceManager::GetColoredGradeName(ItemGrade grade) {
    // Without this test an unknown grade would come out as "[][-]" instead of an empty string.
    if (!Look(grade)) return {};
    // The inner brackets are part of the visible text, and "[-]" ends the colour. For grade 2 with
    // the name N the result is "[ffffff][N][-]".
    return GetGradeColorStr(grade) + "[" + GetGradeName(grade) + "][-]";
}

// Levels up to 20 take the first band. With a top level of 100, level 25 passes over b = 40 (20 is
// not above 25) and stops at b = 60, giving 40-60; level 40 gives 60-80.
std::string ResourceManager::GetGradeEffectName(ItemGrade grade, int reinforce, int maxLevel) {
    if (grade == ItemGrade::LOW) return {};
    const std::string prefix = std::to_string(int(grade)) + "_ganghwa_effect_";
    auto band = [&prefix](int from, int to) { return prefix + std::to_string(from) + "-" + std::to_string(to); };
    if (reinforce <= kFirstBand) return band(1, kFirstBand);
    if (maxLevel < kFirstBand + 1) return band(maxLevel - kBandWidth, maxLevel);
    // Levels just past a band's start show the next band up: the glow runs a step ahead of the level.
    for (int b = kFirstBand + kBandWidth; b < maxLevel; b += kBandWidth)
        if (b - kBandWidth > reinforce) return band(b - kBandWidth, b);
    // No band below the top lies ahead of the level, so the last 20 levels are used: with a top of
    // 100, level 70 gets 80-100. A top of 50 gives 30-50, so the name need not start on a multiple
    // of 20.
    return band(maxLevel - kBandWidth, maxLevel);
}

// Takes the top level from the grade table, for callers that know only the grade and the level.
std::string ResourceManager::GetGradeEffectName(ItemGrade grade, int reinforce) {
    const GradeData* row = DataManager::grade.Find(grade);
    return GetGradeEffectName(grade, reinforce, row ? row->max_level : 0);
}

void ResourceManager::SetGradeEffect(engine::Animator* animator, ItemGrade grade, int reinforce) {
    if (!animator || !animator->IsActiveAndEnabled()) return;
    std::string state = GetGradeEffectName(grade, reinforce);
    if (state.empty()) {
        animator->SetEnabled(false);
        return;
    }
    // The built name is used directly as the state name, so the animator needs a state for each
    // band its grades can reach.
    animator->Play(state);
}

// Changes the pictures only; whether the button takes clicks is left as it was.
void ResourceManager::SetButton(bool isActive, engine::Button* button) {
    if (!button) return;
    button->normalSprite = isActive ? "small_botton" : "small_botton_gray";
    button->pressedSprite = isActive ? "small_botton_1" : "small_botton_gray_1";
}

void ResourceManager::SetLabel(bool isActive, engine::Label* label) {
    if (!label) return;
    // Equal colours at both ends make the gradient a flat grey. They are written for an active
    // label too, replacing any gradient colours it had, and only the flag below decides whether
    // they are drawn.
    label->style.gradientTop = label->style.gradientBottom = kInactiveGrey;
    label->style.gradient = !isActive;
}
