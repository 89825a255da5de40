/*
 * Draws a damage against a dungeon's ladder and scrolls to the rank it has reached. Init builds
 * the rows, queues a scroll to the top and calls UpdateDamage, which may replace it with a scroll
 * to a row. Queued scrolls share pending_, pendingIndex_ and running_: StartPending starts a
 * routine only while the panel is active in the hierarchy, and OnEnable tries again for one queued
 * while it was hidden.
 */
#include "screens/dungeon/tab_dungeon_damage.h"

#include <algorithm>

#include "economy/rewards/reward.h"
#include "economy/stages/dungeon_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "platform/core/world.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_sprite.h"
#include "screens/dungeon/reward_item.h"

void TabDungeon_Damage::DrawDamage(engine::Label* number, engine::Label* unit, int64_t value) {
    const std::string text = Global::ConvertSIPrefixes(engine::BigInt(value));
    // A digit at the end means there is no unit: a text of "950" stays whole and the unit is
    // cleared, so a letter from an earlier value does not linger.
    const bool digit = !text.empty() && text.back() >= '0' && text.back() <= '9';
    if (unit) unit->SetText(digit ? std::string() : text.substr(text.size() - 1));
    if (number) number->SetText(digit ? text : text.substr(0, text.size() - 1));
}

int TabDungeon_Damage::ReachedRank(const std::vector<const RewardData*>& ladder, int64_t cursor) {
    const engine::BigInt at(cursor);
    int found = -1;
    for (size_t i = 0; i < ladder.size(); ++i) {
        if (ladder[i]->require_damage > at) continue;
        // The ladder need not be sorted, and the strict comparison keeps the first of equal ranks:
        // with 100, 300, 300 and 500, a damage of 400 gives index 1.
        if (found < 0 || ladder[i]->require_damage > ladder[size_t(found)]->require_damage) found = int(i);
    }
    return found;
}

void TabDungeon_Damage::Awake() {
    if (auto* row = itemReward.TryGet()) row->GetObject().SetActive(false);
    if (auto* center = itemCenter.TryGet()) {
        engine::Ref<TabDungeon_Damage> self = GetRef<TabDungeon_Damage>();
        // Runs when a scroll to a row ends and hands back the dragging that IScroll switched off.
        // It holds a Ref rather than this, so it does nothing once the panel is gone.
        center->onFinished = [self] {
            if (!self) return;
            if (auto* c = self->itemCenter.TryGet()) c->SetEnabled(false);
            self->SetDragArea(true);
            if (auto* view = self->itemScroll.TryGet()) view->RestrictWithinBounds(false);
        };
        center->SetEnabled(false);
    }
}

void TabDungeon_Damage::OnEnable() {
    SetDragArea(true);
    StartPending();
}

void TabDungeon_Damage::SetDragArea(bool on) {
    if (auto* view = itemScroll.TryGet()) view->dragArea = on;
}

void TabDungeon_Damage::Init(const DungeonData& dungeon, int64_t cursor) {
    // The comparison is by address: the same dungeon keeps its rows and only has their states
    // redrawn.
    if (&dungeon != dungeonData) {
        dungeonData = &dungeon;
        Rebuild(cursor);
    }
    DrawDamage(labelBestDamage.TryGet(), labelBestDamageUnit.TryGet(), DataManager::dungeon.damage.best);
    StopPending();
    pending_ = Pending::Top;
    StartPending();
    // Forgetting the last rank lets UpdateDamage scroll again to a rank already shown. If the
    // damage reaches none, the scroll to the top stands.
    lastReward = nullptr;
    UpdateDamage(cursor);
}

void TabDungeon_Damage::Rebuild(int64_t cursor) {
    for (auto& ref : rewardItems)
        if (auto* row = ref.TryGet()) engine::Object::Destroy(row->object());
    rewardItems.clear();
    rewardList.clear();
    engine::Object* grid = itemGrid.TryGet();
    if (!grid || !makeRewardItem || !dungeonData) return;
    for (const RewardData* rank : DungeonDamage::Ladder(*dungeonData)) {
        RewardItem* row = makeRewardItem(grid);
        if (!row) continue;
        row->GetObject().SetActive(true);
        row->SetRewardData(*rank, cursor);
        rewardItems.push_back(row->GetRef<RewardItem>());
        // Pushed together with the row, after the null check, so an index from ReachedRank names
        // the same rank in both lists.
        rewardList.push_back(rank);
    }
    if (auto* g = grid->GetComponent<engine::Grid>()) g->Reposition();
}

