/*
 * Builds the object trees of the reward and currency popups, and of the rows they list, and
 * registers each builder under a template name. A popup builder starts with Frame, which makes the
 * root, its component and the body, then adds contents to the body and stores references to them
 * in the component. Clicks are bound to the component's methods, so the builders hold layout and
 * wiring while the popup classes decide what a click does. Children are looked up by the names the
 * kit gives them, and those names have to match.
 */
#include "foundation/popups/reward_popup_templates.h"

#include <string>

#include "foundation/popups/popup_access_reward.h"
#include "foundation/popups/popup_content_unlock.h"
#include "foundation/popups/popup_currency.h"
#include "foundation/popups/popup_error_reward.h"
#include "foundation/popups/popup_item_reward.h"
#include "foundation/popups/popup_layout.h"
#include "foundation/popups/popup_lucky_box_reward.h"
#include "foundation/popups/popup_reward.h"
#include "foundation/popups/reward_rows.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/currency_item.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"

namespace {

namespace kit = engine::kit;

constexpr float kPopupWidth = 600;
constexpr glm::vec2 kButton{220, 84};
constexpr float kButtonGap = 24;
constexpr float kTextWidth = 520;
constexpr float kRewardIcon = 128;
// The picture's share of its frame in the item popup: 128 * 0.8 = 102.4, which leaves a rim of
// 12.8 on each side.
constexpr float kPictureShare = 0.8f;
constexpr float kRewardCell = 150;
constexpr int kRewardColumns = 3;
constexpr float kCurrencyPopupWidth = 610;
// The widths nest: rows of 570 in a list of 590 in a popup of 610, so each level leaves 10 on
// either side.
constexpr float kCurrencyRowWidth = 570;
constexpr glm::vec2 kCurrencyList{590, 700};
constexpr int kDescLines = 3;
constexpr float kCurrencyDescY = -20;
constexpr float kCurrencyDescHeight = 68;
// Used twice, in the spacing between rows and in the offset of the first one, so a change keeps
// both in step.
constexpr float kCurrencyRowGap = 8;

// Gives an empty string when there is no localization manager. Builders call it while building, so
// a caption holds the text of that moment until something sets it again.
std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
    // The object must exist and carry a T, as neither is checked. The extra "template" is needed
    // because the type of the component depends on T.
    return o->GetComponent<T>()->template GetRef<T>();
}

/// A popup frame with its component. The payers have no close button: only taking the reward dismisses them.
template <class P>
P* Frame(engine::Object* parent, const char* name, int titleId, float height, engine::Object*& body,
         bool closable = true, float width = kPopupWidth) {
    // The order matters: BindCloseButton looks for the popup component on the root and returns
    // without binding if it is not there yet. The body goes back through the reference parameter
    // because the return value is the component.
    engine::Object* root = kit::MakePopupFrame(parent, name, Text(titleId), {width, height});
    auto* popup = root->AddComponent<P>();
    popup->panel = RefOf<engine::Panel>(root);
    body = root->FindChild("Body");
    // PopupLuckyBoxReward and PopupReward override Close with an empty body, so a visible close
    // button would do nothing for them.
    if (closable)
        BindCloseButton(root);
    else
        root->FindChild("Close")->SetActive(false);
    // Runs before the caller has filled the body. Contents added later still grow with the frame,
    // because the tweens sit on the body itself and not on its children.
    AddOpeningAnimation(root);
    return popup;
}

engine::Label* MakeText(engine::Object* parent, const char* name, const engine::TextStyle& style, engine::Color color,
                        float y, float height = 40) {
    // The label starts empty and is centred at `y` within its parent. Its width of 520 leaves 40
    // on each side of a popup 600 wide.
    engine::Object* o = kit::MakeLabel(parent, name, "", style, color, {kTextWidth, height});
    o->localPosition.y = y;
    auto* label = o->GetComponent<engine::Label>();
    // The limit holds for each label made here, amounts and names included, so the height passed
    // in has to suit the text expected.
    label->maxLines = kDescLines;
    return label;
}

