/*
 * Builds the skill tab and the template of its rows, and wires both to their components. The tab's
 * list creates rows from the registered template and hands each one to TabSkill::BindRow, which
 * fills it through SkillItem. Clicks travel the other way: a page button calls OnClickTab, a row's
 * price button calls OnClickReinforce. The row template has to be registered before the list makes
 * its first row.
 */
#include <string>

#include "economy/skills/skill_enums.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "screens/screen_parts.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/recycled_list.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/skill/skill_item.h"
#include "screens/skill/tab_layout_parts.h"
#include "screens/skill/tab_skill.h"

namespace {

namespace kit = engine::kit;

constexpr int kPageGroup = 8210;
constexpr float kUpgradePulse = 1.12f;
constexpr float kUpgradePulseSeconds = 0.18f;
// A skill's effect can be a sentence, in some languages a long one: the title line moves up and the effect and its
// next level each get two lines, so a long text wraps before it shrinks.
constexpr float kTitleY = 38;
// Centred on their y, the effect covers 23 down to -19 and the next level -20 down to -56, so the
// two blocks stay one unit apart.
constexpr float kDescriptionY = 2, kDescriptionHeight = 42;
constexpr float kNextY = -38, kNextHeight = 36;

// Moves a label and limits it to two lines within the given height; a null label is ignored.
void Place(engine::Label* label, float y, float height) {
    if (!label) return;
    label->GetObject().localPosition.y = y;
    label->SetHeight(height);
    label->maxLines = 2;
}

/// A skill row: the kit's list row with a level-up price button, bound to a SkillItem.
engine::Object* BuildSkillRow(engine::Object* parent) {
    engine::Object* row = kit::MakeListRow(parent, "SkillItem", tab_layout::kRowWidth);
    auto* item = row->AddComponent<SkillItem>();
    item->Icon = screens::PartOf<engine::UISprite>(row, "IconFrame/Icon");
    item->name = screens::PartOf<engine::Label>(row, "Title");
    item->level = screens::PartOf<engine::Label>(row, "Level");
    item->desc = screens::PartOf<engine::Label>(row, "Description");
    item->nextDesc = screens::PartOf<engine::Label>(row, "Note");
    if (auto* next = item->nextDesc.TryGet()) next->color = engine::theme::kGain;
    // Both share one line, so they move together. Unlike the parts above, they must exist in the
    // kit's row: the result is used unchecked.
    for (const char* part : {"Title", "Level"})
        row->FindChild(part)->localPosition.y = kTitleY;
    Place(item->desc.TryGet(), kDescriptionY, kDescriptionHeight);
    Place(item->nextDesc.TryGet(), kNextY, kNextHeight);
    engine::Object* action = row->FindChild("Action");
    // After this the row has no child called "Action", so the lookups below start from the pointer
    // already held.
    action->SetName("Reinforce");
    item->buttonReinforce = action->GetRef();
    item->cost = screens::PartOf<engine::Label>(action, "Price/Amount");
    item->costType = screens::PartOf<engine::UISprite>(action, "Price/Icon");
    if (auto* caption = action->Find("Caption")) caption->AddComponent<LocalizedText>()->textKey = Text_UI_Levelup;
    auto* button = action->GetComponent<engine::Button>();
    button->onClick.Add(*item, [item] { item->OnClickReinforce(); });
    engine::Object* icon = row->FindChild("IconFrame");
    auto* pulse = icon->AddComponent<engine::TweenScale>();
    // Starts enlarged and settles at the natural size, so the icon rests at scale 1 once the pulse
    // ends.
    pulse->from = {kUpgradePulse, kUpgradePulse, 1};
    pulse->to = {1, 1, 1};
    pulse->duration = kUpgradePulseSeconds;
    pulse->ease = engine::Ease::EaseOutBack;
    // Off at first, so a row scrolling into view does not pulse; OnClickReinforce rewinds and
    // plays it.
    pulse->SetEnabled(false);
    item->reinforceEffect = pulse->GetRef<engine::Tween>();
    return row;
}

}  // namespace

void RegisterSkillRowTemplate() {
    engine::Templates::Register(SkillItem::kTemplate, BuildSkillRow);
}

TabSkill* BuildTabSkill(engine::Object* area) {
    engine::Object* root = tab_layout::MakeTabRoot(area, "TabSkill");
    auto* tab = root->AddComponent<TabSkill>();
    struct Page {
        std::string_view name, icon;
        int textId;
        // A pointer to member lets the loop below store each toggle in its own field of the tab.
        engine::Ref<engine::Toggle> TabSkill::*field;
    };
    // Array order is the order of the buttons from left to right. The names matter beyond display:
    // OnClickTab finds the page by the button object's name, so they must stay the TabSkill
    // constants.
    const Page pages[] = {
        {TabSkill::kTabCharacter, "face_hero_squire", Text_UI_Character, &TabSkill::tabCharacter},
        {TabSkill::kTabReinforce, "tab_icon_forge", Text_UI_Smith, &TabSkill::tabReinforce},
        {TabSkill::kTabSpirit, "face_spirit_wisp", Text_UI_Spirit, &TabSkill::tabSpirit},
    };
    for (int i = 0; i < 3; ++i) {
        engine::Toggle* page =
            tab_layout::MakePage(root, pages[i].name, pages[i].icon, pages[i].textId, i, 3, kPageGroup);
        tab->*pages[i].field = page->GetRef<engine::Toggle>();
        // Listens to the button's click, not to the toggle's state, so the Set(true) calls inside
        // TabSkill do not come back through this handler.
        page->GetObject().GetComponent<engine::Button>()->onClick.Add(*tab, [tab, page] { tab->OnClickTab(page); });
    }
    engine::RecycledList* list =
        tab_layout::MakeRowList(root, "Skills", tab_layout::BelowPages(), SkillItem::kTemplate);
    // Must be in place before the list gets a count. That happens in CreateItemList, when the
    // first page is chosen, so the tab is built without rows.
    list->bindRow = [tab](engine::Object& row, int index) { tab->BindRow(row, index); };
    tab->grid = list->GetRef<engine::RecycledList>();
    tab->scrollView = list->GetObject().GetComponent<engine::ScrollView>()->GetRef<engine::ScrollView>();
    tab->missionEffect = tab_layout::MakeMissionMark(root)->GetRef();
    return tab;
}
