/*
 * Builds the inventory popup's object tree in code and registers the builder under the popup's
 * path. BuildInven makes the frame and the PopupInven component first, because the tab and preview
 * helpers write refs and click handlers into that component. The rows hang from the top of the
 * contents at constant heights, each derived from the row above. The item panel's height is asked
 * for at build time, and the frame is sized from it.
 */
#include "screens/inventory/popup_inven_layout.h"

#include <array>

#include "foundation/popups/popup_layout.h"
#include "platform/core/templates.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/scroll_item.h"
#include "foundation/ui/ui_tab_group.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/character/character_item.h"
#include "screens/character/character_item_layout.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/info_item_layout.h"
#include "screens/inventory/inventory_layout.h"
#include "screens/inventory/popup_inven.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using inventory_layout::Text;

using inventory_layout::kContentWidth;
using inventory_layout::kPageTab;
constexpr float kPreview = 168;
// Leaves 12 units around the icon on each side: 168 + 24 = 192.
constexpr float kPreviewWell = kPreview + 24;
constexpr glm::vec2 kSideButton{150, 64};
constexpr float kListHeight = 132;
constexpr float kSpacing = 12;
/// From the top of the body down: tabs, preview, list, then the item panel.
constexpr float kTabsY = -kPageTab.y * 0.5f;
// Each y is a centre, counted down from 0 at the top. With tabs of height T the preview sits at -T
// - 108, the list at -T - 282, and the item panel starts at -T - 348 less the theme's gap, so
// changing one height moves everything below it.
constexpr float kPreviewY = kTabsY - kPageTab.y * 0.5f - kSpacing - kPreviewWell * 0.5f;
constexpr float kListY = kPreviewY - kPreviewWell * 0.5f - kSpacing - kListHeight * 0.5f;
constexpr float kInfoTop = kListY - kListHeight * 0.5f - engine::theme::kGap;

struct PageTab {
    const char* name;  // PopupInven::OnClickTab reads these
    int textId;
    // The popup member that receives this tab's group; null when the popup keeps no ref, as for
    // Rune, which still gets its click handler.
    engine::Ref<UITabGroup> PopupInven::*field;
};

// Array order is the order on screen from left to right, and the array's size sets the spacing.
constexpr std::array<PageTab, 6> kTabs = {{
    {"Weapon", Text_UI_Weapon, &PopupInven::tabWeapon},
    {"Shield", Text_UI_Armor, &PopupInven::tabShield},
    {"Ring", Text_UI_Ring, &PopupInven::tabRing},
    {"Aura", Text_UI_Aura, &PopupInven::tabAura},
    {"Costume", Text_UI_Costume, &PopupInven::tabCostume},
    {"Rune", Text_UI_Rune, nullptr},
}};

void BuildTabs(PopupInven& popup, engine::Object* body) {
    const float step = kContentWidth / float(kTabs.size());
    for (size_t i = 0; i < kTabs.size(); ++i) {
        engine::Object* tab =
            kit::MakePageTab(body, kTabs[i].name, "", Text(kTabs[i].textId), kPageTab, inventory_layout::kPageTabGroup);
        // Centres each tab in its share of the width: with six tabs the first lies at -5/12 of the
        // width and the last at +5/12.
        tab->localPosition = {-kContentWidth * 0.5f + step * (float(i) + 0.5f), kTabsY, 0};
        auto* group = tab->AddComponent<UITabGroup>();
        group->label = tab->FindChild("Label")->GetComponent<engine::Label>()->GetRef<engine::Label>();
        group->activeColor = theme::kText;
        group->disableColor = theme::kNote;
        if (kTabs[i].field) popup.*(kTabs[i].field) = group->GetRef<UITabGroup>();
        tab->GetComponent<engine::Button>()->onClick.Add(popup, [&popup, tab] { popup.OnClickTab(*tab); });
    }
}

