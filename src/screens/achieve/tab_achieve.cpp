/*
 * Runs the achievement list: it keeps the listed ids, turns them into lines and binds those lines
 * to widgets. SortList rebuilds the lines and places the headers and the first row, which have
 * widgets of their own, while BindLine fills the pooled rows. RefreshRows only redraws in the
 * existing order. A clock tick adds play time, opens log-in windows and then redraws; if the tab
 * is hidden the redraw is put off through stale_.
 */
#include "screens/achieve/tab_achieve.h"

#include "economy/achieve/achieve.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "platform/core/date_time.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/recycled_list.h"
#include "platform/ui/scroll_view.h"
#include "screens/achieve/achieve_item.h"
#include "platform/ui/button.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

constexpr const char* kRowPart = "Row";
/// The tutorial's window over the first row's button.
constexpr glm::vec2 kTutorialWindow{182, 70};
constexpr const char* kLinePart = "Line";

engine::DateTime Now() {
    return engine::DateTime::Now(engine::World::Current().GetClock());
}

}  // namespace

void TabAchieve::Open() {
    CreateItemList();
    if (auto* view = scrollView.TryGet()) view->ResetPosition();
    if (auto* clock = TimeManager::instance) clock->onSecond.Add(*this, [this] { OnSecond(); });
}

// Collects ids, not pointers, so each later use looks the record up again. OnTime rows are also
// kept apart, which spares the clock tick a walk through the whole list.
void TabAchieve::CreateItemList() {
    ItemList.clear();
    loginRows_.clear();
    for (const AchieveData& row : DataManager::achieve.achieveList.list) {
        if (!achieve_list::Listed(row)) continue;
        ItemList.push_back(row.id);
        if (row.category == AchieveCategory::OnTime) loginRows_.push_back(row.id);
    }
    // Every store of the achievements redraws the rows, so progress shows as it is made.
    DataManager::achieve.onRefresh.Add(*this, [this] { RefreshRows(); });
    if (auto* first = firstItem.TryGet()) {
        if (!ItemList.empty()) first->Init(ItemList.front(), this);
        if (!ItemList.empty())
            if (engine::Object* button = first->Button ? &first->Button->GetObject() : nullptr)
                MarkTutorialTarget(*button, TutorialOrderType::TabAchieve_Shortcut, TutorialTrigger::Instant,
                                   kTutorialWindow);
    }
    // Comes before the sort because opening a window changes currentValue and isDone, which the
    // sort reads.
    CheckLoginRows();
    SortList(0);
    if (auto* view = scrollView.TryGet()) view->ResetPosition();
}

void TabAchieve::OnEnable() {
    Tab::OnEnable();
    if (!Opened() || ItemList.empty()) return;
    // Once the game is loaded, showing the tab sorts again from the top; before that it only
    // catches up on a redraw missed while hidden.
    if (GameSceneManager::isLoaded) {
        SortList(0);
        if (auto* view = scrollView.TryGet()) view->ResetPosition();
    } else if (stale_) {
        RefreshRows();
    }
}

// A clearItem of 0 only sorts; any other id also plays the claim effect on that row.
void TabAchieve::SortList(int32_t clearItem) {
    std::vector<const AchieveData*> rows;
    rows.reserve(ItemList.size());
    for (int32_t id : ItemList)
        rows.push_back(DataManager::achieve.Find(id));
    lines = achieve_list::Sort(rows);
    stale_ = false;
    // The new lines must be in place before the count is set, since LineHeight and BindLine read
    // them. The fixed widgets follow, because their positions come from the list's cells.
    if (auto* l = list.TryGet()) l->SetCount(int(lines.size()));
    PlaceFixedLines();
    if (!clearItem) return;

    const int index = LineOf(clearItem);
    // A row that the sort dropped has no line left, so there is nothing to play the effect on.
    if (index < 0) return;
    AchieveItem* item = nullptr;
    // The first row is looked for in its own widget, because its pooled line is kept empty.
    if (auto* first = firstItem.TryGet(); first && first->targetId == clearItem) item = first;
    if (!item)
        if (engine::Object* line = list ? list->RowFor(index) : nullptr)
            if (engine::Object* row = line->FindChild(kRowPart)) item = row->GetComponent<AchieveItem>();
    if (item) item->PlayEffect();
}

