#pragma once
// Keeps a scroll view centred on one of its cells: when a drag ends it springs to the cell nearest the window's
// middle (looking a little ahead along the fling), and `CenterOn` springs to a given cell.

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

class ScrollView;

class CenterOnChild : public Component {
public:
    static constexpr float kLookAheadSeconds = 0.15f;

    float springStrength = 8;
    /// The object whose children are the cells; the scroll view's own object when unset.
    Ref<Object> cells;
    /// Told the cell chosen, when centring starts.
    std::function<void(Object*)> onCenter;
    /// Runs when the spring arrives.
    std::function<void()> onFinished;

    Object* Centered() const { return centered_.TryGet(); }
    /// The cell nearest the middle, ahead of the present fling.
    Object* Nearest() const;
    void Recenter();
    void CenterOn(Object* cell);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScrollView* View() const;
    Ref<Object> centered_;
    int listener_ = 0;
};

}  // namespace engine
