/*
 * Builds the object tree of the choice popup and hands its labels and buttons to the
 * PopupMultiButton component. Texts stay empty here and are filled by that component's Init. Each
 * button reports its click to OnClickButton, which looks the button up among the entries stored
 * here, so their order is also the order in which options are shown.
 */
#include "foundation/popups/popup_multi_button_layout.h"

#include <string>

#include "foundation/popups/popup_layout.h"
#include "foundation/popups/popup_multi_button.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"

namespace {

namespace kit = engine::kit;

constexpr const char* kName = "Panel_CostumeShortcut";
constexpr glm::vec2 kSize{540, 300};
constexpr glm::vec2 kTextBox{470, 110};
constexpr float kTextY = 30;
constexpr glm::vec2 kButtonSize{210, 76};
constexpr float kButtonY = -70;
constexpr float kButtonGap = 24;
constexpr int kButtons = 2;

engine::Ref<engine::Label> LabelOf(engine::Object* o) {
    // The object must carry a Label; the result is used without a check.
    return o->GetComponent<engine::Label>()->GetRef<engine::Label>();
}

}  // namespace

engine::Object* BuildMultiButtonPopup(engine::Object* parent) {
    engine::Object* root = kit::MakePopupFrame(parent, kName, "", kSize);
    auto* popup = root->AddComponent<PopupMultiButton>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    popup->labelTitle = LabelOf(root->Find("Ribbon/Title"));
    engine::Object* body = root->FindChild("Body");
    engine::Object* desc = kit::MakeLabel(body, "Desc", "", engine::theme::Body(), engine::theme::kText, kTextBox);
    desc->localPosition.y = kTextY;
    desc->GetComponent<engine::Label>()->maxLines = 3;
    popup->labelDesc = LabelOf(desc);

    const float step = kButtonSize.x + kButtonGap;
    // Centres the row on x = 0: the step is 210 + 24 = 234, so two buttons stand at -117 and 117.
    // The formula holds for other counts too, but the row must still fit the frame's width.
    const float left = -step * float(kButtons - 1) / 2;
    for (int i = 0; i < kButtons; ++i) {
        engine::Object* o =
            kit::MakeButton(body, "Button" + std::to_string(i), kit::ButtonKind::Primary, "", kButtonSize);
        o->localPosition = {left + step * float(i), kButtonY, 0};
        auto* button = o->GetComponent<engine::Button>();
        ButtonClass entry;
        entry.button = button->GetRef<engine::Button>();
        entry.label = LabelOf(o->Find("Label"));
        popup->buttonClasses.push_back(std::move(entry));
        // The listener keeps the button and not its entry, because a growing vector moves its
        // entries.
        button->onClick.Add(*popup, [popup, button] { popup->OnClickButton(button); });
    }
    BindCloseButton(root);
    AddOpeningAnimation(root);
    return root;
}
