/*
 * Turns the object tree under a root into an ordered list of draws, and pointer input into calls
 * on the objects drawn. Draw lays the tree out, collects panels and widgets with their clips and
 * alphas, sorts them and numbers them; on the way it fills candidates_ from back to front. HitTest
 * reads that list from its end, so touches follow the order of the last draw. Input arrives
 * through a hook set in OnEnable: PointerDown opens press_, PointerMove may turn it into a scroll
 * or a drag, and PointerUp closes it.
 */
#include "platform/ui/ui_root.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <climits>

#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/host/input.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

// Enabled roots in the order they were enabled; the last one is Current().
std::vector<UIRoot*> g_roots;
// Shared by the roots; while it is set, HitTest passes over objects with another tag.
std::optional<std::string> g_touchMask;

template <class F>
void SendTo(Object* o, F f) {
    if (!o || o->Destroyed()) return;
    // Copied first, because a handler may add components to the object while the loop runs.
    std::vector<Component*> parts;
    for (auto& c : o->Components())
        parts.push_back(c.get());
    for (Component* c : parts)
        if (auto* h = dynamic_cast<PointerHandler*>(c); h && !c->Destroyed() && c->IsActiveAndEnabled()) f(*h);
}

bool WantsDrag(Object* o) {
    bool wants = false;
    SendTo(o, [&](PointerHandler& h) { wants = wants || h.WantsDrag(); });
    return wants;
}

/// The axis-aligned world rectangle around a panel's clip region.
ClipRect WorldClip(const Panel& p) {
    Rect r = p.ClipRegion();
    glm::mat3 m = p.GetObject().WorldMatrix();
    // All four corners are transformed, since under rotation any of them may be the outermost.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 c : {glm::vec2(r.Left(), r.Bottom()), glm::vec2(r.Right(), r.Bottom()),
                        glm::vec2(r.Right(), r.Top()), glm::vec2(r.Left(), r.Top())}) {
        glm::vec3 w = m * glm::vec3(c, 1);
        lo = glm::min(lo, glm::vec2(w));
        hi = glm::max(hi, glm::vec2(w));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a, const ClipRect& b) {
    if (!a) return b;
    float l = std::max(a->x, b.x), bo = std::max(a->y, b.y);
    float r = std::min(a->x + a->w, b.x + b.w), t = std::min(a->y + a->h, b.y + b.h);
    // Rectangles that do not meet give a size of 0, not a negative one: 0 to 10 and 20 to 30 yield
    // a width of 0 at 20.
    return ClipRect{l, bo, std::max(0.0f, r - l), std::max(0.0f, t - bo)};
}

// Compares the box around the corners, so a rotated widget may count as overlapping when only its
// box does; touching edges count too.
bool Overlaps(const ClipRect& c, const std::array<glm::vec2, 4>& corners) {
    glm::vec2 lo = corners[0], hi = corners[0];
    for (auto& p : corners)
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    return hi.x >= c.x && lo.x <= c.x + c.w && hi.y >= c.y && lo.y <= c.y + c.h;
}

// One panel met on the walk; clip is already cut by the clips of the panels around it, and rank is
// filled in by Draw after sorting.
struct PanelEntry {
    Panel* panel;  // null for the root's own layer
    int parent;    // enclosing panel entry, -1 for none
    int seq;
    std::optional<ClipRect> clip;
    int rank = 0;
};

// Exactly one of widget and scroll is set.
struct WidgetEntry {
    Widget* widget;  // null for a scroll view's drag area
    ScrollView* scroll;
    int panel;
    int depth;
    int seq;
    float alpha;
};

struct Collector {
    std::vector<PanelEntry> panels;
    std::vector<WidgetEntry> widgets;
    int seq = 0;