/// A big picture in a frame, as the single-reward popups show it.
engine::Object* MakeRewardIcon(engine::Object* body, float y) {
    // The frame is returned, not the picture. Callers reach the picture through the child named
    // "Icon", which starts without a sprite.
    engine::Object* frame = kit::MakeIconFrame(body, "Reward", engine::kit_sprites::kIconFrame, "", kRewardIcon);
    frame->localPosition.y = y;
    return frame;
}

/// A button under the contents; `x` is its centre.
engine::Button* MakeAction(engine::Object* body, const char* name, kit::ButtonKind kind, int textId, float x, float y) {
    // The kit button carries its caption in a child named "Label"; builders whose popup changes
    // the caption look it up there.
    engine::Object* o = kit::MakeButton(body, name, kind, Text(textId), kButton);
    o->localPosition = {x, y, 0};
    return o->GetComponent<engine::Button>();
}

/// A grid of reward cells under the popup's text.
engine::Ref<engine::Grid> MakeRewardGrid(engine::Object* body, float y) {
    engine::Object* o = engine::Object::Create("Rewards", body);
    o->localPosition.y = y;
    // Cells are 150 wide with three to a line, so a full line takes 450 and fits the popup's 600.
    // Seven rewards make lines of three, three and one. The grid starts empty, as the rows are
    // added when the popup is filled.
    auto* grid = o->AddComponent<engine::Grid>();
    grid->cellSize = {kRewardCell, kRewardCell};
    grid->maxPerLine = kRewardColumns;
    grid->centred = true;
    return grid->GetRef<engine::Grid>();
}

engine::Object* BuildAccessReward(engine::Object* parent) {
    engine::Object* body = nullptr;
    // Built as not closable, so the two buttons below are the ways out that this template offers.
    auto* popup = Frame<PopupAccessReward>(parent, PopupAccessReward::kName, Text_UI_AccessReward, 560, body, false);
    popup->desc = MakeText(body, "Desc", engine::theme::Body(), engine::theme::kText, 150, 70)->GetRef<engine::Label>();
    engine::Object* icon = MakeRewardIcon(body, 30);
    popup->icon = RefOf<engine::UISprite>(icon->FindChild("Icon"));
    popup->amount =
        MakeText(body, "Amount", engine::theme::Figure(engine::theme::kTitleSize), engine::theme::kValue, -70)
            ->GetRef<engine::Label>();
    // Half of one button plus half of the gap: (220 + 24) / 2 = 122. Buttons centred at -122 and
    // 122 span -232 to -12 and 12 to 232, which keeps the gap of 24 in the middle.
    const float x = (kButton.x + kButtonGap) * 0.5f;
    MakeAction(body, "Normal", kit::ButtonKind::Secondary, Text_UI_GainReward, -x, -170)->onClick.Add(*popup, [popup] {
        popup->OnClickNormalReward();
    });
    MakeAction(body, "Double", kit::ButtonKind::Buy, Text_UI_Double, x, -170)->onClick.Add(*popup, [popup] {
        popup->OnClickDoubleReward();
    });
    // Frame returns the component, so the root is taken back from it; the template has to return
    // the object.
    return &popup->GetObject();
}

engine::Object* BuildErrorReward(engine::Object* parent) {
    engine::Object* body = nullptr;
    auto* popup = Frame<PopupErrorReward>(parent, PopupErrorReward::kName, Text_UI_Reward, 720, body, false);
    popup->desc = MakeText(body, "Desc", engine::theme::Body(), engine::theme::kText, 225, 90)->GetRef<engine::Label>();
    // The grid's centre lies between the text at 225 and the button at -250. More lines of rewards
    // need a taller popup or other offsets here.
    popup->grid = MakeRewardGrid(body, 50);
    MakeAction(body, "Receive", kit::ButtonKind::Primary, Text_UI_Receive, 0, -250)->onClick.Add(*popup, [popup] {
        popup->OnClickReceive();
    });
    return &popup->GetObject();
}