void TabDungeon_Damage::Refresh() {
    if (dungeonData) UpdateDamage(DataManager::dungeon.damage.current);
}

void TabDungeon_Damage::UpdateDamage(int64_t cursor) {
    DrawDamage(labelCurrentDamage.TryGet(), labelCurrentDamageUnit.TryGet(), cursor);
    for (auto& ref : rewardItems)
        if (auto* row = ref.TryGet()) row->UpdateRewardState(cursor);
    const int reached = ReachedRank(rewardList, cursor);
    // The panel shows the badge of the rank reached, and the no-rank mark only while none is.
    ShowRank(reached < 0 ? nullptr : rewardList[size_t(reached)]);
    if (reached < 0) return;
    const RewardData* row = rewardList[size_t(reached)];
    // Scrolls only when the rank rises, so repeated updates within one rank leave the player's own
    // scrolling alone.
    if (row == lastReward || (lastReward && lastReward->require_damage >= row->require_damage)) return;
    lastReward = row;
    UpdateScroll(reached);
}

void TabDungeon_Damage::ShowRank(const RewardData* rank) {
    if (auto* icon = iconRank.TryGet()) {
        icon->GetObject().SetActive(rank != nullptr);
        if (rank) icon->SetSprite(rank->rank_icon);
    }
    if (auto* mark = iconNoRank.TryGet()) mark->SetActive(rank == nullptr);
}

void TabDungeon_Damage::UpdateScroll(int index) {
    if (!itemScroll || !itemCenter || index < 0 || index >= int(rewardItems.size())) return;
    StopPending();
    pending_ = Pending::Row;
    pendingIndex_ = index;
    StartPending();
}

void TabDungeon_Damage::StopPending() {
    if (running_) StopRoutine(running_);
    running_ = {};
    pending_ = Pending::None;
}

void TabDungeon_Damage::StartPending() {
    if (pending_ == Pending::None || !GetObject().ActiveInHierarchy() || running_) return;
    running_ = StartRoutine(pending_ == Pending::Top ? IScrollTop(GetRef<TabDungeon_Damage>())
                                                     : IScroll(GetRef<TabDungeon_Damage>(), pendingIndex_));
}

engine::Routine TabDungeon_Damage::IScroll(engine::Ref<TabDungeon_Damage> self, int index) {
    co_await engine::NextFrame();
    if (!self) co_return;
    self->running_ = {};
    self->pending_ = Pending::None;
    auto* view = self->itemScroll.TryGet();
    auto* center = self->itemCenter.TryGet();
    if (!view || !center) co_return;
    self->SetDragArea(false);
    const int count = int(self->rewardItems.size());
    const float panelHeight = view->View().h;
    // Aims two rows past the reached one. With 20 rows of 64 in a window 800 high, index 5 has 13
    // rows beyond that, 832 against 400, so row 7 is centred; index 12 has 6, only 384, and takes
    // the spring below.
    if (self->cellHeight * float(count - index - 2) > panelHeight * 0.5f && index + 2 < count) {
        center->SetEnabled(true);
        if (auto* row = self->rewardItems[size_t(index + 2)].TryGet()) center->CenterOn(row->object());
        co_return;
    }
    // Near the bottom of the ladder the list springs to its end instead: its last row at the window's bottom.
    const float toEnd = view->View().Bottom() - view->ContentBounds().Bottom();
    // Passing the same onFinished gives dragging back after the spring as well. The offset is held
    // at zero or above.
    view->SpringBy({0, std::max(0.0f, toEnd)}, center->springStrength, center->onFinished);
}

engine::Routine TabDungeon_Damage::IScrollTop(engine::Ref<TabDungeon_Damage> self) {
    co_await engine::NextFrame();
    if (!self) co_return;
    self->running_ = {};
    self->pending_ = Pending::None;
    if (auto* view = self->itemScroll.TryGet()) view->ResetPosition();
}
