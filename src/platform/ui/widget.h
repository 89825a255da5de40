#pragma once
// The base of everything the interface draws or touches: a rectangle of `size` around the object's position, placed
// by `pivot`, with a depth inside its panel, a colour and an alpha. Anchors tie edges to the parent's rectangle so a
// widget follows the screen or its parent when they change size.

#include <glm/vec2.hpp>

#include <array>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/graphics/color.h"
#include "platform/graphics/draw_list.h"
#include "platform/ui/rect.h"
#include "platform/ui/soft_clip.h"

namespace engine {

class Panel;
class UIRoot;

/// One edge tied to the parent's rectangle: at `relative` of the way across it (0 = its left or bottom, 1 = its
/// right or top), plus `absolute` units.
struct Anchor {
    bool enabled = false;
    float relative = 0;
    float absolute = 0;
};

/// What a widget draws into, handed out by the root while it draws.
struct WidgetCanvas {
    DrawList& list;
    DrawOrder order;
    std::optional<ClipRect> clip;
    float alpha;  ///< the widget's alpha times its panels'
    /// The enclosing panel's soft edges, for widgets that fade their own vertices (FadesEdges).
    std::optional<SoftClip> soft;
};

class Widget : public Component {
public:
    glm::vec2 size{100, 100};
    glm::vec2 pivot{0.5f, 0.5f};  ///< 0..1 from the lower-left corner
    int depth = 0;                ///< order within the panel; higher draws later (on top)
    Color color = Color::White();
    float alpha = 1;
    /// Takes pointer events (buttons, toggles, drag areas). The hit test picks the topmost such widget.
    bool touchable = false;
    Anchor left, bottom, right, top;

    /// Fired after each draw that included this widget, with its final render order.
    Event<int> onDrawn;

    /// The render queue it was last drawn at (world figures set theirs relative to it); -1 before its first draw.
    int RenderOrder() const { return renderOrder_; }
    bool WasDrawn() const { return renderOrder_ >= 0; }

    void SetSize(glm::vec2 s);
    void SetWidth(float w) { SetSize({w, size.y}); }
    void SetHeight(float h) { SetSize({size.x, h}); }
    /// Anchors all four edges to the parent's edges with the given insets (the usual "stretch").
    void StretchToParent(float inset = 0);
    bool HasAnchors() const { return left.enabled || right.enabled || bottom.enabled || top.enabled; }

    /// The rectangle in the object's own units.
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    /// Corners in world units: lower-left, lower-right, upper-right, upper-left.
    std::array<glm::vec2, 4> WorldCorners() const;
    /// Whether a world point lies inside the (possibly rotated) rectangle.
    bool ContainsWorld(glm::vec2 world) const;
    /// Alpha times every enclosing widget's and panel's alpha.
    float FinalAlpha() const;
    /// The nearest panel at or above this object; null outside any.
    Panel* OwnerPanel() const;

    /// Places the edges that have anchors within `parent` (the parent's rectangle in the parent's own units).
    void ApplyAnchors(const Rect& parent);

    /// Appends this widget's geometry. The default draws nothing (an empty widget only groups or takes touches).
    virtual void Fill(WidgetCanvas& canvas);
    /// Lays the widget out as Fill would, without geometry: on frames that are not drawn a label still takes the
    /// size of its text.
    virtual void Settle() {}
    /// Whether Fill fades its own vertices in a panel's soft edges; otherwise the whole widget fades by where its
    /// centre lies.
    virtual bool FadesEdges() const { return false; }

protected:
    /// Told when the size changed, so derived widgets can redo cached geometry or text.
    virtual void OnResize() {}

private:
    friend class UIRoot;
    int renderOrder_ = -1;
};

}  // namespace engine
