/*
 * Assembles the automation popup as a tree of widgets and stores references to the parts that
 * change in the PopupAuto component on its root. Fixed captions get their text key here, while the
 * title, descriptions, time and amount start empty. Clicks on the tabs and the two buttons are
 * wired to the component's handlers. The component is added right after the frame, because the
 * rest of the build writes into it.
 */
#include "forge_battle/forge/popup_layouts.h"

#include <array>

#include "forge_battle/forge/popup_auto.h"
#include "foundation/popups/popup_layout.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_parts.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr glm::vec2 kSize{580, 720};
constexpr int kTabGroup = 8200;
constexpr glm::vec2 kTabSize{176, 64};
constexpr float kTabY = 250;
constexpr float kTabStep = 182;
constexpr float kIconY = 125;
constexpr float kIconSize = 140;
constexpr glm::vec2 kTextBox{500, 96};
constexpr float kDescY = 0;
constexpr float kDesc2Y = -84;
constexpr float kActionY = -230;
constexpr glm::vec2 kButtonSize{220, 96};
constexpr float kButtonX = 120;

// Ties a tab's object name and caption to the PopupAuto member that receives its toggle, so that
// one loop can build the whole row.
struct Page {
    const char* name;  // the names PopupAuto::GetTabType knows
    int textId;
    // A pointer to member: the table is constant and names the field before a popup exists; the
    // loop applies it with popup->*field.
    engine::Ref<engine::Toggle> PopupAuto::*field;
};
// The order here is the order on screen, left to right, and follows the values of AutoTabType.
constexpr std::array<Page, 3> kPages = {{
    {"AutoSkill", Text_UI_AutoSkill, &PopupAuto::tabAutoSkill},
    {"BoostReinforce", Text_UI_AutoHammer, &PopupAuto::tabAutoReinforce},
    {"AutoWakeup", Text_UI_AutoAwake, &PopupAuto::tabAutoWakeup},
}};

// Makes an empty label on a node of its own, at the parent's base depth plus the text offset, so
// it is layered relative to whatever it is put in. The box and `lines` limit how far a long text
// can spread.
engine::Ref<engine::Label> TextIn(engine::Object* parent, const char* name, glm::vec2 at, glm::vec2 box,
                                  const engine::TextStyle& style, engine::Color colour, int lines) {
    engine::Label* l = kit::parts::Text(kit::parts::Node(parent, name, at), "", style, colour, box,
                                        kit::parts::BaseDepth(parent) + theme::kTextDepth);
    l->maxLines = lines;
    return l->GetRef<engine::Label>();
}

}  // namespace

engine::Object* BuildAutoPopup(engine::Object* parent) {
    engine::Object* root = kit::MakePopupFrame(parent, PopupAuto::kName, "", kSize);
    auto* popup = root->AddComponent<PopupAuto>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    popup->labelTitle = root->Find("Ribbon/Title")->GetComponent<engine::Label>()->GetRef<engine::Label>();
    engine::Object* body = root->FindChild("Body");

    for (size_t i = 0; i < kPages.size(); ++i) {
        engine::Object* tab = kit::MakePageTab(body, kPages[i].name, "", "", kTabSize, kTabGroup);
        // Centres the row on the middle tab: i = 0, 1, 2 gives x = -182, 0, 182. The step is the
        // tab width of 176 plus a gap of 6, so three tabs take 540 of the popup's 580.
        tab->localPosition = {kTabStep * (float(i) - 1), kTabY, 0};
        tab->FindChild("Label")->AddComponent<LocalizedText>()->textKey = UITextKey(kPages[i].textId);
        // Captions are translated and differ in length, so a long one shrinks to fit its tab.
        tab->FindChild("Label")->GetComponent<engine::Label>()->overflow = engine::Overflow::ShrinkContent;
        popup->*kPages[i].field = tab->GetComponent<engine::Toggle>()->GetRef<engine::Toggle>();
        // The tab object itself is handed over, so one handler serves all three pages.
        tab->GetComponent<engine::Button>()->onClick.Add(*popup, [popup, tab] { popup->OnClickTab(tab); });
    }

    engine::Object* icon = kit::MakeIconFrame(body, "Icon", engine::kit_sprites::kIconFrame, "", kIconSize);
    icon->localPosition = {0, kIconY, 0};
    popup->spriteIcon = icon->FindChild("Icon")->GetComponent<engine::UISprite>()->GetRef<engine::UISprite>();

    engine::Object* well = kit::MakeWell(body, "Texts", {kTextBox.x + 24, 200});
    // Centred between the two descriptions: (0 - 84) / 2 = -42.
    well->localPosition = {0, (kDescY + kDesc2Y) * 0.5f, 0};
    popup->labelDesc = TextIn(body, "Desc", {0, kDescY}, kTextBox, theme::Body(), theme::kText, 3);
    popup->labelDesc2 = TextIn(body, "Desc2", {0, kDesc2Y}, {kTextBox.x, 60}, theme::Body(), theme::kGain, 2);

    // These two labels share the row of the buttons. The buttons cover x from -230 to -10 and from
    // 10 to 230, and both text boxes are centred on 0, so a label shown together with the buttons
    // would overlap them.
    popup->labelTime = TextIn(body, "Time", {0, kActionY}, {400, 56}, theme::Heading(), theme::kValue, 1);
    popup->labelOpen = TextIn(body, "Open", {0, kActionY}, {500, 70}, theme::Body(), theme::kNote, 2);

    engine::Object* buy = kit::MakePriceButton(body, "Buy", "", "icon_ruby", "", kButtonSize);
    buy->localPosition = {-kButtonX, kActionY, 0};
    buy->FindChild("Caption")->AddComponent<LocalizedText>()->textKey = Text_UI_Buy;
    popup->buttonBuy = buy->GetRef();
    MarkTutorialTarget(*buy, TutorialOrderType::TabReinforce_AutoHammering_Buy);
    // The ruby icon is only the starting picture; icon and amount are kept by reference so that
    // each page can show its own price.
    popup->spriteCostType = buy->Find("Price/Icon")->GetComponent<engine::UISprite>()->GetRef<engine::UISprite>();
    popup->labelCostNum = buy->Find("Price/Amount")->GetComponent<engine::Label>()->GetRef<engine::Label>();
    // Placed inside the price node, at its middle, so it moves with the price and takes the same
    // space as the icon and amount.
    popup->labelFree =
        TextIn(buy->FindChild("Price"), "Free", {0, 0}, {120, 30}, theme::Figure(theme::kBodySize), theme::kGain, 1);
    popup->labelFree->GetObject().AddComponent<LocalizedText>()->textKey = Text_UI_Free;
    buy->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->OnClickBuy(); });

    engine::Object* ad = kit::MakeButton(body, "Video", kit::ButtonKind::Primary, "", kButtonSize);
    ad->localPosition = {kButtonX, kActionY, 0};
    ad->FindChild("Label")->AddComponent<LocalizedText>()->textKey = Text_UI_WatchAd;
    popup->buttonAd = ad->GetRef();
    ad->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->OnClickAd(); });

    BindCloseButton(root);
    AddOpeningAnimation(root);
    return root;
}
