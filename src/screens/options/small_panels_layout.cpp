/*
 * Builds the coupon, developer and credit popups, each from a shared frame plus its own body.
 * AddPopup puts the component on the frame's root and wires the close button; the builders then
 * add their controls and, where the popup has to read or rewrite one later, store a reference in
 * it. The developer panel is driven by two local tables, so a new cheat is a new table entry and
 * not new layout code. Those tables are gone once the builder returns, so the click handlers carry
 * copies of what they need.
 */
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_input.h"
#include "platform/ui/theme.h"
#include "screens/options/cheat_actions.h"
#include "screens/options/options_layout.h"
#include "screens/options/options_texts.h"
#include "screens/options/popup_cheat.h"
#include "screens/options/popup_coupon.h"
#include "screens/options/popup_credit.h"

namespace options_layout {
namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using K = kit::ButtonKind;

// Expects a root that already has a Panel component and a "Close" child with a Button, as both are
// used without a check. P must have a panel reference and a Close method.
template <class P>
P* AddPopup(engine::Object* root) {
    auto* popup = root->AddComponent<P>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    root->FindChild("Close")->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->Close(); });
    return popup;
}

constexpr glm::vec2 kCouponSize{560, 400};
constexpr glm::vec2 kCouponField{470, 74};
constexpr int kCouponLength = 32;
constexpr glm::vec2 kCouponButton{240, 76};

}  // namespace

engine::Object* BuildCoupon(engine::Object* parent) {
    engine::Object* body = nullptr;
    engine::Object* root = Frame(parent, PopupCoupon::kName, Text(Text_UI_Coupon), kCouponSize, body);
    auto* popup = AddPopup<PopupCoupon>(root);
    MakeText(body, "Desc", Text(Text_Options_CouponHint), theme::Body(), theme::kText, {480, 40}, {0, 95});
    engine::Object* field = kit::MakeTextField(body, "Input", "", kCouponField);
    field->localPosition.y = 25;
    auto* input = field->GetComponent<engine::TextInput>();
    // The length cap and the filter below limit what can be typed. The filter tests c < 0x80
    // first, because std::isalnum is defined just for unsigned char values and EOF, and a char32_t
    // can be far larger.
    input->maxLength = kCouponLength;
    // Codes are letters, digits and dashes.
    input->accepts = [](char32_t c) { return c < 0x80 && (std::isalnum(int(c)) || c == '-'); };
    // Submitting from the field and pressing the button below run the same method, so the two ways
    // of entering a code cannot drift apart.
    input->onSubmit.Add(*popup, [popup] { popup->OnClickSubmit(); });
    popup->inputCoupon = input->GetRef<engine::TextInput>();
    MakeButton(body, "Submit", K::Primary, Text(Text_Options_Redeem), kCouponButton, {0, -90})
        ->onClick.Add(*popup, [popup] { popup->OnClickSubmit(); });
    return root;
}

namespace {

constexpr glm::vec2 kCheatSize{620, 940};
constexpr glm::vec2 kCheatMoneyButton{180, 62};
constexpr float kCheatMoneyStep = 192;
constexpr float kCheatMoneyY = 370;
constexpr float kCheatRowsY = 210;
constexpr float kCheatRowStep = 74;
constexpr glm::vec2 kCheatLabel{330, 44};
constexpr glm::vec2 kCheatButton{200, 62};
constexpr float kCheatLabelX = -110;
constexpr float kCheatButtonX = 185;

}  // namespace

