/*
 * Builds the tab's object tree and connects it to the components that run it. BuildTabDelivery
 * creates the root and the TabDelivery component, then the page buttons and the pages, and last
 * hands over the row builders, which the tab calls later, once per row. Each row builder takes a
 * kit list row, finds its parts by child name, stores them in the row component's fields and
 * attaches the presses. Buttons that replace one another share one place, and the row components
 * choose which is shown.
 */
#include "screens/delivery/tab_delivery_layout.h"

#include <string>

#include "forge_battle/town/town_layout.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/delivery/craft_item.h"
#include "screens/delivery/delivery_item.h"
#include "screens/delivery/delivery_texts.h"
#include "screens/delivery/tab_delivery.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using namespace town_layout;

// Both page buttons are made with this one group number.
constexpr int kPageGroup = 8700;
constexpr glm::vec2 kPageTabSize{300, 66};
// Heights count up from the middle of the tab area, and each one below hangs on the one before, so
// moving the page buttons moves the hint and the list's top too.
constexpr float kPageTabY = kTabAreaHeight * 0.5f - 44;
constexpr float kPageTabGap = 12;
constexpr glm::vec2 kHintSize{600, 30};
constexpr float kHintY = kPageTabY - 54;
constexpr float kListTop = kHintY - 22;
constexpr float kListBottom = -kTabAreaHeight * 0.5f + 8;
// Size and centre both come from top and bottom, so they stay in step. For an area 1000 high the
// top is 500 - 44 - 54 - 22 = 380 and the bottom -500 + 8 = -492, giving a height of 872 centred
// at -56.
constexpr glm::vec2 kListSize{620, kListTop - kListBottom};
constexpr float kListY = (kListTop + kListBottom) * 0.5f;
constexpr float kRowWidth = 604;
constexpr float kRowPitch = theme::kRowHeight + theme::kRowGap;
/// A product row and its material row sit as one card: a small gap inside the pair.
constexpr float kCraftPitch = theme::kRowHeight + 4;
constexpr glm::vec2 kActionSize{168, 84};
constexpr float kTwoLines = 42;
constexpr float kEffectScale = 1.05f;
constexpr float kEffectSeconds = 0.25f;

// Yields an empty reference for a null object or a missing component, so a part that a row lacks
// ends up as a field whose TryGet is null.
template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
    auto* c = o ? o->GetComponent<T>() : nullptr;
    return c ? c->template GetRef<T>() : engine::Ref<T>();
}

// Labels are created with empty text and get their words from this component by key. The label
// itself must not be null.
void Localize(engine::Object* label, int text) {
    label->AddComponent<LocalizedText>()->textKey = UITextKey(text);
}

/// A plain button in the place of a row's action.
engine::Object* RowButton(engine::Object* row, const char* name, engine::kit::ButtonKind kind, int text) {
    engine::Object* action = row->FindChild("Action");
    engine::Object* button = kit::MakeButton(row, name, kind, "", kActionSize);
    // The new button lies exactly over the row's action, so only one of them may be shown at a
    // time; the callers switch the new one off.
    button->localPosition = action->localPosition;
    Localize(button->FindChild("Label"), text);
    return button;
}

// Added disabled, so a new row does not play it. When run, it brings the row from 1.05 times its
// size back to its normal size in a quarter of a second, and so leaves no lasting scale behind.
engine::Ref<engine::Tween> AddEffect(engine::Object* row) {
    auto* effect = row->AddComponent<engine::TweenScale>();
    effect->from = glm::vec3(kEffectScale);
    effect->to = glm::vec3(1);
    effect->duration = kEffectSeconds;
    effect->SetEnabled(false);
    return effect->GetRef<engine::Tween>();
}

/// The level goes under the name, so a long name keeps its size: the line beside the name stays empty.
engine::Ref<engine::Label> LevelLine(engine::Object* row) {
    row->FindChild("Level")->SetActive(false);
    return RefOf<engine::Label>(row->FindChild("Description"));
}