    void Visit(Object* o, int panel, float alphaAbove) {
        if (!o->ActiveInHierarchy()) return;
        if (auto* p = o->GetComponent<Panel>(); p && p->IsActiveAndEnabled()) {
            std::optional<ClipRect> clip = panel >= 0 ? panels[panel].clip : std::nullopt;
            if (p->clipping) clip = Intersect(clip, WorldClip(*p));
            panels.push_back({p, panel, seq++, clip});
            // From here down, entries belong to this panel; an index stays valid when the vector
            // grows, a pointer would not.
            panel = static_cast<int>(panels.size()) - 1;
            alphaAbove *= p->alpha;
        }
        // The lowest depth puts the drag area under the panel's widgets, so touchable rows are hit
        // before it.
        if (auto* s = o->GetComponent<ScrollView>(); s && s->IsActiveAndEnabled() && s->dragArea)
            widgets.push_back({nullptr, s, panel, INT_MIN, seq++, 0});
        if (auto* w = o->GetComponent<Widget>(); w && w->IsActiveAndEnabled()) {
            // Alpha multiplies down the tree: a panel at 0.5 and a widget at 0.5 leave the
            // widget's children 0.25 to start from.
            alphaAbove *= w->alpha;
            widgets.push_back({w, nullptr, panel, w->depth, seq++, alphaAbove});
        }
        for (Object* c : o->Children())
            Visit(c, panel, alphaAbove);
    }

    /// The nearest clipping panel with soft edges, in world units.
    std::optional<SoftClip> Soft(int panel) const {
        for (int i = panel; i >= 0; i = panels[i].parent) {
            Panel* p = panels[i].panel;
            if (!p || !p->clipping) continue;
            // The nearest clipping panel decides, even when it has hard edges and one further out
            // has soft ones.
            if (p->clipSoftness.x <= 0 && p->clipSoftness.y <= 0) return std::nullopt;
            // Softness is in the panel's units; abs keeps the band positive when the panel is
            // mirrored.
            glm::vec2 scale = p->GetObject().LossyScale();
            return SoftClip{WorldClip(*p), p->clipSoftness * glm::abs(scale)};
        }
        return std::nullopt;
    }
    /// Soft clipping for widgets that do not fade their own vertices: by where the centre lies.
    float Fade(const WidgetEntry& e, const std::optional<SoftClip>& soft) const {
        if (!soft) return 1;
        return soft->Visibility(glm::vec2(e.widget->GetObject().WorldPosition()));
    }
};

}  // namespace

UIRoot* UIRoot::Create(std::string_view name, int cameraDepth, int layer) {
    Object* root = Object::Create(name);
    root->layer = layer;
    Object* camObject = Object::Create("Camera", root);
    camObject->layer = layer;
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 1;
    cam->depth = cameraDepth;
    cam->cullingMask = 1u << layer;
    auto* ui = root->AddComponent<UIRoot>();
    ui->camera = cam->GetRef<Camera>();
    // The scale depends on the camera, so it is applied once the camera is set.
    ui->ApplyScale();
    return ui;
}

UIRoot* UIRoot::Current() {
    return g_roots.empty() ? nullptr : g_roots.back();
}

void UIRoot::SetTouchMask(std::optional<std::string> mask) {
    g_touchMask = std::move(mask);
}
const std::optional<std::string>& UIRoot::TouchMask() {
    return g_touchMask;
}

Rect UIRoot::ScreenRect() const {
    float aspect = Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / Screen::Height() : 0.5625f;
    float w = kActiveHeight * aspect;
    return {-w * 0.5f, -kActiveHeight * 0.5f, w, kActiveHeight};
}

void UIRoot::OnEnable() {
    Drawable::OnEnable();
    g_roots.push_back(this);
    ApplyScale();
    inputHook_ = World::Current().AddHook(Phase::Input, [this] { ProcessInput(); });
}

