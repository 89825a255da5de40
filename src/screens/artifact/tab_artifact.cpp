/*
 * Fills the two artifact pages and keeps them in step with the player's records. SetTab picks the
 * page, CreateItemList turns its artifact rows into the records in list, and the recycled grid
 * calls BindRow for the widgets it needs. Steps taken in a row come back through onShown and draws
 * through OnClickBuyAdvancedArtifact, both replacing entries of list so that a later bind shows
 * the new state. A Refresh on a hidden tab is put off until OnEnable.
 */
#include "screens/artifact/tab_artifact.h"

#include <algorithm>
#include <string>

#include "economy/achieve/achieve.h"
#include "economy/inventory/inven.h"
#include "economy/items/item_data.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/numbers.h"
#include "platform/core/object.h"
#include "platform/ui/kit.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/recycled_list.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "screens/artifact/artifact_item.h"
#include "screens/skill/mission_mark.h"
#include "screens/skill/screen_bind.h"

using namespace screen_bind;

namespace {

constexpr float kPercent = 100;
constexpr const char* kBlessingFull = "MAX";

}  // namespace

// Say A and B are owned, A has isRankUp set with B as its rankup_item_id, and B is not ranked up:
// the row for A shows B. If B were not owned, the row would stay on A.
ItemPtr TabArtifact::ShownRecord(const ArtifactData& row) {
    ItemList& owned = DataManager::inven.artifactList;
    ItemPtr record = owned.Find(row.item_id);
    if (!record) return DataManager::item.MakeFresh(row.item_id);
    // Follow the rank-ups to the last owned record; a chain that loops back stops where it started.
    for (ItemPtr at = record; at && at->isRankUp;) {
        ItemPtr next = owned.Find(at->rankup_item_id);
        if (!next || next == record) break;
        record = next;
        at = next;
    }
    return record;
}

void TabArtifact::Open() {
    SetTab(TabType::Normal);
}

void TabArtifact::Refresh() {
    if (!GetObject().ActiveInHierarchy()) {
        stale_ = true;
        return;
    }
    if (tabType == TabType::Normal)
        UpdateDivine();
    else
        UpdateAdvanced();
    if (auto* grid = Grid()) grid->Refresh();
}

void TabArtifact::OnEnable() {
    Tab::OnEnable();
    // The mark is redone at each showing, as the mission may have changed meanwhile; before the
    // first SetTab there are no rows to mark.
    if (!built_) return;  // not opened yet
    UpdateMission();
    if (stale_) {
        stale_ = false;
        Refresh();
    }
}

void TabArtifact::OnClickTab(engine::Toggle* tab) {
    if (!tab) return;
    tab->Set(true);
    const std::string& name = tab->GetObject().Name();
    // The page is told from the object's name, so the buttons must be created under these two
    // constants.
    if (name == kTabNormal) SetTab(TabType::Normal);
    if (name == kTabAdvanced) SetTab(TabType::Advanced);
}

void TabArtifact::SetTab(TabType type) {
    // Set first, because Grid and CreateItemList read tabType to find the page they work on.
    tabType = type;
    const bool advanced = type == TabType::Advanced;
    Show(groupNormal, !advanced);
    Show(groupAdvanced, advanced);
    if (auto* t = (advanced ? tabAdvanced : tabNormal).TryGet()) t->Set(true);
    if (advanced) {
        CreateItemList(DataManager::artifact.listAdvanced);
        UpdateAdvanced();
    } else {
        CreateItemList(DataManager::artifact.listNormal);
        UpdateDivine();
    }
}

engine::RecycledList* TabArtifact::Grid() const {
    return (tabType == TabType::Advanced ? gridAdvanced : gridNormal).TryGet();
}

void TabArtifact::CreateItemList(const std::vector<ArtifactData>& rows) {
    built_ = true;
    // The mark may sit on a row about to be rebound, so it is parked first. The list is then
    // filled before SetCount, because binding a row reads it.
    ParkMissionEffect();
    list.clear();
    // An artifact without a record is left out, so an index in list may differ from the one in
    // rows.
    for (const ArtifactData& row : rows)
        if (ItemPtr record = ShownRecord(row)) list.push_back(record);
    if (auto* grid = Grid()) grid->SetCount(int(list.size()));
    if (auto* view = (tabType == TabType::Advanced ? scrollAdvanced : scrollNormal).TryGet()) view->ResetPosition();
    UpdateMission();
}

void TabArtifact::BindRow(engine::Object& row, int index) {
    auto* item = row.GetComponent<Artifactitem>();
    if (!item || index < 0 || index >= int(list.size())) return;
    // Widgets are reused for other lines, so the callback is set anew with its index at each bind.
    // It checks that index again when called, since list may have shrunk by then.
    item->onShown = [this, index](const ItemPtr& shown) {
        if (index < int(list.size())) list[size_t(index)] = shown;
    };
    row.SetName("ArtifactItem" + std::to_string(index));
    item->Init(list[size_t(index)]);
    const int32_t target = MissionArtifact();
    mission_mark::Follow(missionEffect.TryGet(), GetObject(), row, target != 0 && list[size_t(index)]->id == target);
}