engine::Object* BuildItemReward(engine::Object* parent) {
    engine::Object* body = nullptr;
    auto* popup = Frame<PopupItemReward>(parent, PopupItemReward::kName, Text_UI_Reward, 600, body);
    // The frame already shows a default title; the reference lets the popup replace it.
    popup->labelTitle = RefOf<engine::Label>(popup->GetObject().Find("Ribbon/Title"));
    popup->labelDesc =
        MakeText(body, "Desc", engine::theme::Body(), engine::theme::kText, 170, 70)->GetRef<engine::Label>();
    // The grade frame and the picture are siblings: a currency hides the frame and keeps its picture.
    engine::Object* grade = kit::MakeSprite(body, "Grade", engine::kit_sprites::kIconFrame, glm::vec2(kRewardIcon));
    // Made without a sprite, since the picture depends on the item shown.
    engine::Object* icon = kit::MakeSprite(body, "Icon", "", glm::vec2(kRewardIcon * kPictureShare));
    grade->localPosition.y = icon->localPosition.y = 40;
    // Both sprites share one centre, so the picture needs the higher depth to be drawn over the
    // grade frame.
    icon->GetComponent<engine::UISprite>()->depth = grade->GetComponent<engine::UISprite>()->depth + 1;
    popup->spriteGrade = RefOf<engine::UISprite>(grade);
    popup->spriteIcon = RefOf<engine::UISprite>(icon);
    popup->labelItem =
        MakeText(body, "Item", engine::theme::Figure(engine::theme::kHeadingSize), engine::theme::kValue, -65)
            ->GetRef<engine::Label>();
    const float x = (kButton.x + kButtonGap) * 0.5f;
    auto* normal = MakeAction(body, "Normal", kit::ButtonKind::Primary, Text_UI_Confirm, -x, -190);
    auto* special = MakeAction(body, "Special", kit::ButtonKind::Buy, Text_UI_Double, x, -190);
    normal->onClick.Add(*popup, [popup] { popup->OnClickNormalBtn(); });
    special->onClick.Add(*popup, [popup] { popup->OnClickSpecialBtn(); });
    // Besides the click listeners, the popup gets references to both buttons and their captions,
    // so it can change them for the reward at hand.
    popup->buttonNormal = normal->GetRef<engine::Button>();
    popup->buttonSpecial = special->GetRef<engine::Button>();
    popup->labelNormal = RefOf<engine::Label>(normal->GetObject().FindChild("Label"));
    popup->labelSpecial = RefOf<engine::Label>(special->GetObject().FindChild("Label"));
    return &popup->GetObject();
}

engine::Object* BuildLuckyBoxReward(engine::Object* parent) {
    engine::Object* body = nullptr;
    auto* popup = Frame<PopupLuckyBoxReward>(parent, PopupLuckyBoxReward::kName, Text_UI_Reward, 500, body, false);
    engine::Object* icon = MakeRewardIcon(body, 70);
    popup->icon = RefOf<engine::UISprite>(icon->FindChild("Icon"));
    popup->amount =
        MakeText(body, "Amount", engine::theme::Figure(engine::theme::kTitleSize), engine::theme::kValue, -30)
            ->GetRef<engine::Label>();
    const float x = (kButton.x + kButtonGap) * 0.5f;
    // The plain button pays at the current rate and closes at once. The other one starts the video
    // first, and the popup stays open while it plays.
    MakeAction(body, "Normal", kit::ButtonKind::Secondary, Text_UI_GainReward, -x, -140)->onClick.Add(*popup, [popup] {
        popup->OnClickReward();
    });
    MakeAction(body, "Double", kit::ButtonKind::Buy, Text_UI_Double, x, -140)->onClick.Add(*popup, [popup] {
        popup->OnClickDoubleReward();
    });
    return &popup->GetObject();
}

