/*
 * Builds the options popup as a tree of objects and ties its controls to PopupOption's handlers.
 * BuildOption gets the frame and its body first, then adds the PopupOption component, because the
 * later rows bind their clicks to it and store references in it. The account line and the language
 * caption are created empty, for the popup to fill through those references. Positions are
 * measured from the middle of the body, so the height of the frame and the shift of the rows have
 * to change together.
 */
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "screens/options/options_layout.h"
#include "screens/options/options_texts.h"
#include "screens/options/popup_option.h"

namespace options_layout {
namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr glm::vec2 kSize{600, 900};
constexpr float kContentWidth = 540;
// The Y values from here down are meant for the full 900-high frame. BuildOption passes them
// through rowY; one used raw would sit 40 too high in the shorter frame.
constexpr float kAccountHeadingY = 372;
constexpr float kAccountInfoY = 332;
constexpr float kAccountButtonsY = 268;
constexpr glm::vec2 kAccountButton{170, 70};
// Three buttons 170 wide at -182, 0 and 182 leave gaps of 12 and reach 267 to either side, just
// inside half of kContentWidth.
constexpr float kAccountButtonStep = 182;
constexpr float kSoundRowY = 184;
constexpr float kRowStep = 72;
constexpr float kRowLabelX = -130;
constexpr glm::vec2 kRowLabel{260, 44};
constexpr float kRowControlX = 140;
constexpr glm::vec2 kLanguageButton{230, 62};
constexpr float kLinksY = -40;
constexpr glm::vec2 kLinkButton{262, 68};
constexpr float kLinkColumn = 137;
constexpr float kLinkStep = 80;
constexpr float kDeveloperY = -358;
constexpr glm::vec2 kDeveloperButton{262, 62};
/// Without the developer button the frame is this much shorter, so that no empty band is left at its foot.
constexpr float kDeveloperRowHeight = 80;

/// A switch row: its name on the left, an ON/OFF switch on the right.
engine::Toggle* SwitchRow(engine::Object* body, const char* name, int textId, float y) {
    // The text object is named after the switch, "MusicLabel" for "Music". The joined string is a
    // temporary that lives until this call ends.
    MakeText(body, (std::string(name) + "Label").c_str(), Text(textId), theme::Heading(), theme::kText, kRowLabel,
             {kRowLabelX, y});
    engine::Object* o = kit::MakeSwitch(body, name, Text(Text_Options_On), Text(Text_Options_Off), true);
    o->localPosition = {kRowControlX, y, 0};
    return o->GetComponent<engine::Toggle>();
}

}  // namespace

