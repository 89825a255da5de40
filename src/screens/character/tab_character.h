#pragma once
// The character tab of the town: three pages (hero, blacksmith, spirit) picked by a row of page tabs. It only shows
// and routes: equipping happens in the inventory, evolving in the evolution popup.

#include "economy/skills/skill_enums.h"
#include "foundation/ui/tab.h"
#include "platform/core/routine.h"

namespace engine {
class Object;
class Toggle;
}  // namespace engine
class TabCharacter_Character;
class TabCharacter_Item;
class TabCharacter_Reinforce;
class TabCharacter_Spirit;

class TabCharacter : public Tab {
public:
    static constexpr const char* kTabHero = "Tab_캐릭터";
    static constexpr const char* kTabSmith = "Tab_대장장이";
    static constexpr const char* kTabSpirit = "Tab_정령";

    engine::Ref<TabCharacter_Character> character;
    engine::Ref<TabCharacter_Reinforce> reinforce;
    engine::Ref<TabCharacter_Spirit> spirit;
    engine::Ref<engine::Toggle> tabCharacter, tabReinforce, tabSpirit;
    /// The page shown; None until the tab first opens.
    MainSkillType tabType = MainSkillType(0);

    void Open() override;
    void Refresh() override;
    void ChangeTab(MainSkillType type);
    void InfoUpdate();
    void OnClickTab(engine::Object& tab);
    /// Opens the inventory for the slot's kind; an empty slot does nothing.
    void OnClickItem(TabCharacter_Item& slot);
    static engine::Routine WaitInfoUpdate(engine::Ref<TabCharacter> self);
};
