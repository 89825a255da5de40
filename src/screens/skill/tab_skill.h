#pragma once
// The skill tab: one page each for the main skills of the hero, the smith and the spirit, a row per skill. Only the
// rows in view have widgets. A mark points at the skill the current mission asks to upgrade.

#include <string_view>
#include <vector>

#include "economy/skills/skill_enums.h"
#include "foundation/ui/tab.h"

namespace engine {
class Object;
class RecycledList;
class ScrollView;
class Toggle;
}  // namespace engine
class SkillData;

class TabSkill : public Tab {
public:
    /// The page buttons' object names; the achievement shortcuts and the inventory choose a page by them.
    static constexpr std::string_view kTabCharacter = "Tab_캐릭터";
    static constexpr std::string_view kTabReinforce = "Tab_대장장이";
    static constexpr std::string_view kTabSpirit = "Tab_정령";

    engine::Ref<engine::ScrollView> scrollView;
    /// Lays the rows out and makes widgets only for those in view.
    engine::Ref<engine::RecycledList> grid;
    engine::Ref<engine::Toggle> tabCharacter, tabReinforce, tabSpirit;
    engine::Ref<engine::Object> missionEffect;
    /// The page shown; 0 before the first.
    MainSkillType tabType = MainSkillType(0);
    /// The skills of the page shown, in table order.
    std::vector<SkillData*> rows;

    void Open() override;
    void Refresh() override;
    void ChangeTab(MainSkillType type);
    /// Selects a page button and shows its page (by the button's name).
    void OnClickTab(engine::Toggle* tab);
    void ResetPosition();
    void UpdateMission();
    void CreateItemList();
    /// Binds one row widget to the skill at `index` of the page (the list calls it as rows come into view).
    void BindRow(engine::Object& row, int index);

protected:
    void OnEnable() override;

private:
    /// The skill the current mission asks to upgrade; 0 for none.
    int32_t MissionSkill() const;
    /// Puts the mission mark back under the tab, hidden.
    void ParkMissionEffect();
    bool stale_ = false;
};

/// Builds the skill tab under the town's tab area, switched off.
TabSkill* BuildTabSkill(engine::Object* area);
/// Registers the skill row template.
void RegisterSkillRowTemplate();
