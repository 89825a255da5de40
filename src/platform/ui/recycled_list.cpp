/*
 * Shows a long list through a small pool of row objects. Sync turns the scroll view's clip
 * rectangle into a range of indices, frees the slots outside it and hands them to indices that
 * came in. Depths run downward from Top() and are turned into rows by a fixed cell height, or by
 * searching offsets_ when rowHeight is set. SetCount and Refresh raise rebind_, which makes Sync
 * bind the whole range again.
 */
#include "platform/ui/recycled_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ui/scroll_view.h"

namespace engine {

ScrollView& RecycledList::View() const {
    auto* s = GetObject().GetComponent<ScrollView>();
    if (!s) throw std::logic_error("a recycled list needs a scroll view on its object: " + Describe());
    return *s;
}

void RecycledList::Awake() {
    // Without this the view would bound itself by its child widgets, which are only the pooled
    // rows.
    View().boundsOverride = [this] { return Extent(); };
}

void RecycledList::OnDestroy() {
    // Looked up directly, as View() throws when the scroll view is missing. The callback captures
    // this, so it must go with the list.
    if (auto* s = GetObject().GetComponent<ScrollView>()) s->boundsOverride = nullptr;
}

namespace {
int Lines(int count, int columns) {
    // Rounds up: 7 rows in 3 columns take 9 / 3 = 3 lines.
    return (count + columns - 1) / columns;
}
}  // namespace

Rect RecycledList::Extent() const {
    if (!offsets_.empty()) {
        if (count_ == 0) return Rect::Empty();
        float height = offsets_.back();
        return {firstCell.x - cellSize.x * 0.5f, Top() - height, cellSize.x, height};
    }
    int cols = std::max(1, columns);
    int lines = Lines(count_, cols);
    if (lines == 0) return Rect::Empty();
    float left = firstCell.x - cellSize.x * 0.5f, top = firstCell.y + cellSize.y * 0.5f;
    return {left, top - lines * cellSize.y, cols * cellSize.x, lines * cellSize.y};
}

float RecycledList::HeightOf(int index) const {
    if (offsets_.empty()) return cellSize.y;
    return offsets_[size_t(index) + 1] - offsets_[size_t(index)];
}

void RecycledList::Measure() {
    offsets_.clear();
    if (!rowHeight) return;
    offsets_.reserve(size_t(count_) + 1);
    float depth = 0;
    // Heights 40 and 100 give offsets 0, 40, 140. Negative heights count as 0, which keeps the
    // offsets in order for RowAt's search.
    offsets_.push_back(depth);
    for (int i = 0; i < count_; ++i)
        offsets_.push_back(depth += std::max(0.0f, rowHeight(i)));
}

// Depth 40 in offsets 0, 40, 140 finds row 1, which starts there. A depth above the list gives -1
// and one at or past its end gives count_; Sync clamps both.
int RecycledList::RowAt(float depth) const {
    auto it = std::upper_bound(offsets_.begin(), offsets_.end(), depth);
    return static_cast<int>(it - offsets_.begin()) - 1;
}

glm::vec2 RecycledList::CellCentre(int index) const {
    if (!offsets_.empty()) return {firstCell.x, Top() - (offsets_[size_t(index)] + offsets_[size_t(index) + 1]) * 0.5f};
    int cols = std::max(1, columns);
    return {firstCell.x + (index % cols) * cellSize.x, firstCell.y - (index / cols) * cellSize.y};
}

void RecycledList::SetCount(int count) {
    count_ = std::max(0, count);
    Measure();
    rebind_ = true;
    Sync();
}

void RecycledList::Refresh() {
    Measure();
    rebind_ = true;
    Sync();
}

Object* RecycledList::RowFor(int index) const {
    for (const Slot& s : slots_)
        if (s.index == index) return s.row.TryGet();
    return nullptr;
}

void RecycledList::ScrollToIndex(int index, bool instant) {
    if (index < 0 || index >= count_) return;
    ScrollView& view = View();
    Rect v = view.View();
    glm::vec2 c = CellCentre(index);
    float top = c.y + HeightOf(index) * 0.5f, bottom = c.y - HeightOf(index) * 0.5f;
    float d = 0;
    // With the view's top at 0 and the row's at 150, d is -150. If a tall row sticks out at both
    // ends, the bottom test decides.
    if (top > v.Top()) d = v.Top() - top;
    if (bottom < v.Bottom()) d = v.Bottom() - bottom;
    glm::vec2 move(0, d * GetObject().localScale.y);
    if (instant)
        view.MoveRelative(move);
    else
        view.SpringBy(move, ScrollView::kSpringStrength);
    Sync();
}

void RecycledList::Sync() {
    if (!makeRow || !bindRow) return;
    int cols = std::max(1, columns);
    Rect v = View().View();
    float top = Top();
    int first = 0, last = -1;
    if (!offsets_.empty()) {
        first = std::max(0, RowAt(top - v.Top()));
        last = std::min(count_ - 1, RowAt(top - v.Bottom()));
    } else {
        int firstLine = static_cast<int>(std::floor((top - v.Top()) / cellSize.y));
        int lastLine = static_cast<int>(std::floor((top - v.Bottom()) / cellSize.y));
        first = std::max(0, firstLine * cols);
        last = std::min(count_ - 1, (lastLine + 1) * cols - 1);
    }
    // Rows are placed only past this point, so a changed firstCell or cellSize needs Refresh to
    // show while the range stays the same.
    if (first == first_ && last == last_ && !rebind_) return;
    first_ = first, last_ = last;
    bool rebindAll = rebind_;
    rebind_ = false;

    // Free the rows that left the view, then give each index in view a row.
    for (Slot& s : slots_)
        if (s.index < first || s.index > last) s.index = -1;
    std::erase_if(slots_, [](const Slot& s) { return !s.row; });
    for (int i = first; i <= last; ++i) {
        auto held = std::find_if(slots_.begin(), slots_.end(), [i](const Slot& s) { return s.index == i; });
        Slot* slot = held != slots_.end() ? &*held : nullptr;
        bool fresh = slot == nullptr;
        if (!slot) {
            auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.index < 0; });
            if (free == slots_.end()) {
                Object* row = makeRow(GetObject());
                slots_.push_back({row->GetRef(), -1});
                // push_back may have moved the slots, so the iterator is taken anew.
                free = slots_.end() - 1;
            }
            slot = &*free;
            slot->index = i;
        }
        Object& row = *slot->row.Get();
        glm::vec2 c = CellCentre(i);
        row.localPosition.x = c.x;
        row.localPosition.y = c.y;
        if (!row.ActiveSelf()) row.SetActive(true);
        if (fresh || rebindAll) bindRow(row, i);
    }
    // Hiding waits until now so that a freed row reused above is not switched off and on again.
    for (Slot& s : slots_)
        if (s.index < 0 && s.row->ActiveSelf()) s.row->SetActive(false);
}

}  // namespace engine