engine::Object* BuildCheat(engine::Object* parent) {
    engine::Object* body = nullptr;
    engine::Object* root = Frame(parent, PopupCheat::kName, Text(Text_Options_Developer), kCheatSize, body);
    auto* popup = AddPopup<PopupCheat>(root);

    struct Gift {
        const char* name;
        const char* caption;
        // A plain function pointer takes no state, so each lambda in the table names its currency
        // in its own body; one with captures would not convert. The amount is not passed either,
        // so the "+1B" captions have to be kept in step with CheatMoney by hand.
        void (*action)();
    };
    const Gift gifts[] = {
        {"CheatGold", "Gold +1B", [] { cheat::CheatMoney(MoneyType::Gold); }},
        {"CheatRuby", "Ruby +1B", [] { cheat::CheatMoney(MoneyType::Ruby); }},
        {"CheatCrystal", "Crystal +1B", [] { cheat::CheatMoney(MoneyType::Crystal); }},
        {"CheatJelly", "Jelly +1B", [] { cheat::CheatMoney(MoneyType::Jelly); }},
        {"CheatMedal", "Medal +1B", [] { cheat::CheatMoney(MoneyType::Medal); }},
        {"CheatDivine", "Divine +1B", [] { cheat::CheatMoney(MoneyType::Divine); }},
    };
    for (size_t i = 0; i < std::size(gifts); ++i) {
        // Three columns at -192, 0 and 192. "CheatMedal", index 4, gets column 1 and row 1: x = 0
        // and y = 370 - 74 = 296.
        const glm::vec2 at{kCheatMoneyStep * (float(i % 3) - 1), kCheatMoneyY - kCheatRowStep * float(i / 3)};
        // Copied out of the table so that the handler holds the pointer itself and not a reference
        // into a local array.
        auto action = gifts[i].action;
        MakeButton(body, gifts[i].name, K::Buy, gifts[i].caption, kCheatMoneyButton, at)
            ->onClick.Add(*popup, [popup, action] { popup->Run(action); });
    }

    struct Row {
        const char* name;
        const char* caption;
        void (*action)();
        // Says which label member of PopupCheat belongs to the row; null marks a cheat without a
        // state text.
        engine::Ref<engine::Label> PopupCheat::*label;
    };
    const Row rows[] = {
        {"CheatExp", "x1 / x1000000", cheat::CheatExp, &PopupCheat::labelCheatExp},
        {"CheatSpeed", "x1 x2 x4 x8", cheat::CheatSpeed, &PopupCheat::labelCheatSpeed},
        {"CheatMoneyInf", "ON / OFF", cheat::CheatMoneyInf, &PopupCheat::labelCheatMoneyInf},
        {"CheatInv", "ON / OFF", cheat::CheatInv, &PopupCheat::labelCheatInv},
        {"CheatBuyCondition", "ON / OFF", cheat::CheatBuyCondition, &PopupCheat::labelCheatBuyCond},
        {"CheatLevel", "Max level", cheat::CheatLevel, nullptr},
        {"CheatAchieve", "Finish mission", [] { cheat::CheatAchieve(); }, nullptr},
        {"CheatStage", "Stage 150000", [] { cheat::CheatStage(); }, nullptr},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Eight rows run from 210 down to 210 - 7 * 74 = -308, inside the lower half of the
        // 940-high frame, which ends at -470.
        const float y = kCheatRowsY - kCheatRowStep * float(i);
        if (rows[i].label) {
            engine::Label* label = MakeText(body, (std::string(rows[i].name) + "Label").c_str(), "", theme::Body(),
                                            theme::kText, kCheatLabel, {kCheatLabelX, y});
            // The member access binds tighter than ->*, so this picks the PopupCheat member that
            // the row names and stores the new label there.
            popup->*rows[i].label = label->GetRef<engine::Label>();
        }
        auto action = rows[i].action;
        // With a label, the text spans -275 to 55 and the button 85 to 285. Without one, the
        // button moves to the middle.
        const float x = rows[i].label ? kCheatButtonX : 0;
        MakeButton(body, rows[i].name, K::Secondary, rows[i].caption, kCheatButton, {x, y})
            ->onClick.Add(*popup, [popup, action] { popup->Run(action); });
    }
    return root;
}

namespace {

constexpr glm::vec2 kCreditSize{560, 700};
constexpr glm::vec2 kLogo{300, 150};
constexpr float kCreditWidth = 480;

}  // namespace

engine::Object* BuildCredit(engine::Object* parent) {
    engine::Object* body = nullptr;
    engine::Object* root = Frame(parent, PopupCredit::kName, Text(Text_UI_Credit), kCreditSize, body);
    AddPopup<PopupCredit>(root);
    kit::MakeSprite(body, "Logo", "logo_kelvand", kLogo)->localPosition.y = 215;
    const int roles[] = {Text_Options_CreditDesign, Text_Options_CreditArt, Text_Options_CreditSound};
    float y = 100;
    for (int role : roles) {
        MakeText(body, "Role", Text(role), theme::Heading(), theme::kHeading, {kCreditWidth, 36}, {0, y});
        MakeText(body, "Crew", Text(Text_Options_CreditCrew), theme::Body(), theme::kText, {kCreditWidth, 34},
                 {0, y - 38});
        y -= 100;
    }
    MakeText(body, "Thanks", Text(Text_Options_CreditThanks), theme::Heading(), theme::kValue, {kCreditWidth, 40},
             {0, y - 10});
    return root;
}

}  // namespace options_layout