engine::Object* BuildReward(engine::Object* parent) {
    engine::Object* body = nullptr;
    auto* popup = Frame<PopupReward>(parent, PopupReward::kName, Text_UI_Reward, 640, body, false);
    // Title and button caption set by the frame and the button are defaults: PopupReward::Init
    // writes its own texts over them, which is why both labels are handed over.
    popup->title = RefOf<engine::Label>(popup->GetObject().Find("Ribbon/Title"));
    popup->desc = MakeText(body, "Desc", engine::theme::Body(), engine::theme::kText, 200, 70)->GetRef<engine::Label>();
    popup->container = MakeRewardGrid(body, 40);
    auto* ok = MakeAction(body, "Receive", kit::ButtonKind::Primary, Text_UI_Confirm, 0, -210);
    ok->onClick.Add(*popup, [popup] { popup->OnClickReceive(); });
    popup->buttonDesc = RefOf<engine::Label>(ok->GetObject().FindChild("Label"));
    return &popup->GetObject();
}

engine::Object* BuildContentUnlock(engine::Object* parent) {
    engine::Object* body = nullptr;
    auto* popup = Frame<PopupContentUnlock>(parent, PopupContentUnlock::kName, Text_UI_ContentUnlock, 520, body);
    // This description is the same for each unlock, so it is set here and no reference is kept.
    // The picture and the name vary and are handed to the popup.
    MakeText(body, "Desc", engine::theme::Body(), engine::theme::kText, 140, 60)
        ->SetText(Text(Text_UI_ContentUnlockDesc));
    engine::Object* icon = MakeRewardIcon(body, 20);
    popup->spriteReward = RefOf<engine::UISprite>(icon->FindChild("Icon"));
    popup->labelReward =
        MakeText(body, "Name", engine::theme::Heading(), engine::theme::kHeading, -80)->GetRef<engine::Label>();
    // Takes the same path as the frame's close button, which also calls Close.
    MakeAction(body, "Ok", kit::ButtonKind::Primary, Text_UI_Confirm, 0, -170)->onClick.Add(*popup, [popup] {
        popup->Close();
    });
    return &popup->GetObject();
}

engine::Object* BuildCurrency(engine::Object* parent) {
    engine::Object* body = nullptr;
    auto* popup =
        Frame<PopupCurrency>(parent, PopupCurrency::kName, Text_UI_CurrencyInfo, 960, body, true, kCurrencyPopupWidth);
    // The list has a panel of its own, placed one above the popup's so that the rows are drawn
    // over the frame. It reads the depth of popup->panel, which Frame has set by now.
    engine::Object* list = kit::MakeScrollList(body, "List", kCurrencyList, popup->panel->depth + 1);
    // With a height of 700 the list reaches from 400 down to -300. The shop button, 84 high and
    // centred at -370, has its top at -328 and so stays clear by 28.
    list->localPosition.y = 50;
    popup->panelList.push_back(RefOf<engine::Panel>(list));
    popup->scrollView = RefOf<engine::ScrollView>(list);
    engine::Object* rows = engine::Object::Create("Rows", list);
    // Puts the first row's centre half a row and one gap below the list's top edge. With a row
    // height of 100 that would be 350 - 50 - 8 = 292, so the row's top edge is at 342.
    rows->localPosition.y = kCurrencyList.y * 0.5f - engine::theme::kRowHeight * 0.5f - kCurrencyRowGap;
    auto* grid = rows->AddComponent<engine::Grid>();
    grid->arrangement = engine::Grid::Arrangement::Vertical;
    // The gap is part of the cell height, so neighbouring rows stand 8 apart.
    grid->cellSize = {kCurrencyRowWidth, engine::theme::kRowHeight + kCurrencyRowGap};
    popup->grid = grid->GetRef<engine::Grid>();
    MakeAction(body, "Shop", kit::ButtonKind::Buy, Text_UI_Shop, 0, -370)->onClick.Add(*popup, [popup] {
        popup->OnClickShop();
    });
    return &popup->GetObject();
}

