/*
 * Builds the popup of the number question: the description, the well with the drawn number, the
 * answer field and a pad of twelve keys. The digit template and the empty container are handed to
 * the PopupMacro component, which fills the container with copies of the template. Typing in the
 * field and pressing the pad change the same text, and both ways of submitting end in
 * OnClickSubmit.
 */
#include <string>

#include "forge_battle/forge/forge_texts.h"
#include "forge_battle/forge/popup_layouts.h"
#include "forge_battle/forge/popup_macro.h"
#include "foundation/popups/popup_layout.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_parts.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_input.h"
#include "platform/ui/theme.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr glm::vec2 kSize{520, 760};
constexpr float kDescY = 270;
constexpr float kNumberY = 160;
constexpr glm::vec2 kNumberWell{440, 130};
constexpr float kDigitSize = 60;
constexpr float kInputY = 60;
constexpr glm::vec2 kInputSize{300, 64};
constexpr glm::vec2 kKeySize{120, 72};
// Key size plus a gap: 120 + 12 across and 72 + 10 down.
constexpr float kKeyStepX = 132;
constexpr float kKeyStepY = 82;
constexpr float kKeysTop = -30;
// Passed on to OnClickKey, so it must equal the erase value there.
constexpr int kEraseKey = -1;
// Handled in the click handler below and never passed to OnClickKey, which would take it for a
// digit.
constexpr int kSubmitKey = -2;

/// The pad, top row first: digits, then erase, zero and enter.
constexpr int kKeys[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {kEraseKey, 0, kSubmitKey}};

void Localize(engine::Object* label, int id) {
    label->AddComponent<LocalizedText>()->textKey = UITextKey(id);
}

}  // namespace

engine::Object* BuildMacroPopup(engine::Object* parent) {
    engine::Object* root = kit::MakePopupFrame(parent, PopupMacro::kName, "", kSize);
    auto* popup = root->AddComponent<PopupMacro>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    root->FindChild("Close")->SetActive(false);  // only the right answer closes it
    Localize(root->Find("Ribbon/Title"), Text_Forge_MacroTitle);
    engine::Object* body = root->FindChild("Body");
    const int depth = kit::parts::BaseDepth(body) + theme::kTextDepth;

    engine::Label* desc = kit::parts::Text(kit::parts::Node(body, "Desc", {0, kDescY}), "", theme::Body(), theme::kText,
                                           {460, 64}, depth);
    desc->maxLines = 2;
    Localize(&desc->GetObject(), Text_UI_MacroDesc);

    kit::MakeWell(body, "NumberWell", kNumberWell)->localPosition = {0, kNumberY, 0};
    // The number gets a node of its own beside the well, because DrawNumber destroys all children
    // of the container before drawing.
    engine::Object* number = kit::parts::Node(body, "Number", {0, kNumberY});
    popup->container = number->GetRef();
    engine::TextStyle digitStyle = theme::Figure(kDigitSize);
    digitStyle.outline = 3;
    digitStyle.outlineColor = engine::Color::White();
    // The template is a child of the body, not of the container, or the first redraw would destroy
    // it. Its style, size and depth are copied to each digit, so the outline and the raised depth
    // set here apply to the drawn number too.
    engine::Label* digit = kit::parts::Text(kit::parts::Node(body, "DigitTemplate", {0, kNumberY}), "0", digitStyle,
                                            theme::kText, {kDigitSize, kDigitSize + 10}, depth + 2);
    popup->labelDigit = digit->GetRef<engine::Label>();

    engine::Object* field = kit::MakeTextField(body, "Answer", "", kInputSize);
    field->localPosition = {0, kInputY, 0};
    auto* input = field->GetComponent<engine::TextInput>();
    // The same limit OnClickKey keeps for the pad, here for typed text.
    input->maxLength = PopupMacro::kMaxDigits;
    // The answer holds nothing but digits, so other characters are refused while typing.
    input->accepts = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    input->onSubmit.Add(*popup, [popup] { popup->OnClickSubmit(); });
    popup->input = input->GetRef<engine::TextInput>();

    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            // Local to one pass of the loop and captured by value, so each button keeps its own
            // key.
            const int key = kKeys[row][col];
            const bool submit = key == kSubmitKey, erase = key == kEraseKey;
            const std::string name = submit ? "Submit" : erase ? "Erase" : "Key" + std::to_string(key);
            engine::Object* b =
                kit::MakeButton(body, name, submit ? kit::ButtonKind::Primary : kit::ButtonKind::Secondary,
                                submit || erase ? "" : std::to_string(key), kKeySize);
            // Columns sit at x = -132, 0, 132; rows go down from y = -30 to -276.
            b->localPosition = {kKeyStepX * float(col - 1), kKeysTop - kKeyStepY * float(row), 0};
            if (submit) Localize(b->FindChild("Label"), Text_UI_Input);
            if (erase) Localize(b->FindChild("Label"), Text_Forge_Erase);
            b->GetComponent<engine::Button>()->onClick.Add(*popup, [popup, key] {
                if (key == kSubmitKey)
                    popup->OnClickSubmit();
                else
                    popup->OnClickKey(key);
            });
        }
    AddOpeningAnimation(root);
    return root;
}