void UIRoot::OnDisable() {
    Drawable::OnDisable();
    std::erase(g_roots, this);
    // The world may already be gone when the root is disabled.
    if (World::Exists()) World::Current().RemoveHook(inputHook_);
    if (g_roots.empty()) g_touchMask.reset();
    press_ = {};
}

void UIRoot::ApplyScale() {
    // Without a camera this assumes an orthographic size of 1, as PixelToWorld does.
    float ortho = camera ? camera->orthographicSize : 1.0f;
    float s = ortho / UpScale();
    GetObject().localScale = {s, s, 1};
}

void UIRoot::LateUpdate() {
    glm::ivec2 now(Screen::Width(), Screen::Height());
    if (now == lastScreen_) return;
    lastScreen_ = now;
    ApplyScale();
    Layout();
    // Fires last, so listeners find the new scale and anchored sizes in place.
    onScreenResized.Invoke();
}

void UIRoot::Layout() {
    struct Walker {
        const UIRoot& root;
        void Visit(Object* o, const std::optional<Rect>& parentRect) {
            if (!o->ActiveSelf()) return;
            std::optional<Rect> mine = parentRect;
            auto* w = o->GetComponent<Widget>();
            if (w) {
                // Anchors go first, because the rectangle passed to the children is read from the
                // result.
                if (parentRect) w->ApplyAnchors(*parentRect);
                mine = w->LocalRect();
            } else if (auto* p = o->GetComponent<Panel>(); p && p->clipping) {
                mine = p->ClipRegion();
            } else if (o != &root.GetObject()) {
                // A plain grouping object passes its parent's rectangle on, moved and scaled into its own units,
                // so that a shrunk group's anchored backdrops still reach the screen's edges.
                if (mine) {
                    // For a parent rectangle from x -100 with width 200, a group at 20 scaled by
                    // 0.5 gets x -240 and width 400.
                    mine->x -= o->localPosition.x, mine->y -= o->localPosition.y;
                    glm::vec2 s(o->localScale.x, o->localScale.y);
                    if (s.x != 0) mine->x /= s.x, mine->w /= s.x;
                    if (s.y != 0) mine->y /= s.y, mine->h /= s.y;
                }
            }
            for (Object* c : o->Children())
                Visit(c, mine);
        }
    };
    Walker walker{*this};
    Object& self = GetObject();
    for (Object* c : self.Children())
        walker.Visit(c, ScreenRect());
}

