#pragma once
// The notice that a new highest stage has unlocked a good in the shop.

#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine
class ShopData;

class PopupContentUnlock : public BasePopup {
public:
    static constexpr const char* kName = "Panel_ContentUnlock";

    engine::Ref<engine::Label> labelReward;
    engine::Ref<engine::UISprite> spriteReward;

    void Init(const ShopData& shopData);
    void Open() override {}
};
