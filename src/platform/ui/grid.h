#pragma once
// Arranges the object's active children in cells: `columns` per row (0: one row), left to right and top to bottom,
// each cell `cellSize` apart; the first cell's centre is at the origin unless `centred` puts the block's middle there.
// Runs when asked (Reposition) or on the next update after `repositionNow` is set.

#include <glm/vec2.hpp>

#include <functional>

#include "platform/core/component.h"

namespace engine {

class Grid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    glm::vec2 cellSize{200, 200};
    /// Cells per line (a row when horizontal, a column when vertical); 0 puts every child on one line.
    int maxPerLine = 0;
    bool centred = false;
    bool hideInactive = true;
    bool sortByName = false;
    bool repositionNow = false;
    std::function<void()> onReposition;

    void Reposition();

protected:
    void Update() override;
};

/// Like a grid, but each column is as wide and each row as tall as its widest or tallest widget, plus `padding`.
class Table : public Component {
public:
    int columns = 1;
    glm::vec2 padding{0};
    bool repositionNow = false;

    void Reposition();

protected:
    void Update() override;
};

}  // namespace engine
