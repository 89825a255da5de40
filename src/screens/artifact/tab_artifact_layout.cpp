/*
 * Assembles the artifact tab, its row template and the blessing popup, and binds their widgets to
 * the code that fills them. BuildTabArtifact makes the root and page buttons, then BuildPage adds
 * a header and a recycled list for each page; the lists name the row template that
 * RegisterArtifactTemplates registers and fill rows through TabArtifact::BindRow. Texts that
 * change are left empty here for UpdateDivine, UpdateAdvanced and Artifactitem::UpdateInfo to
 * write, while titles and captions are set once. The templates must therefore be registered before
 * a list needs a row.
 */
#include <string>

#include "foundation/data/global.h"
#include "foundation/popups/popup_layout.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "screens/screen_parts.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/recycled_list.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/shared_line.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/artifact/artifact_item.h"
#include "screens/artifact/popup_divine_bless_stat.h"
#include "screens/artifact/press_button.h"
#include "screens/artifact/tab_artifact.h"
#include "screens/skill/screen_bind.h"
#include "screens/skill/skill_texts.h"
#include "screens/skill/tab_layout_parts.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

// Given to both page buttons, which puts them in one toggle group.
constexpr int kPageGroup = 8220;
constexpr float kRowPulse = 1.12f;
constexpr float kRowPulseSeconds = 0.18f;
/// The panel over each page's list: the blessing, or the draw.
constexpr float kHeaderHeight = 132;
constexpr float kHeaderIcon = 104;
constexpr glm::vec2 kHeaderButton{168, 84};
constexpr float kBarHeight = 28;
constexpr glm::vec2 kStatPopup{560, 440};
constexpr float kStatTextWidth = 480;
constexpr float kStatTextHeight = 230;

// Starts from the kit's common list row and reshapes it. Parts are found by the kit's child names,
// so renaming one there breaks the lookups here.
engine::Object* BuildArtifactRow(engine::Object* parent) {
    engine::Object* row = kit::MakeListRow(parent, "ArtifactItem", tab_layout::kRowWidth);
    auto* item = row->AddComponent<Artifactitem>();
    item->SpriteIcon = screens::PartOf<engine::UISprite>(row, "IconFrame/Icon");
    item->SpriteIconLine = screens::PartOf<engine::UISprite>(row, "IconFrame");
    item->LabelName = screens::PartOf<engine::Label>(row, "Title");
    item->LabelLevel = screens::PartOf<engine::Label>(row, "Level");
    item->LabelDesc = screens::PartOf<engine::Label>(row, "Description");
    // The name takes the whole first line and the level moves to the foot, where a skill row has its next level.
    engine::Object::Destroy(row->GetComponent<engine::SharedLine>());
    // The note's place is measured first and the note then hidden: the title takes its width and
    // x, the level its whole box.
    engine::Object* note = row->FindChild("Note");
    auto* title = item->LabelName.Get();
    title->size.x = note->GetComponent<engine::Label>()->size.x;
    title->GetObject().localPosition.x = note->localPosition.x;
    auto* level = item->LabelLevel.Get();
    level->overflow = engine::Overflow::ShrinkContent;
    level->size = note->GetComponent<engine::Label>()->size;
    level->GetObject().localPosition = note->localPosition;
    engine::TextStyle style = level->style;
    style.hAlign = engine::HAlign::Left;
    level->style = style;
    note->SetActive(false);
    engine::Object* action = row->FindChild("Action");
    // Renamed only after the lookup, as the row no longer has a child called Action from here on.
    action->SetName("Reinforce");
    item->button = action->GetRef();
    item->LabelButtonDesc = screens::PartOf<engine::Label>(action, "Caption");
    item->LabelCost = screens::PartOf<engine::Label>(action, "Price/Amount");
    item->SpriteCostType = screens::PartOf<engine::UISprite>(action, "Price/Icon");
    auto* hold = action->AddComponent<PressButton>();
    // A tap finds no repeat recorded and runs the step once on release. A hold that repeated three
    // times has run the action three times already, and its release adds no fourth. The check also
    // works once the hold is disabled, as happens when levelling ends at a rank-up.
    hold->action = [item] { item->OnClickReinforce(); };
    action->GetComponent<engine::Button>()->onClick.Add(*item, [item, hold] {
        if (!hold->TakeRepeatedRelease()) item->OnClickReinforce();
    });
    // Off until ShowButton finds a level-up to repeat; buying and ranking up take a tap each.
    hold->SetEnabled(false);
    item->pressButton = hold->GetRef<PressButton>();
    // Set on the icon frame rather than the row, so the text and button keep still while the icon
    // pulses. It stays off until OnClickReinforce plays it after a successful step.
    auto* pulse = row->FindChild("IconFrame")->AddComponent<engine::TweenScale>();
    pulse->from = {kRowPulse, kRowPulse, 1};
    pulse->to = {1, 1, 1};
    pulse->duration = kRowPulseSeconds;
    pulse->ease = engine::Ease::EaseOutBack;
    pulse->SetEnabled(false);
    item->SpriteEffect = pulse->GetRef<engine::Tween>();
    return row;
}