float TabAchieve::LineHeight(int index) const {
    const bool header = index >= 0 && index < int(lines.size()) && lines[size_t(index)].IsHeader();
    // An index outside the lines counts as an ordinary row.
    return header ? headerHeight : distance;
}

int TabAchieve::LineOf(int32_t achieveId) const {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].id == achieveId) return int(i);
    return -1;
}

engine::Object* TabAchieve::HeaderOf(achieve_list::Section section) const {
    using S = achieve_list::Section;
    // Sort makes no header for InProgress, so the last choice stands for Repeat alone.
    const engine::Ref<engine::Object>& header = section == S::Mission    ? missionLine
                                                : section == S::Finished ? normalLine
                                                                         : repeatLine;
    return header.TryGet();
}

void TabAchieve::PlaceFixedLines() {
    auto* l = list.TryGet();
    if (!l) return;
    auto place = [&](engine::Object* o, int index) {
        if (!o) return;
        const bool shown = index >= 0;
        if (o->ActiveSelf() != shown) o->SetActive(shown);
        if (!shown) return;
        const glm::vec2 at = l->CellCentre(index);
        o->localPosition.x = at.x;
        o->localPosition.y = at.y;
    };
    // All headers are hidden first and those with a line are shown again, so the mission header
    // disappears when there are no missions.
    for (engine::Object* header : {missionLine.TryGet(), normalLine.TryGet(), repeatLine.TryGet()})
        place(header, -1);
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].IsHeader()) place(HeaderOf(lines[i].section), int(i));
    if (auto* first = firstItem.TryGet()) {
        const int index = LineOf(first->targetId);
        place(&first->GetObject(), index);
        if (index >= 0) {
            first->order = index;
            // BindLine leaves this row out, so it is redrawn here.
            first->InfoUpdate();
        }
    }
}

void TabAchieve::BindLine(engine::Object& line, int index) {
    engine::Object* row = line.FindChild(kRowPart);
    if (!row || index < 0 || index >= int(lines.size())) return;
    const achieve_list::Line& entry = lines[size_t(index)];
    // Headers and the first row draw with their own widgets; the pooled line stays empty under them.
    const auto* first = firstItem.TryGet();
    const bool own = entry.IsHeader() || (first && first->targetId == entry.id);
    // The row should be active exactly when `own` is false, so equal values mean it has to be
    // switched.
    if (row->ActiveSelf() == own) row->SetActive(!own);
    // Scripts and logs tell the pooled lines apart by the achievement they show.
    line.SetName(own ? std::string(kLinePart) : kLinePart + std::string("_") + std::to_string(entry.id));
    if (own) return;
    auto* item = row->GetComponent<AchieveItem>();
    if (!item) return;
    item->order = index;
    item->Init(entry.id, this);
}

void TabAchieve::RefreshRows() {
    if (!GetObject().ActiveInHierarchy()) {
        // OnEnable or the next sort clears this mark.
        stale_ = true;
        return;
    }
    stale_ = false;
    if (auto* l = list.TryGet()) l->Refresh();
    // A hidden first row has no line at present and needs no redraw.
    if (auto* first = firstItem.TryGet(); first && first->GetObject().ActiveSelf()) first->InfoUpdate();
}

void TabAchieve::UpdatePlayTime() {
    DataManager::achieve.AddValue(1, AchieveCategory::PlayTime, 0, false);
}

// Called for what LoginProgress writes, so the returned progress is dropped. Rows claimed for good
// are passed over and never reopen.
void TabAchieve::CheckLoginRows() {
    const engine::DateTime now = Now();
    for (int32_t id : loginRows_)
        if (AchieveData* row = DataManager::achieve.Find(id); row && achieve_list::Shown(*row))
            achieve_list::LoginProgress(*row, now);
}

// The values change before the redraw, so the rows show this second's state. A quest that fills up
// now lights its button but moves to the finished ones only at the next SortList.
void TabAchieve::OnSecond() {
    UpdatePlayTime();
    CheckLoginRows();
    RefreshRows();
}