void UIRoot::Draw(DrawList& list, const Camera&) {
    Layout();
    Collector col;
    // Entry 0 is the root's own layer: widgets outside a panel point to it, and its INT_MIN depth
    // sorts it to the back.
    col.panels.push_back({nullptr, -1, col.seq++, std::nullopt});
    for (Object* c : GetObject().Children())
        col.Visit(c, 0, 1.0f);

    std::vector<int> panelOrder(col.panels.size());
    for (size_t i = 0; i < panelOrder.size(); ++i)
        panelOrder[i] = static_cast<int>(i);
    auto panelDepth = [&](int i) { return col.panels[i].panel ? col.panels[i].panel->depth : INT_MIN; };
    std::stable_sort(panelOrder.begin(), panelOrder.end(), [&](int a, int b) { return panelDepth(a) < panelDepth(b); });
    // Each panel gets its own rank, so the widgets of two panels with equal depth do not mix.
    for (size_t r = 0; r < panelOrder.size(); ++r)
        col.panels[panelOrder[r]].rank = static_cast<int>(r);
    std::stable_sort(col.widgets.begin(), col.widgets.end(), [&](const WidgetEntry& a, const WidgetEntry& b) {
        int ra = col.panels[a.panel].rank, rb = col.panels[b.panel].rank;
        if (ra != rb) return ra < rb;
        return a.depth < b.depth;
    });

    candidates_.clear();
    widgetsDrawn_ = 0;
    int queue = kFirstRenderQueue;
    int lastPanel = -1;
    std::vector<Widget*> drawn;
    for (const WidgetEntry& e : col.widgets) {
        if (e.panel != lastPanel) {
            lastPanel = e.panel;
            // A positive starting queue restarts the numbering here, and later panels count on
            // from it.
            if (Panel* p = col.panels[e.panel].panel; p && p->startingRenderQueue > 0) queue = p->startingRenderQueue;
        }
        if (!e.widget) {
            candidates_.push_back({e.scroll->object()->GetRef(), {}, e.scroll->GetRef<ScrollView>(), queue - 1});
            continue;
        }
        Widget* w = e.widget;
        // Numbered before the clip test, so a widget's order does not change as others scroll out
        // of view.
        w->renderOrder_ = queue;
        queue += kRenderQueueStep;
        // Every widget is a candidate: one made touchable after this draw takes touches at once.
        candidates_.push_back({w->object()->GetRef(), w->GetRef<Widget>(), {}, w->renderOrder_});
        const auto& clip = col.panels[e.panel].clip;
        if (clip && !Overlaps(*clip, w->WorldCorners())) continue;
        std::optional<SoftClip> soft = col.Soft(e.panel);
        // Widgets that fade their own vertices get the soft clip through the canvas; others are
        // dimmed as a whole by their centre.
        float a = e.alpha * (w->FadesEdges() ? 1.0f : col.Fade(e, soft));
        if (a <= 0) continue;
        // A list that keeps nothing needs no vertices, only the layout: the widget counts as drawn, for touches
        // and order alike.
        if (list.Discarding()) {
            w->Settle();
        } else {
            WidgetCanvas canvas{list, DrawOrder{w->renderOrder_, 0}, clip, a, w->FadesEdges() ? soft : std::nullopt};
            w->Fill(canvas);
        }
        ++widgetsDrawn_;
        drawn.push_back(w);
    }
    // Runs after the last fill, since a listener may alter or destroy widgets.
    for (Widget* w : drawn)
        if (!w->Destroyed()) w->onDrawn.Invoke(w->renderOrder_);
}

bool UIRoot::PassesClips(const Object& o, glm::vec2 world) const {
    for (const Object* p = &o; p; p = p->Parent()) {
        auto* panel = p->GetComponent<Panel>();
        if (panel && panel->clipping && panel->Visibility(p->WorldToLocal(world)) <= 0) {
            // Points inside the soft band still touch; only the outside is cut.
            if (!panel->ClipRegion().Contains(p->WorldToLocal(world))) return false;
        }
    }
    return true;
}

Object* UIRoot::HitTest(glm::vec2 world) const {
    // From the end, so the object drawn on top is met first.
    for (auto it = candidates_.rbegin(); it != candidates_.rend(); ++it) {
        Object* o = it->object.TryGet();
        // The list dates from the last draw, so the object's state is checked again here.
        if (!o || !o->ActiveInHierarchy()) continue;
        // Untagged objects carry "", yet an empty mask must block them too.
        if (g_touchMask && (g_touchMask->empty() || o->tag != *g_touchMask)) continue;
        if (Widget* w = it->widget.TryGet()) {
            if (!w->IsActiveAndEnabled() || !w->touchable || !w->ContainsWorld(world)) continue;
            if (!PassesClips(*o->Parent(), world)) continue;
        } else if (ScrollView* s = it->scroll.TryGet()) {
            if (!s->IsActiveAndEnabled() || !s->dragArea || !s->ContainsWorld(world)) continue;
            if (o->Parent() && !PassesClips(*o->Parent(), world)) continue;
        } else {
            continue;
        }
        return o;
    }
    return nullptr;
}

glm::vec2 UIRoot::PixelToWorld(glm::vec2 pixel) const {
    if (camera) return camera->ScreenToWorld(pixel);
    // Without a camera: one of orthographic size 1 at the origin.
    float h = static_cast<float>(std::max(1, Screen::Height()));
    // At a height of 800 a unit is 0.0025: pixel row 0 maps to 1 and row 800 to -1, as pixels
    // count downward.
    float unit = 2.0f / h;
    return {(pixel.x - Screen::Width() * 0.5f) * unit, (h * 0.5f - pixel.y) * unit};
}

