/*
 * Places child objects in rows and columns by writing their local x and y, leaving z alone. Both
 * layouts take their children from Cells and run at once through Reposition or on the next Update
 * after the flag is set. Grid uses one fixed cell size, while Table measures its widgets first.
 */
#include "platform/ui/grid.h"

#include <algorithm>
#include <vector>

#include "platform/ui/widget.h"

namespace engine {
namespace {

std::vector<Object*> Cells(const Object& o, bool hideInactive, bool sortByName) {
    std::vector<Object*> cells;
    for (Object* c : o.Children())
        if (!hideInactive || c->ActiveSelf()) cells.push_back(c);
    // The sort is stable, so children with equal names keep their order.
    if (sortByName)
        std::stable_sort(cells.begin(), cells.end(), [](Object* a, Object* b) { return a->Name() < b->Name(); });
    return cells;
}

}  // namespace

void Grid::Reposition() {
    // Cleared first, so that onReposition can set it again to ask for another pass.
    repositionNow = false;
    std::vector<Object*> cells = Cells(GetObject(), hideInactive, sortByName);
    int n = static_cast<int>(cells.size());
    int perLine = maxPerLine > 0 ? maxPerLine : std::max(1, n);
    // Rounds up: 7 cells at 3 per line make 3 lines.
    int lines = n == 0 ? 0 : (n + perLine - 1) / perLine;
    bool horizontal = arrangement == Arrangement::Horizontal;
    int cols = horizontal ? std::min(perLine, n) : lines;
    int rows = horizontal ? lines : std::min(perLine, n);
    glm::vec2 offset(0);
    // Three columns of 200 start at x = -200 and two rows of 200 at y = 100, as rows run
    // downwards.
    if (centred) offset = {-(cols - 1) * cellSize.x * 0.5f, (rows - 1) * cellSize.y * 0.5f};
    for (int i = 0; i < n; ++i) {
        int along = i % perLine, line = i / perLine;
        int col = horizontal ? along : line, row = horizontal ? line : along;
        Object* c = cells[i];
        c->localPosition.x = offset.x + col * cellSize.x;
        c->localPosition.y = offset.y - row * cellSize.y;
    }
    if (onReposition) onReposition();
}

void Grid::Update() {
    if (repositionNow) Reposition();
}

void Table::Reposition() {
    repositionNow = false;
    std::vector<Object*> cells = Cells(GetObject(), true, false);
    // At least one column, as the count is a divisor below.
    int cols = std::max(1, columns);
    int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
    std::vector<float> widths(cols, 0), heights(rows, 0);
    auto sizeOf = [](Object* o) {
        auto* w = o->GetComponent<Widget>();
        return w ? w->size : glm::vec2(0);
    };
    // Sizes are gathered for the whole table before anything is placed, since a later row can
    // widen a column. A child without a widget counts as zero.
    for (size_t i = 0; i < cells.size(); ++i) {
        glm::vec2 s = sizeOf(cells[i]);
        widths[i % cols] = std::max(widths[i % cols], s.x);
        heights[i / cols] = std::max(heights[i / cols], s.y);
    }
    // Cells are placed by their widget's pivot so each sits at its cell's top-left.
    float y = 0;
    for (int r = 0; r < rows; ++r) {
        float x = 0;
        for (int c = 0; c < cols; ++c) {
            size_t i = static_cast<size_t>(r * cols + c);
            if (i >= cells.size()) break;
            auto* w = cells[i]->GetComponent<Widget>();
            glm::vec2 pivot = w ? w->pivot : glm::vec2(0, 1);
            glm::vec2 s = sizeOf(cells[i]);
            // A 100 by 40 widget with its pivot in the middle, in a cell starting at 0, 0, goes to
            // 50, -20.
            cells[i]->localPosition.x = x + pivot.x * s.x;
            cells[i]->localPosition.y = y - (1 - pivot.y) * s.y;
            x += widths[c] + padding.x;
        }
        y -= heights[r] + padding.y;
    }
}

void Table::Update() {
    if (repositionNow) Reposition();
}

}  // namespace engine