void BuildPreview(PopupInven& popup, engine::Object* body) {
    engine::Object* well = kit::MakeWell(body, "Preview", {kContentWidth, kPreviewWell});
    well->localPosition.y = kPreviewY;
    engine::Object* icon = inventory_layout::MakeItemCell(well, kPreview);
    icon->SetName("Selected");
    // The preview reuses the list's cell builder, so touch is turned off here to keep it a plain
    // picture.
    icon->GetComponent<engine::UISprite>()->touchable = false;
    popup.selectItem = icon->GetComponent<ScrollItem>()->GetRef<ScrollItem>();
    CharacterItem* hero = BuildCharacterPreview(well, "Hero", {kPreview + 40, kPreview + 16});
    // Starts hidden because it shares the well with the icon.
    hero->GetObject().SetActive(false);
    popup.selectCharacter = hero->GetRef<CharacterItem>();

    // Distance of a side button's centre from the middle, used as -x and +x so that both keep the
    // same padding to the edge.
    const float x = kContentWidth * 0.5f - theme::kPadding - kSideButton.x * 0.5f;
    engine::Object* grades =
        kit::MakeButton(well, "Grades", kit::ButtonKind::Secondary, Text(Text_UI_Grade), kSideButton);
    grades->localPosition = {-x, 0, 0};
    grades->GetComponent<engine::Button>()->onClick.Add(popup, [&popup] { popup.OnClickItemGrade(); });
    engine::Object* licence =
        kit::MakeButton(well, "Licence", kit::ButtonKind::Secondary, Text(Text_UI_License), kSideButton);
    licence->localPosition = {x, 0, 0};
    licence->GetComponent<engine::Button>()->onClick.Add(popup, [&popup] { popup.OnClickLisence(); });
}

engine::Object* BuildInven(engine::Object* parent) {
    // The same parts must go to InfoItemHeight and BuildInfoItem, or the frame and the panel's
    // place would not match what is built.
    InfoItemParts parts;
    const float contentHeight = -kInfoTop + InfoItemHeight(parts);
    // Adds a margin of 16 left and right and 20 above and below, plus the ribbon.
    const glm::vec2 size{kContentWidth + 2 * 16, contentHeight + theme::kRibbonHeight + 2 * 20};
    engine::Object* root = kit::MakePopupFrame(parent, PopupInven::kName, Text(Text_UI_Equipment), size);
    auto* popup = root->AddComponent<PopupInven>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    BindCloseButton(root);
    AddOpeningAnimation(root);
    // The contents hang from the top of the body, under the ribbon.
    engine::Object* frameBody = root->FindChild("Body");
    engine::Object* body = engine::Object::Create("Contents", frameBody);
    // Raises the origin by half the height, so y = 0 is the top edge and the row constants above
    // can be used unchanged.
    body->localPosition.y = contentHeight * 0.5f;
    body->AddComponent<engine::Widget>()->depth = frameBody->GetComponent<engine::Widget>()->depth;

    BuildTabs(*popup, body);
    BuildPreview(*popup, body);

    engine::Object* list = inventory_layout::MakeItemStrip(body, {kContentWidth, kListHeight}, inventory_layout::kCell,
                                                           popup->panel->depth + 1);
    list->localPosition.y = kListY;
    // The list has a panel of its own, one depth above the popup's, so it is listed with the popup
    // beside the main panel.
    popup->panelList.push_back(list->GetComponent<engine::Panel>()->GetRef<engine::Panel>());
    popup->scrollView = list->GetComponent<engine::ScrollView>()->GetRef<engine::ScrollView>();
    popup->grid = list->FindChild("Cells")->GetComponent<engine::Grid>()->GetRef<engine::Grid>();
    // The function is stored in the popup it points to; the click handler passes the cell's
    // ScrollItem on, so the popup knows which cell was chosen.
    popup->makeCell = [popup](engine::Object* cells) {
        engine::Object* cell = inventory_layout::MakeItemCell(cells);
        auto* item = cell->GetComponent<ScrollItem>();
        cell->GetComponent<engine::Button>()->onClick.Add(*item, [popup, item] { popup->OnClickSelectScroll(*item); });
        return cell;
    };

    InfoItem* info = BuildInfoItem(body, kContentWidth, parts, popup);
    // kInfoTop is the panel's upper edge while positions are centres, hence the half height.
    info->GetObject().localPosition.y = kInfoTop - InfoItemHeight(parts) * 0.5f;
    popup->infoItem = info->GetRef<InfoItem>();
    return root;
}

}  // namespace

void RegisterInvenTemplate() {
    engine::Templates::Register(std::string("Prefabs/Popups/") + PopupInven::kName, BuildInven);
}
