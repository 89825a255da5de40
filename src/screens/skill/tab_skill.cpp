#include "screens/skill/tab_skill.h"

#include <string>

#include "economy/achieve/achieve.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "platform/core/object.h"
#include "platform/ui/recycled_list.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "screens/skill/mission_mark.h"
#include "screens/skill/skill_item.h"

namespace {

/// The page a button of the tab stands for; 0 for a name that is none of the three.
MainSkillType PageOf(std::string_view buttonName) {
    if (buttonName == TabSkill::kTabCharacter) return MainSkillType::Character;
    if (buttonName == TabSkill::kTabReinforce) return MainSkillType::Reinforce;
    if (buttonName == TabSkill::kTabSpirit) return MainSkillType::Spirit;
    return MainSkillType(0);
}

}  // namespace

void TabSkill::Open() {
    ChangeTab(MainSkillType::Character);
}

void TabSkill::Refresh() {
    // The rows show whether each price can be paid, which any purchase elsewhere may change; a hidden tab redraws
    // when it is next shown.
    if (!GetObject().ActiveInHierarchy()) {
        stale_ = true;
        return;
    }
    if (auto* list = grid.TryGet()) list->Refresh();
}

void TabSkill::OnEnable() {
    Tab::OnEnable();
    if (tabType == MainSkillType(0)) return;  // not opened yet
    UpdateMission();
    if (stale_) {
        stale_ = false;
        if (auto* list = grid.TryGet()) list->Refresh();
    }
}

void TabSkill::ChangeTab(MainSkillType type) {
    if (type == tabType) {
        UpdateMission();
        return;
    }
    tabType = type;
    CreateItemList();
}

void TabSkill::OnClickTab(engine::Toggle* tab) {
    if (!tab) return;
    tab->Set(true);
    MainSkillType page = PageOf(tab->GetObject().Name());
    if (page != MainSkillType(0)) ChangeTab(page);
}

void TabSkill::ResetPosition() {
    if (auto* view = scrollView.TryGet()) view->ResetPosition();
}

void TabSkill::CreateItemList() {
    ParkMissionEffect();
    engine::Ref<engine::Toggle> button = tabType == MainSkillType::Reinforce ? tabReinforce
                                         : tabType == MainSkillType::Spirit  ? tabSpirit
                                                                             : tabCharacter;
    if (auto* t = button.TryGet()) t->Set(true);
    rows.clear();
    for (const MainSkill& main : DataManager::skill.mainSkills)
        if (main.type == tabType && DataManager::skill.isExist(main.skill_id))
            rows.push_back(&DataManager::skill.Get(main.skill_id));
    if (auto* list = grid.TryGet()) list->SetCount(int(rows.size()));
    ResetPosition();
    UpdateMission();
}

void TabSkill::BindRow(engine::Object& row, int index) {
    auto* item = row.GetComponent<SkillItem>();
    if (!item || index < 0 || index >= int(rows.size())) return;
    // Scripts and the tutorial find a row by its place on the page.
    row.SetName("SkillItem" + std::to_string(index));
    item->Init(rows[size_t(index)]);
    const int32_t target = MissionSkill();
    mission_mark::Follow(missionEffect.TryGet(), GetObject(), row, target != 0 && rows[size_t(index)]->id == target);
}

int32_t TabSkill::MissionSkill() const {
    for (const AchieveData& a : DataManager::achieve.achieveList.list)
        if (a.isActive && !a.isDone && a.type == AchieveType::Mission && a.targetSkillId != 0) return a.targetSkillId;
    return 0;
}

void TabSkill::ParkMissionEffect() {
    mission_mark::Park(missionEffect.TryGet(), GetObject());
}

void TabSkill::UpdateMission() {
    ParkMissionEffect();
    auto* list = grid.TryGet();
    engine::Object* mark = missionEffect.TryGet();
    const int32_t target = MissionSkill();
    if (!list || !mark || target == 0) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->id != target) continue;
        // A row out of view takes the mark when it is bound on scrolling in.
        if (engine::Object* row = list->RowFor(int(i))) BindRow(*row, int(i));
        return;
    }
}