/// A reward cell: the currency's icon in a frame and the amount under it.
engine::Object* BuildRewardRow(engine::Object* parent) {
    engine::Object* frame =
        kit::MakeIconFrame(parent, "CurrencyItem", engine::kit_sprites::kIconFrame, "", engine::theme::kIconSize);
    auto* item = frame->AddComponent<CurrencyItem>();
    item->spriteIcon = RefOf<engine::UISprite>(frame->FindChild("Icon"));
    // As wide as a grid cell, so amounts in neighbouring cells have no overlapping boxes.
    engine::Object* amount = kit::MakeLabel(frame, "Amount", "", engine::theme::Figure(engine::theme::kBodySize),
                                            engine::theme::kValue, {kRewardCell, 32});
    amount->localPosition.y = -engine::theme::kIconSize * 0.5f - 14;
    // In this row labelDesc holds the amount, while in the overview row the same field holds the
    // description. Code that fills a CurrencyItem has to know which template it came from.
    item->labelDesc = RefOf<engine::Label>(amount);
    return frame;
}

/// An overview row: icon, name, what the currency is for, and the way to earn it.
engine::Object* BuildCurrencyRow(engine::Object* parent) {
    // Reuses the kit's general list row and adapts it: the description gets more room, the note is
    // hidden and the action button becomes the shortcut.
    engine::Object* row = kit::MakeListRow(parent, "CurrencyItem", kCurrencyRowWidth, {.priceAction = false});
    auto* item = row->AddComponent<CurrencyItem>();
    item->spriteIcon = RefOf<engine::UISprite>(row->Find("IconFrame/Icon"));
    item->labelName = RefOf<engine::Label>(row->FindChild("Title"));
    engine::Object* desc = row->FindChild("Description");
    desc->localPosition.y = kCurrencyDescY;
    auto* descLabel = desc->GetComponent<engine::Label>();
    descLabel->SetHeight(kCurrencyDescHeight);
    // The whole style is replaced first and the alignment set after it; the other way round the
    // alignment would be lost.
    descLabel->style = engine::theme::Note();
    descLabel->style.hAlign = engine::HAlign::Left;
    descLabel->maxLines = kDescLines;
    // The taller description needs the space, and nothing here fills the note.
    row->FindChild("Note")->SetActive(false);
    item->labelDesc = descLabel->GetRef<engine::Label>();
    engine::Object* go = row->FindChild("Action");
    go->Find("Label")->GetComponent<engine::Label>()->SetText(Text(Text_UI_Move));
    go->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickShortcut(); });
    // This keeps the button's object and not its Button component, so the whole button can be
    // switched on or off.
    item->buttonShortcut = go->GetRef();
    return row;
}

}  // namespace

// Has to run before one of these popups or rows is asked for by name. The builders are handed over
// as functions and none is called here.
void RegisterRewardPopupTemplates() {
    // Popups are keyed by the UI manager's popup path and their kName, so a renamed popup stays in
    // step by itself. The two rows use full names of their own; kRewardRowTemplate is also the
    // default of PopupReward::itemReward.
    const std::string path = std::string(UIManager::popupPath) + "/";
    engine::Templates::Register(path + PopupAccessReward::kName, BuildAccessReward);
    engine::Templates::Register(path + PopupErrorReward::kName, BuildErrorReward);
    engine::Templates::Register(path + PopupItemReward::kName, BuildItemReward);
    engine::Templates::Register(path + PopupLuckyBoxReward::kName, BuildLuckyBoxReward);
    engine::Templates::Register(path + PopupReward::kName, BuildReward);
    engine::Templates::Register(path + PopupContentUnlock::kName, BuildContentUnlock);
    engine::Templates::Register(path + PopupCurrency::kName, BuildCurrency);
    engine::Templates::Register(kRewardRowTemplate, BuildRewardRow);
    engine::Templates::Register(kCurrencyRowTemplate, BuildCurrencyRow);
}