void TabArtifact::UpdateDivine() {
    const Artifact& artifact = DataManager::artifact;
    SetText(divineName, engine::FormatText("{0} LV {1}", Text(Text_UI_Divine), artifact.divineLevel + 1));
    const DivineBlessData* bless = artifact.GetDivineData();
    SetSprite(divineIcon, bless ? bless->iconImage : std::string());
    SetText(divineDesc, artifact.divine.empty() ? std::string() : Text(artifact.divine.front().descid));
    // Past the last row there is no level left to fill towards: the first row's need would show a false bar.
    const bool top = !artifact.divine.empty() && artifact.divineLevel >= int(artifact.divine.size());
    // A missing row or a need of zero leaves the bar empty and avoids dividing by zero. With 30
    // points of 120 the fill is 0.25 and the text reads 30 (25%); 150 of 120 would read 150
    // (100%).
    const float need = bless && bless->needExp > 0 ? float(bless->needExp) : 0;
    const float fill = top ? 1.0f : need > 0 ? float(artifact.divineExp) / need : 0;
    if (auto* bar = divineExpSlider.TryGet()) bar->SetValue(fill);
    SetText(divineExp, top ? std::string(kBlessingFull)
                           : engine::FormatText("{0} ({1}%)", artifact.divineExp,
                                                engine::RoundToInt<int64_t>(std::min(fill, 1.0f) * kPercent)));
}

void TabArtifact::UpdateAdvanced() {
    const Artifact& artifact = DataManager::artifact;
    SetText(labelAdvancedProgress,
            engine::FormatText("{0}/{1}", artifact.advancedBuyCount, Global::T_Rare_Artifact_Buy_Limit));
    SetText(labelAdvancedCost, Global::ConvertSIPrefixes(engine::BigInt(artifact.advancedBuyCost)));
    SetSprite(spriteAdvancedCost, ResourceManager::GetMoneySpriteName(Global::T_Rare_Artifact_Buy_Cost_Type));
    // Needs both a draw left under the limit and the money for it.
    if (auto* b = buttonAdvanced.TryGet())
        engine::kit::SetAffordable(b, artifact.advancedBuyCount < Global::T_Rare_Artifact_Buy_Limit &&
                                          CanPay(Global::T_Rare_Artifact_Buy_Cost_Type, artifact.advancedBuyCost));
}

int32_t TabArtifact::MissionArtifact() const {
    // The first active, unfinished artifact mission wins; 0 means there is none.
    for (const AchieveData& a : DataManager::achieve.achieveList.list)
        if (a.isActive && !a.isDone && a.type == AchieveType::Mission && a.targetItemType == ItemKind::ARTIFACT)
            return a.targetItemId;
    return 0;
}

void TabArtifact::ParkMissionEffect() {
    mission_mark::Park(missionEffect.TryGet(), GetObject());
}

void TabArtifact::UpdateMission() {
    // Parking first keeps the mark off the rows when the target is missing, not in the list or out
    // of view. Otherwise rebinding the target's row is enough, as BindRow places the mark.
    ParkMissionEffect();
    auto* grid = Grid();
    const int32_t target = MissionArtifact();
    if (!grid || target == 0) return;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->id != target) continue;
        if (engine::Object* row = grid->RowFor(int(i))) BindRow(*row, int(i));
        return;
    }
}

void TabArtifact::OnClickBuyAdvancedArtifact() {
    Artifact& artifact = DataManager::artifact;
    const ArtifactData* row = nullptr;
    ItemPtr item;
    if (!artifact.BuyAdvanced(row, item)) {
        // A refused payment has already said why.
        if (artifact.lastWarning == Artifact::kTextNothingToDraw)
            if (auto* ui = UIManager::I()) ui->ShowWarningPopup(Artifact::kTextNothingToDraw);
        return;
    }
    // The drawn artifact's line may still hold a fresh, unowned record; the owned one takes its
    // place before the grid redraws.
    for (ItemPtr& record : list)
        if (item && record->id == item->id) record = item;
    if (auto* grid = Grid()) grid->Refresh();
    RedrawHeroInfo();
    UpdateAdvanced();
    auto* ui = UIManager::I();
    // The draw has gone through by here, so the redraws above happen even without an item or a UI
    // manager; only the popup is skipped.
    if (!ui || !item) return;
    PopupItemReward::Buttons buttons;
    buttons.title = Text(Text_UI_GetItem, Text(item->nameid));
    if (DataManager::skill.isExist(item->skill_1))
        buttons.text = DataManager::skill.GetDesc(item->skill_1, item->beginningLevel, true);
    buttons.normalText = Text(Text_UI_Confirm);
    ui->ShowItemRewardPopup(item.get(), std::move(buttons));
}

void TabArtifact::OnClickDivineStat() {
    if (auto* ui = UIManager::I()) ui->ShowDevineBlessStatPopup();
}