DeliveryItem* BuildDeliveryRow(engine::Object& parent) {
    // The second flag asks for an action with a price, whose "Price/Icon" and "Price/Amount" are
    // looked up below. The child names must match those the kit gives, since several results are
    // used without a null test.
    engine::Object* row = kit::MakeListRow(&parent, "Order", kRowWidth, {true, true});
    auto* item = row->AddComponent<DeliveryItem>();
    engine::Object* frame = row->FindChild("IconFrame");
    item->spriteIcon = RefOf<engine::UISprite>(frame->FindChild("Icon"));
    // The frame itself is the grade sprite, and the goods' picture is its child.
    item->iconLine = RefOf<engine::UISprite>(frame);
    item->labelname = RefOf<engine::Label>(row->FindChild("Title"));
    item->labelLevel = LevelLine(row);
    engine::Object* bar = row->FindChild("Progress");
    item->sliderExp = RefOf<engine::ProgressBar>(bar);
    item->labelExp = RefOf<engine::Label>(bar->FindChild("Label"));
    engine::Object* action = row->FindChild("Action");
    item->buttonDelivery = RefOf<engine::Button>(action);
    item->labelNotice = RefOf<engine::Label>(action->FindChild("Caption"));
    item->spriteRewardType = RefOf<engine::UISprite>(action->Find("Price/Icon"));
    item->labelReward = RefOf<engine::Label>(action->Find("Price/Amount"));
    action->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickDelivery(); });
    engine::Object* done = RowButton(row, "Delivered", kit::ButtonKind::Secondary, Text_UI_DeliveryComplete);
    // Hidden until DeliveryItem::UpdateInfo finds the day's limit reached and swaps it with the
    // action.
    done->SetActive(false);
    item->buttonDeliveryComplete = RefOf<engine::Button>(done);
    done->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickDeliveryComplete(); });
    return item;
}

/// The parts both craft rows have: the picture, the name, the bar, and the done button.
CraftItem* BuildCraftRow(engine::Object& parent, const char* name, bool priceAction) {
    // The flag changes the children of "Action": without a price the caption is "Label", with one
    // it is "Caption" beside "Price". The two builders below rely on that difference.
    engine::Object* row = kit::MakeListRow(&parent, name, kRowWidth, {true, priceAction});
    auto* item = row->AddComponent<CraftItem>();
    engine::Object* frame = row->FindChild("IconFrame");
    item->iconItem = RefOf<engine::UISprite>(frame->FindChild("Icon"));
    item->iconGrade = RefOf<engine::UISprite>(frame);
    item->labelName = RefOf<engine::Label>(row->FindChild("Title"));
    engine::Object* bar = row->FindChild("Progress");
    item->progress = RefOf<engine::ProgressBar>(bar);
    item->labelProgress = RefOf<engine::Label>(bar->FindChild("Label"));
    // Sits on the row object, so the effect scales the whole row and not just its picture.
    item->TweenEffect = AddEffect(row);
    return item;
}

// Completes the shared row for an outfit: an action without a price for crafting, and a second
// button in the same place for an outfit already owned.
CraftItem* BuildProductRow(engine::Object& parent) {
    CraftItem* item = BuildCraftRow(parent, "Product", false);
    engine::Object& row = item->GetObject();
    row.FindChild("Level")->SetActive(false);
    // The outfit's own description, on up to two lines.
    engine::Object* desc = row.FindChild("Description");
    auto* text = desc->GetComponent<engine::Label>();
    text->style.size = theme::kSmallSize;
    // Room for the two lines allowed below; the height and maxLines have to change together.
    text->size.y = kTwoLines;
    text->maxLines = 2;
    // In a product row this field is the description, while in a material row it is the level
    // line.
    item->labelLevel = text->GetRef<engine::Label>();
    engine::Object* craft = row.FindChild("Action");
    Localize(craft->FindChild("Label"), Text_Delivery_Craft);
    item->buttonCraft = RefOf<engine::Button>(craft);
    item->labelCraft = RefOf<engine::Label>(craft->FindChild("Label"));
    craft->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickCraft(); });
    engine::Object* owned = RowButton(&row, "Owned", kit::ButtonKind::Secondary, Text_UI_Acquired);
    owned->SetActive(false);
    item->buttonComplete = RefOf<engine::Button>(owned);
    owned->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickComplete(); });
    return item;
}

// Up to three buttons share the action's place here: level-up, rank-up and done. Only level-up
// starts visible.
CraftItem* BuildMaterialRow(engine::Object& parent) {
    CraftItem* item = BuildCraftRow(parent, "Material", true);
    engine::Object& row = item->GetObject();
    item->labelLevel = LevelLine(&row);
    engine::Object* level = row.FindChild("Action");
    Localize(level->FindChild("Caption"), Text_UI_Levelup);
    item->buttonLevelUp = RefOf<engine::Button>(level);
    item->labelLevelUp = RefOf<engine::Label>(level->FindChild("Caption"));
    item->iconCost = RefOf<engine::UISprite>(level->Find("Price/Icon"));
    item->labelCost = RefOf<engine::Label>(level->Find("Price/Amount"));
    level->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickLevelUp(); });
    engine::Object* rank = RowButton(&row, "RankUp", kit::ButtonKind::Primary, Text_UI_Promote);
    rank->SetActive(false);
    // The rank-up takes the field and the handler that the product row uses for crafting, so
    // OnClickCraft serves both kinds of row.
    item->buttonCraft = RefOf<engine::Button>(rank);
    rank->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickCraft(); });
    engine::Object* done = RowButton(&row, "Done", kit::ButtonKind::Secondary, Text_UI_Complete);
    done->SetActive(false);
    item->buttonComplete = RefOf<engine::Button>(done);
    done->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickComplete(); });
    return item;
}

