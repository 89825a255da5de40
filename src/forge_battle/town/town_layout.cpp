/*
 * Assembles the town's object tree: a root pinned to the bottom edge, an area filled by the tabs,
 * and a bar with one button for each. BuildTown creates the manager first, because the tab builder
 * and the bar builder both store references in it. The two sets are then paired purely by index,
 * so kButtons and TownManager::TabsInOrder must keep the same order. A click runs a TownManager
 * handler, which brings the matching tab forward.
 */
#include "forge_battle/town/town_layout.h"

#include <array>

#include "forge_battle/town/town_manager.h"
#include "forge_battle/town/town_tabs.h"
#include "forge_battle/town/town_texts.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/scaler.h"
#include "foundation/ui/tab.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

namespace kit = engine::kit;
using namespace town_layout;

// 640 / 8 = 80 units from one button's centre to the next.
constexpr float kButtonStep = kScreenWidth / TownManager::kTabCount;

struct TabButton {
    const char* name;  // the scripted player addresses the buttons by these
    int textId;
    void (TownManager::*onClick)();
    TutorialOrderType tutorial = TutorialOrderType::None;  ///< the tutorial steps that point at the button
};

/// Left to right, in the order the tabs open.
constexpr std::array<TabButton, TownManager::kTabCount> kButtons = {{
    {"Forge", Text_Town_Forge, &TownManager::OnClickTabEquip},
    {"Skill", Text_UI_Skill, &TownManager::OnClickTabSkill},
    {"Artifact", Text_UI_Artifact, &TownManager::OnClickTabArtifact},
    {"Character", Text_UI_Character, &TownManager::OnClickTabCharacter, TutorialOrderType::TabCharacter},
    {"Dungeon", Text_UI_Dungeon, &TownManager::OnClickTabDungeon, TutorialOrderType::TabDungeon},
    {"Shop", Text_UI_Shop, &TownManager::OnClickTabShop},
    {"Achieve", Text_UI_Mission, &TownManager::OnClickTabAchieve, TutorialOrderType::TabAchieve},
    {"Delivery", Text_UI_Delivery_Request, &TownManager::OnClickTabDelivery},
}};

// Fills manager.tabButtons as it goes, so it must run before BindButtons and only once per
// manager.
engine::Object* BuildTabBar(engine::Object* town, TownManager& manager) {
    engine::Object* barObject = engine::Object::Create("TabBar", town);
    // The centre lies half a bar above the bottom edge: -569 + 46 = -523.
    barObject->localPosition = {0, -kScreenHalfHeight + kTabBarHeight * 0.5f, 0};
    auto* panel = barObject->AddComponent<engine::Panel>();
    panel->depth = kTabBarDepth;
    engine::Object* back =
        kit::MakeSprite(barObject, "Back", engine::kit_sprites::kTabBar, {kScreenWidth, kTabBarHeight + 8});
    // The bar's wood runs to both edges on screens wider than the layout.
    auto* backSprite = back->GetComponent<engine::UISprite>();
    backSprite->left = {true, 0, 0};
    backSprite->right = {true, 1, 0};
    for (int i = 0; i < TownManager::kTabCount; ++i) {
        engine::Object* button =
            kit::MakeTabButton(barObject, kButtons[size_t(i)].name, engine::kit_sprites::kTabIcons[size_t(i)], "",
                               {kButtonStep - 2, kTabBarHeight - 4}, TownManager::kTabToggleGroup);
        // The factor 3.5 is half of the seven gaps between eight buttons, which centres the row: x
        // runs from -280 to 280. It has to change along with kTabCount.
        button->localPosition = {-kButtonStep * 3.5f + kButtonStep * float(i), -2, 0};
        button->FindChild("Label")->AddComponent<LocalizedText>()->textKey = UITextKey(kButtons[size_t(i)].textId);
        auto handler = kButtons[size_t(i)].onClick;
        // The lambda keeps a reference to the manager, so the manager has to live as long as a
        // click can arrive.
        button->GetComponent<engine::Button>()->onClick.Add(manager, [&manager, handler] { (manager.*handler)(); });
        manager.tabButtons.push_back(button->GetComponent<engine::Toggle>()->GetRef<engine::Toggle>());
        if (kButtons[size_t(i)].tutorial != TutorialOrderType::None)
            MarkTutorialTarget(*button, kButtons[size_t(i)].tutorial);
    }
    return barObject;
}

/// Gives each built tab its button, so that showing and hiding the tab selects it on the bar.
void BindButtons(TownManager& manager) {
    std::vector<Tab*> tabs = manager.TabsInOrder();
    // A tab that was not built leaves its button unbound but does not shift the pairs after it.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->toggle = manager.tabButtons[i];
}

}  // namespace

TownManager* BuildTown(engine::Object* uiRoot) {
    engine::Object* town = engine::Object::Create("Town", uiRoot);
    Scaler::Attach(town, Scaler::Pin::Bottom);
    auto* manager = town->AddComponent<TownManager>();
    engine::Object* area = engine::Object::Create("Tabs", town);
    BuildTownTabs(*manager, area);
    engine::Object* bar = BuildTabBar(town, *manager);
    BindButtons(*manager);
    // LoadScene switches these two together, which shows or hides the bar and the tabs' common
    // parent.
    manager->townObjects.push_back(area->GetRef());
    manager->townObjects.push_back(bar->GetRef());
    return manager;
}
