#pragma once
// A list of any length in a scroll view that makes widgets only for the rows in view. Rows are made by `makeRow`
// (under the scroll view), kept in a small pool, and bound to an index by `bindRow` whenever a row comes into view;
// rows that stay in view are not bound again, so a long list costs what its visible rows cost.

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/rect.h"

namespace engine {

class ScrollView;

class RecycledList : public Component {
public:
    /// Distance between row centres, and the row width the list reports as its extent.
    glm::vec2 cellSize{600, 124};
    /// Rows side by side (a grid of icons); 1 for a plain list.
    int columns = 1;
    /// The first row's centre in the scroll view's units.
    glm::vec2 firstCell{0, 0};
    std::function<Object*(Object& parent)> makeRow;
    std::function<void(Object& row, int index)> bindRow;
    /// Rows of differing heights (a list with section headers), read again at each SetCount and Refresh; unset,
    /// every row is cellSize.y tall. Either way the list's top edge is at firstCell.y + cellSize.y / 2. One column.
    std::function<float(int index)> rowHeight;

    void SetCount(int count);
    int Count() const { return count_; }
    /// Binds every row in view again (the data behind them changed).
    void Refresh();
    /// The row showing `index`, or null when it is out of view.
    Object* RowFor(int index) const;
    /// Rows made so far (about the number that fit the window, plus one line).
    int PoolSize() const { return static_cast<int>(slots_.size()); }
    /// Every row's rectangle together, in the scroll view's units.
    Rect Extent() const;
    /// Where the row of `index` stands, in the scroll view's units.
    glm::vec2 CellCentre(int index) const;
    /// Scrolls so that the row of `index` is in view.
    void ScrollToIndex(int index, bool instant = false);
    /// Updates which rows are shown now (runs by itself after each update).
    void Sync();

protected:
    void Awake() override;
    void LateUpdate() override { Sync(); }
    void OnDestroy() override;

private:
    struct Slot {
        Ref<Object> row;
        int index = -1;
    };
    ScrollView& View() const;
    float Top() const { return firstCell.y + cellSize.y * 0.5f; }
    float HeightOf(int index) const;
    /// The rows' tops below the list's top, and the bottom of the last, when the heights differ.
    void Measure();
    /// The row at a depth below the list's top (clamped to the rows).
    int RowAt(float depth) const;

    std::vector<Slot> slots_;
    std::vector<float> offsets_;
    int count_ = 0;
    int first_ = 0, last_ = -1;
    bool rebind_ = false;
};

}  // namespace engine