/// A page's panel across the top of its list: an icon on the left, a button on the right, text between.
struct Header {
    engine::Object* root;
    engine::Object* icon;
    // Measured from the centre of root: the left edge of the text, its width, and the centre of
    // the button.
    float textLeft, textWidth, buttonX;
};

Header MakeHeader(engine::Object* group, std::string_view name, float top) {
    const float width = tab_layout::kRowWidth;
    engine::Object* root = kit::MakeWell(group, name, {width, kHeaderHeight});
    // top is the panel's upper edge while positions are centres, hence half of 132, 66 units,
    // down.
    root->localPosition.y = top - kHeaderHeight * 0.5f;
    engine::Object* icon = kit::MakeIconFrame(root, "Icon", engine::kit_sprites::kIconFrame, "", kHeaderIcon);
    icon->localPosition.x = -width * 0.5f + theme::kPadding + kHeaderIcon * 0.5f;
    const float buttonX = width * 0.5f - theme::kPadding - kHeaderButton.x * 0.5f;
    const float textLeft = -width * 0.5f + 2 * theme::kPadding + kHeaderIcon;
    // Between icon and button the text gets what is left: the row width less four paddings, the
    // 104 of the icon and the 168 of the button.
    const float textRight = buttonX - kHeaderButton.x * 0.5f - theme::kPadding;
    return {root, icon, textLeft, textRight - textLeft, buttonX};
}

engine::Label* HeaderText(const Header& h, std::string_view name, const engine::TextStyle& style, engine::Color color,
                          float y, float height) {
    engine::TextStyle left = style;
    left.hAlign = engine::HAlign::Left;
    engine::Object* o = kit::MakeLabel(h.root, name, "", left, color, {h.textWidth, height});
    // Labels are placed by their centre, so half the width is added to reach it from the left
    // edge.
    o->localPosition = {h.textLeft + h.textWidth * 0.5f, y, 0};
    return o->GetComponent<engine::Label>();
}

// Name, description and bar sit at 40, 2 and -40 around the panel's middle, inside its half height
// of 66. Their content comes from TabArtifact::UpdateDivine.
void BuildBlessing(TabArtifact* tab, engine::Object* group, float top) {
    Header h = MakeHeader(group, "Divine", top);
    tab->divineIcon = screens::PartOf<engine::UISprite>(h.icon, "Icon");
    tab->divineName = HeaderText(h, "Name", theme::Heading(), theme::kHeading, 40, 34)->GetRef<engine::Label>();
    engine::Label* desc = HeaderText(h, "Desc", theme::Note(), theme::kText, 2, 44);
    desc->maxLines = 2;
    tab->divineDesc = desc->GetRef<engine::Label>();
    engine::Object* bar = kit::MakeBar(h.root, "Exp", kit::BarColor::Yellow, {h.textWidth, kBarHeight}, "");
    bar->localPosition = {h.textLeft + h.textWidth * 0.5f, -40, 0};
    tab->divineExpSlider = bar->GetComponent<engine::ProgressBar>()->GetRef<engine::ProgressBar>();
    tab->divineExp = screens::PartOf<engine::Label>(bar, "Label");
    engine::Object* stats =
        kit::MakeButton(h.root, "Stats", kit::ButtonKind::Secondary, screen_bind::Text(Text_UI_Stat), kHeaderButton);
    stats->localPosition.x = h.buttonX;
    stats->GetComponent<engine::Button>()->onClick.Add(*tab, [tab] { tab->OnClickDivineStat(); });
}

void BuildDraw(TabArtifact* tab, engine::Object* group, float top) {
    Header h = MakeHeader(group, "Draw", top);
    // The currency sprite, title and message are read once at build, so the global settings and
    // texts have to be loaded by then.
    h.icon->FindChild("Icon")->GetComponent<engine::UISprite>()->SetSprite(
        ResourceManager::GetMoneySpriteName(Global::T_Rare_Artifact_Buy_Cost_Type));
    HeaderText(h, "Title", theme::Heading(), theme::kHeading, 40, 34)->SetText(screen_bind::Text(Text_UI_RareArtifact));
    engine::Label* desc = HeaderText(h, "Desc", theme::Note(), theme::kText, -2, 50);
    desc->maxLines = 2;
    desc->SetText(screen_bind::Text(Text_UI_RareArtifactMessage));
    engine::Label* progress = HeaderText(h, "Progress", theme::Note(), theme::kValue, -42, 28);
    tab->labelAdvancedProgress = progress->GetRef<engine::Label>();
    engine::Object* draw =
        kit::MakePriceButton(h.root, "BuyAdvanced", screen_bind::Text(Text_Artifact_Draw), "", "", kHeaderButton);
    draw->localPosition.x = h.buttonX;
    tab->buttonAdvanced = draw->GetRef();
    tab->labelAdvancedCost = screens::PartOf<engine::Label>(draw, "Price/Amount");
    tab->spriteAdvancedCost = screens::PartOf<engine::UISprite>(draw, "Price/Icon");
    draw->GetComponent<engine::Button>()->onClick.Add(*tab, [tab] { tab->OnClickBuyAdvancedArtifact(); });
}

