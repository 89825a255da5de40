#pragma once
// One row of the crafting page, in one of two forms: the product row of a recipe (the outfit, how far its chain
// has come and whether it can be made) or the material row (the material now being worked on, with its level-up
// and its rank-up into the next one).

#include <cstdint>

#include "economy/items/item.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Label;
class ProgressBar;
class Tween;
class UISprite;
}  // namespace engine
class CraftData;

class CraftItem : public engine::Component {
public:
    engine::Ref<engine::Label> labelName, labelLevel;
    engine::Ref<engine::UISprite> iconItem, iconGrade, iconCost;
    engine::Ref<engine::Label> labelCost, labelCraft, labelLevelUp;
    engine::Ref<engine::ProgressBar> progress;
    engine::Ref<engine::Label> labelProgress;
    engine::Ref<engine::Button> buttonLevelUp, buttonCraft, buttonComplete;
    engine::Ref<engine::Tween> TweenEffect;

    engine::Ref<CraftItem> parentItem;
    bool isMaterial = false;
    /// The recipe's key (the sort order its items share).
    int32_t recipeOrder = 0;
    ItemPtr itemData;

    void InfoCraft(const CraftData& recipe);
    void InfoMaterial(const CraftData& recipe);
    CraftData* craftData() const;
    void InfoUpdate();
    void OnClickLevelUp();
    void OnClickCraft();
    void OnClickComplete();

private:
    void UpdateProduct(const CraftData& recipe);
    void UpdateMaterial(const CraftData& recipe);
    void CraftProduct(CraftData& recipe);
    void PlayEffect();
};