void UIRoot::ProcessInput() {
    for (const PointerEvent& e : Input::PointerEvents()) {
        glm::vec2 world = PixelToWorld(e.pixel);
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                PointerDown(world);
                break;
            case PointerEvent::Kind::Move:
                PointerMove(world);
                break;
            case PointerEvent::Kind::Up:
                PointerUp(world);
                break;
        }
    }
    if (Input::WheelDelta() != 0) Wheel(Input::WheelDelta());
}

void UIRoot::PointerDown(glm::vec2 world) {
    Object* hit = HitTest(world);
    if (TextInput* focused = TextInput::Focused(); focused && (!hit || &focused->GetObject() != hit))
        focused->SetFocus(false);
    press_ = {};
    if (!hit) return;
    press_.active = true;
    press_.target = hit->GetRef();
    press_.startWorld = press_.lastWorld = world;
    if (auto* s = hit->GetComponentInParent<ScrollView>()) press_.scroll = s->GetRef<ScrollView>();
    // Sent last, when press_ is complete, because a handler may disable this root and so clear it.
    SendTo(hit, [&](PointerHandler& h) { h.OnPointerDown(world); });
}

void UIRoot::PointerMove(glm::vec2 world) {
    if (!press_.active) return;
    glm::vec2 delta = world - press_.lastWorld;
    press_.lastWorld = world;
    Object* target = press_.target.TryGet();
    if (!press_.dragging) {
        float travel = glm::length(world - press_.startWorld) * UpScale();
        if (travel < kDragThreshold) return;
        press_.dragging = true;
        // The first drag covers the whole way from the press, so the content does not lag by the
        // threshold.
        delta = world - press_.startWorld;
        // The scroll view takes the drag unless a handler on the target wants it, as a slider
        // does.
        if (ScrollView* s = press_.scroll.TryGet(); s && !WantsDrag(target)) {
            press_.scrolling = true;
            press_.cancelled = true;
            // The target is released as if the pointer had left it, so no click follows.
            SendTo(target, [](PointerHandler& h) { h.OnPointerUp(false); });
            s->BeginDrag();
        } else {
            SendTo(target, [](PointerHandler& h) { h.OnDragStart(); });
        }
    }
    if (press_.scrolling) {
        if (ScrollView* s = press_.scroll.TryGet()) s->Drag(delta);
    } else {
        SendTo(target, [&](PointerHandler& h) { h.OnDrag(delta, world); });
    }
}

void UIRoot::PointerUp(glm::vec2 world) {
    if (!press_.active) return;
    // Cleared before any handler runs; the copy carries the press through the calls below.
    Press p = press_;
    press_ = {};
    Object* target = p.target.TryGet();
    // The target already got its OnPointerUp when scrolling began.
    if (p.scrolling) {
        if (ScrollView* s = p.scroll.TryGet()) s->EndDrag();
        return;
    }
    if (p.dragging) SendTo(target, [](PointerHandler& h) { h.OnDragEnd(); });
    if (p.cancelled || !target) return;
    // A click needs the release to hit the pressed object as the topmost one; a drag the target
    // handled itself can also end in a click.
    bool inside = HitTest(world) == target;
    SendTo(target, [&](PointerHandler& h) { h.OnPointerUp(inside); });
    if (inside) SendTo(target, [](PointerHandler& h) { h.OnPointerClick(); });
}

void UIRoot::Wheel(float notches) {
    Object* hit = HitTest(PixelToWorld(Input::PointerPosition()));
    if (!hit) return;
    if (auto* s = hit->GetComponentInParent<ScrollView>()) s->Scroll(notches);
}

}  // namespace engine
