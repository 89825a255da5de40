#pragma once
// One order on the delivery page: the goods with their level and experience, what delivering them pays, and how
// many of today's deliveries they can make now.

#include <cstdint>

#include "economy/items/item.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Label;
class ProgressBar;
class UISprite;
}  // namespace engine
class DeliveryData;

class DeliveryItem : public engine::Component {
public:
    engine::Ref<engine::UISprite> spriteIcon, iconLine;
    engine::Ref<engine::Label> labelname, labelLevel, labelNotice;
    engine::Ref<engine::ProgressBar> sliderExp;
    engine::Ref<engine::Label> labelExp;
    engine::Ref<engine::Button> buttonDelivery;
    engine::Ref<engine::Label> labelReward;
    engine::Ref<engine::UISprite> spriteRewardType;
    engine::Ref<engine::Button> buttonDeliveryComplete;

    ItemPtr itemData;
    /// The order's id in the delivery list.
    int32_t deliveryId = 0;
    int32_t value = 0;

    void Init(ItemPtr item, const DeliveryData& delivery);
    DeliveryData* deliveryData() const;
    void UpdateInfo();
    void OnClickDelivery();
    void OnClickDeliveryComplete();
};
