#pragma once
// One row of the artifact tab: an artifact with its level and what its skill gives, and a button for its next step
// (buy, level up or rank up) showing the price. Advanced artifacts are only drawn, so their rows have no button.

#include <functional>

#include "economy/inventory/money_type.h"
#include "economy/items/item.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Object;
class Tween;
class UISprite;
}  // namespace engine
class PressButton;

class Artifactitem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/ArtifactItem";
    enum class Status { BUY = 0, LEVEL = 1, RANK = 2 };

    engine::Ref<engine::UISprite> SpriteIcon, SpriteIconLine;
    engine::Ref<engine::Label> LabelName, LabelDesc, LabelLevel, LabelCost;
    engine::Ref<engine::UISprite> SpriteCostType;
    /// The row's price button, and its caption.
    engine::Ref<engine::Object> button;
    engine::Ref<engine::Label> LabelButtonDesc;
    engine::Ref<engine::Tween> SpriteEffect;
    engine::Ref<PressButton> pressButton;
    Status buttonStatus = Status::BUY;
    ItemPtr data;
    MoneyType costType = MoneyType::None;
    int64_t cost = 0;
    /// Told the record the row shows after a step (the successor after a rank-up).
    std::function<void(const ItemPtr&)> onShown;

    void Init(const ItemPtr& item);
    void UpdateInfo();
    void OnClickReinforce();

private:
    void ShowButton(bool shown);
};