/// One page: its hint line and its list, whose rows start at the list's top.
engine::Object* BuildPage(engine::Object* root, TabDelivery& tab, const char* name, int hint,
                          engine::Ref<engine::ScrollView>& scroll, engine::Ref<engine::Object>& grid, float pitch) {
    engine::Object* group = engine::Object::Create(name, root);
    engine::Object* label = kit::MakeLabel(group, "Hint", "", theme::Note(), theme::kNote, kHintSize);
    label->localPosition.y = kHintY;
    Localize(label, hint);
    // One depth above the tab's own panel, so the list is drawn over the back.
    engine::Object* list = kit::MakeScrollList(group, "Scroll", kListSize, kTabDepth + 1);
    list->localPosition.y = kListY;
    // The list has a panel of its own, which the tab must know of besides its main one.
    tab.panelList.push_back(RefOf<engine::Panel>(list));
    scroll = RefOf<engine::ScrollView>(list);
    engine::Object* rows = engine::Object::Create("Rows", list);
    // Row 0 is placed at this object's origin and rows are positioned by their centres, so the
    // origin lies half a pitch below the list's top. With a list 872 high and a pitch of 120 that
    // is 436 - 60 = 376.
    rows->localPosition.y = kListSize.y * 0.5f - pitch * 0.5f;
    grid = rows->GetRef();
    return group;
}

engine::Object* BuildPageTab(engine::Object* root, TabDelivery& tab, std::string_view name, std::string_view icon,
                             int text, float x) {
    engine::Object* button = kit::MakePageTab(root, name, icon, "", kPageTabSize, kPageGroup);
    button->localPosition = {x, kPageTabY, 0};
    Localize(button->FindChild("Label"), text);
    // OnClickTab tells the pages apart by the button's name, so the name passed in has to be one
    // of the two constants in TabDelivery.
    button->GetComponent<engine::Button>()->onClick.Add(tab, [&tab, button] { tab.OnClickTab(*button); });
    return button;
}

}  // namespace

engine::Object* BuildTabDelivery(engine::Object* area) {
    engine::Object* root = engine::Object::Create("TabDelivery", area);
    // Switched off before any component is added, so the tab is put together while inactive.
    root->SetActive(false);
    root->localPosition.y = kTabAreaCentreY;
    auto* panel = root->AddComponent<engine::Panel>();
    panel->depth = kTabDepth;
    auto* tab = root->AddComponent<TabDelivery>();
    tab->panel = panel->GetRef<engine::Panel>();
    kit::MakePanel(root, "Back", {kScreenWidth, kTabAreaHeight});

    // Half the distance between the two centres: (300 + 12) / 2 = 156. Centres at -156 and 156
    // leave the inner edges at -6 and 6, which is the gap of 12.
    const float half = (kPageTabSize.x + kPageTabGap) * 0.5f;
    tab->tabDelivery = BuildPageTab(root, *tab, TabDelivery::kDeliveryTabName, engine::kit_sprites::kTabIcons[7],
                                    Text_UI_Delivery_Request, -half)
                           ->GetRef();
    tab->tabCraft =
        BuildPageTab(root, *tab, TabDelivery::kCraftTabName, "icon_costume_forester", Text_UI_Craft_Item, half)
            ->GetRef();

    // The same pitches go to BuildPage below: the tab uses them to space the rows, the page to
    // place the first one. If they differed, the first row would sit off the list's top.
    tab->deliveryPitch = kRowPitch;
    tab->craftPitch = kCraftPitch;
    tab->groupDelivery =
        BuildPage(root, *tab, "Orders", Text_UI_DeliveryMessage, tab->scrollDelivery, tab->gridDelivery, kRowPitch)
            ->GetRef();
    tab->groupCraft =
        BuildPage(root, *tab, "Crafting", Text_UI_CraftMessage, tab->scrollCraft, tab->gridCraft, kCraftPitch)
            ->GetRef();
    // Matches the page that Open selects, so the two groups never start out on top of each other.
    tab->groupCraft->SetActive(false);
    // These must be set before Open runs, because the tab builds no rows for a page whose template
    // is empty.
    tab->deliveryItem = BuildDeliveryRow;
    tab->craftItem = BuildProductRow;
    tab->materialItem = BuildMaterialRow;
    return root;
}