engine::Object* BuildOption(engine::Object* parent) {
    const bool developer = PopupOption::ShowsDeveloperButton();
    // The rows keep their places from the top of the frame; only its foot moves up when there is no developer row.
    const float shift = developer ? 0.0f : -kDeveloperRowHeight / 2;
    // Without the developer row the frame is 820 high and its top drops from 450 to 410. The shift
    // of -40 takes the account heading from 372 to 332, so it stays 78 below the top either way.
    auto rowY = [shift](float y) { return y + shift; };
    engine::Object* body = nullptr;
    const glm::vec2 size{kSize.x, kSize.y - (developer ? 0.0f : kDeveloperRowHeight)};
    engine::Object* root = Frame(parent, PopupOption::kName, Text(Text_UI_Option), size, body);
    auto* popup = root->AddComponent<PopupOption>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    root->FindChild("Close")->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->Close(); });
    // Returns the button so that the call can wrap MakeButton and the result still be kept.
    // Handlers that take an argument, such as the two sound ones, do not fit this signature and
    // are bound separately.
    auto bind = [popup](engine::Button* button, void (PopupOption::*handler)()) {
        button->onClick.Add(*popup, [popup, handler] { (popup->*handler)(); });
        return button;
    };
    using K = kit::ButtonKind;

    // The account and its cloud save.
    MakeText(body, "AccountTitle", Text(Text_UI_Account), theme::Heading(), theme::kHeading, {kContentWidth, 40},
             {0, rowY(kAccountHeadingY)});
    engine::Label* info =
        MakeText(body, "Info", "", theme::Note(), theme::kNote, {kContentWidth, 32}, {0, rowY(kAccountInfoY)});
    // The account text varies in length, so it shrinks to fit its one-line box.
    info->overflow = engine::Overflow::ShrinkContent;
    popup->labelInfo = info->GetRef<engine::Label>();
    const float buttonsY = rowY(kAccountButtonsY);
    // Sign-in and sign-out share this place, so the popup must show just one of them at a time.
    const glm::vec2 signAt{-kAccountButtonStep, buttonsY};
    engine::Button* signIn = bind(MakeButton(body, "SignIn", K::Primary, Text(Text_UI_Login), kAccountButton, signAt),
                                  &PopupOption::OnClickSignIn);
    engine::Button* signOut =
        bind(MakeButton(body, "SignOut", K::Secondary, Text(Text_UI_Logout), kAccountButton, signAt),
             &PopupOption::OnClickSignOut);
    popup->labelSignIn = signIn->GetObject().Find("Label")->GetComponent<engine::Label>()->GetRef<engine::Label>();
    popup->labelSignOut = signOut->GetObject().Find("Label")->GetComponent<engine::Label>()->GetRef<engine::Label>();
    bind(MakeButton(body, "Save", K::Secondary, Text(Text_UI_Save), kAccountButton, {0, buttonsY}),
         &PopupOption::OnClickDataSave);
    bind(MakeButton(body, "Load", K::Secondary, Text(Text_UI_Load), kAccountButton, {kAccountButtonStep, buttonsY}),
         &PopupOption::OnClickDataLoad);

    // Sound and language.
    const float soundRowY = rowY(kSoundRowY);
    engine::Toggle* music = SwitchRow(body, "Music", Text_UI_BGM, soundRowY);
    engine::Toggle* sound = SwitchRow(body, "Sound", Text_UI_SFX, soundRowY - kRowStep);
    // The switch holds "on" while the handler takes "mute", hence the negation: turning the switch
    // on makes Value() true and calls OnClickBGM(false).
    music->onChange.Add(*popup, [popup, music] { popup->OnClickBGM(!music->Value()); });
    sound->onChange.Add(*popup, [popup, sound] { popup->OnClickSFX(!sound->Value()); });
    popup->toggleOnBGM = music->GetRef<engine::Toggle>();
    popup->toggleOnSFX = sound->GetRef<engine::Toggle>();
    const float languageY = soundRowY - 2 * kRowStep;
    MakeText(body, "LanguageLabel", Text(Text_Options_Language), theme::Heading(), theme::kText, kRowLabel,
             {kRowLabelX, languageY});
    engine::Button* language =
        bind(MakeButton(body, "Language", K::Secondary, "", kLanguageButton, {kRowControlX - 40, languageY}),
             &PopupOption::OnClickLanguage);
    popup->labelLanguage = language->GetObject().Find("Label")->GetComponent<engine::Label>()->GetRef<engine::Label>();

    // The services and links, two to a row.
    struct Link {
        const char* name;
        int text;
        void (PopupOption::*handler)();
    };
    const Link links[] = {
        {"Ranking", Text_UI_Ranking, &PopupOption::OnClickRanking},
        {"Achievement", Text_UI_Achievement, &PopupOption::OnClickAchievement},
        {"Coupon", Text_UI_Coupon, &PopupOption::OnClickCoupon},
        {"Credit", Text_UI_Credit, &PopupOption::OnClickCredit},
        {"Cafe", Text_UI_Cafe, &PopupOption::OnClickCafeURL},
        {"Terms", Text_UI_TermsOfService, &PopupOption::OnClickTerms},
        {"Service", Text_UI_ServiceCenter, &PopupOption::OnClickService},
        {"BurnIn", Text_UI_BurnIn, &PopupOption::OnClickBurnIn},
    };
    for (size_t i = 0; i < std::size(links); ++i) {
        // Even indexes go left and odd ones right, and the integer division i / 2 gives the row.
        // "Terms", index 5, lands in the right column at 137, in row 2, at -40 - 160 = -200 before
        // the shift.
        const glm::vec2 at{(i % 2 == 0 ? -1.0f : 1.0f) * kLinkColumn, rowY(kLinksY) - kLinkStep * float(i / 2)};
        bind(MakeButton(body, links[i].name, K::Secondary, Text(links[i].text), kLinkButton, at), links[i].handler);
    }

    engine::Button* cheat = bind(
        MakeButton(body, "Cheat", K::Danger, Text(Text_Options_Developer), kDeveloperButton, {0, rowY(kDeveloperY)}),
        &PopupOption::OnClickCheat);
    popup->buttonCheat = cheat->GetObject().GetRef();
    // The button starts hidden even when the developer row has its space; buttonCheat is the
    // popup's handle for showing it.
    cheat->GetObject().SetActive(false);
    return root;
}

}  // namespace options_layout