/// One page: its group with the header and the list under it.
engine::RecycledList* BuildPage(TabArtifact* tab, engine::Object* root, std::string_view name, bool advanced) {
    engine::Object* group = engine::Object::Create(name, root);
    const float top = tab_layout::BelowPages();
    if (advanced)
        BuildDraw(tab, group, top);
    else
        BuildBlessing(tab, group, top);
    // The list begins one gap under the header and takes its row template from the tab, so
    // normalItem and advancedItem must be set before this runs.
    engine::RecycledList* list =
        tab_layout::MakeRowList(group, advanced ? "Advanced" : "Normal", top - kHeaderHeight - theme::kGap,
                                advanced ? tab->advancedItem : tab->normalItem);
    // The plain tab pointer needs the tab to outlive the list; the list hangs under the tab's own
    // root.
    list->bindRow = [tab](engine::Object& row, int index) { tab->BindRow(row, index); };
    (advanced ? tab->groupAdvanced : tab->groupNormal) = group->GetRef();
    (advanced ? tab->gridAdvanced : tab->gridNormal) = list->GetRef<engine::RecycledList>();
    (advanced ? tab->scrollAdvanced : tab->scrollNormal) =
        list->GetObject().GetComponent<engine::ScrollView>()->GetRef<engine::ScrollView>();
    return list;
}

engine::Object* BuildDivineBlessStat(engine::Object* parent) {
    engine::Object* root =
        kit::MakePopupFrame(parent, PopupDivineBlessStat::kName, screen_bind::Text(Text_UI_Divine), kStatPopup);
    auto* popup = root->AddComponent<PopupDivineBlessStat>();
    popup->panel = root->GetComponent<engine::Panel>()->GetRef<engine::Panel>();
    BindCloseButton(root);
    AddOpeningAnimation(root);
    engine::Object* body = root->FindChild("Body");
    engine::Object* well = kit::MakeWell(body, "Well", {kStatTextWidth + 2 * theme::kPadding, kStatTextHeight});
    // Puts the well's top edge right under the title ribbon: half the popup's height, 220, less
    // the ribbon, less half the well's height, 115.
    well->localPosition.y = kStatPopup.y * 0.5f - theme::kRibbonHeight - kStatTextHeight * 0.5f;
    engine::TextStyle style = theme::Body();
    style.hAlign = engine::HAlign::Left;
    style.vAlign = engine::VAlign::Top;
    engine::Object* text =
        kit::MakeLabel(well, "Stat", "", style, theme::kText, {kStatTextWidth, kStatTextHeight - 2 * theme::kPadding});
    auto* label = text->GetComponent<engine::Label>();
    label->maxLines = 0;
    popup->stat = label->GetRef<engine::Label>();
    engine::Object* ok =
        kit::MakeButton(body, "Confirm", kit::ButtonKind::Primary, screen_bind::Text(Text_UI_Confirm), {220, 80});
    // The centre lies 70 above the lower edge, so a button 80 high keeps 30 units free below it.
    ok->localPosition.y = -kStatPopup.y * 0.5f + 70;
    ok->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->Close(); });
    return root;
}

}  // namespace

TabArtifact* BuildTabArtifact(engine::Object* area) {
    engine::Object* root = tab_layout::MakeTabRoot(area, "TabArtifact");
    auto* tab = root->AddComponent<TabArtifact>();
    // Both pages use one template; the difference lies in the records and in the button, which
    // UpdateInfo hides when no step is open.
    tab->normalItem = tab->advancedItem = Artifactitem::kTemplate;
    // OnClickTab tells the pages apart by these object names, so they have to stay the constants.
    engine::Toggle* normal =
        tab_layout::MakePage(root, TabArtifact::kTabNormal, "tab_icon_artifact", Text_UI_Normal, 0, 2, kPageGroup);
    engine::Toggle* advanced =
        tab_layout::MakePage(root, TabArtifact::kTabAdvanced, "icon_divine", Text_UI_Rare, 1, 2, kPageGroup);
    tab->tabNormal = normal->GetRef<engine::Toggle>();
    tab->tabAdvanced = advanced->GetRef<engine::Toggle>();
    for (engine::Toggle* page : {normal, advanced})
        page->GetObject().GetComponent<engine::Button>()->onClick.Add(*tab, [tab, page] { tab->OnClickTab(page); });
    BuildPage(tab, root, "GroupNormal", false);
    // The list's parent is the page group, so this hides the whole advanced page, matching the
    // tab's starting type, Normal.
    BuildPage(tab, root, "GroupAdvanced", true)->GetObject().Parent()->SetActive(false);
    // One mark serves both pages: BindRow puts it on the mission's row and ParkMissionEffect takes
    // it back.
    tab->missionEffect = tab_layout::MakeMissionMark(root)->GetRef();
    return tab;
}

void RegisterArtifactTemplates() {
    engine::Templates::Register(Artifactitem::kTemplate, BuildArtifactRow);
    engine::Templates::Register(std::string(UIManager::popupPath) + "/" + PopupDivineBlessStat::kName,
                                BuildDivineBlessStat);
}
