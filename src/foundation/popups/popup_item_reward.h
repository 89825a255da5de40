#pragma once
// One item or one currency handed to the player, with one or two buttons (the second usually doubles through a
// video). The opener has already decided what is paid; the buttons only run the opener's actions.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "economy/inventory/money_type.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Label;
class UISprite;
}  // namespace engine
class ItemData;

class PopupItemReward : public BasePopup {
public:
    static constexpr const char* kName = "Panel_ItemReward";

    /// The texts and actions every form takes.
    struct Buttons {
        std::string title, text, normalText, specialText;
        std::function<void()> normalAction, specialAction;
    };

    engine::Ref<engine::Label> labelTitle, labelDesc, labelItem;
    engine::Ref<engine::UISprite> spriteGrade, spriteIcon;
    engine::Ref<engine::Button> buttonNormal, buttonSpecial;
    engine::Ref<engine::Label> labelNormal, labelSpecial;
    std::function<void()> actionNormal, actionSpecial;

    /// An item (or none, which leaves the picture as the template has it).
    void Init(const ItemData* item, Buttons buttons);
    void Init(MoneyType type, int64_t amount, Buttons buttons);
    void OnClickNormalBtn();
    void OnClickSpecialBtn();
    void Open() override {}

private:
    /// Texts and actions; without a special action the normal button stands alone in the middle.
    void SetButtons(Buttons buttons);
    void Run(const std::function<void()>& action);
};
