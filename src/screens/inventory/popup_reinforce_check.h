#pragma once
// The chance forge's small panel: first the question (what the level-up would give and what it costs), then the
// outcome.

#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Object;
class UISprite;
}  // namespace engine
class PopupReinforce;

class PopupReinforceCheck : public BasePopup {
public:
    static constexpr const char* kName = "Panel_ReinforceCheck";

    engine::Ref<engine::UISprite> spriteIcon;
    engine::Ref<engine::Label> labelName, labelInfo, labelCost, labelTextCheck;
    engine::Ref<engine::Object> btnYes, btnNo;
    /// The cost's row (its icon and amount), hidden with the outcome.
    engine::Ref<engine::Object> costRow;
    /// True while asking; false while showing the outcome.
    bool isYesNo = true;
    engine::Ref<PopupReinforce> parent;

    void Open() override {}
    /// Asks about the level-up of the parent's item.
    void InitYesNo(PopupReinforce& owner);
    /// Shows how the attempt on the parent's item went.
    void InitCheck(bool isSuccess);
    /// Asking: makes the attempt and goes; showing the outcome: closes.
    void ClickYes();
};
