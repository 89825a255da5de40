#pragma once
// The interface's root: a drawable on the interface camera that lays out, orders and draws every widget below it,
// and turns the pointer into presses, clicks, drags and scrolls.
//
// The interface is 640 x 1138 units with the origin in the middle and y up. Its active height is always 1138, so the
// root is scaled by 1 / upScale to span a camera of orthographic size 1; on a screen narrower than 9:16 the scalers
// shrink the contents while anchored backdrops and bars stretch to the screen's full rectangle.

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/graphics/drawable.h"
#include "platform/ui/rect.h"

namespace engine {

class Camera;
class Panel;
class ScrollView;
class Widget;

class UIRoot : public Drawable {
public:
    static constexpr float kActiveHeight = 1138;
    static constexpr float kBaseWidth = 640;
    /// Render queue of the first panel's widgets, and the step between widgets, which leaves room for world
    /// figures placed a few queues above a widget.
    static constexpr int kFirstRenderQueue = 3000;
    static constexpr int kRenderQueueStep = 10;
    /// Pointer travel, in interface units, that turns a press into a drag.
    static constexpr float kDragThreshold = 10;

    /// Makes a root object with its camera (a child named "Camera") on `layer`, drawing at `cameraDepth`.
    static UIRoot* Create(std::string_view name, int cameraDepth = 10, int layer = 5);
    /// The most recently enabled root, or null.
    static UIRoot* Current();

    Ref<Camera> camera;

    float ActiveHeight() const { return kActiveHeight; }
    float UpScale() const { return kActiveHeight * 0.5f; }
    /// The screen's rectangle in interface units (height 1138, width after the screen's aspect), centred on 0.
    Rect ScreenRect() const;
    /// Fired when the screen's size changed, after anchors were laid out again; scalers listen here.
    Event<> onScreenResized;

    /// Lays out anchored widgets below the root, top down.
    void Layout();
    /// The topmost touchable widget's object at a world point (or a scroll view's drag area), honouring the touch
    /// mask and the panels' clipping. Uses the order of the last draw.
    Object* HitTest(glm::vec2 world) const;
    /// Screen pixels to world units through the interface camera.
    glm::vec2 PixelToWorld(glm::vec2 pixel) const;
    /// Feeds this frame's pointer and wheel (the root does this itself in the frame's input phase).
    void ProcessInput();

    /// The touch mask: unset lets every widget be touched; any value lets only objects with that tag be touched,
    /// so "" or a tag nobody carries blocks every touch.
    static void SetTouchMask(std::optional<std::string> mask);
    static const std::optional<std::string>& TouchMask();
    /// Forgets the interface's process-wide settings (touch mask, click sound, focused field), for a fresh start.
    static void ResetStatics();
    /// The object under the current press, or null.
    Object* PressedObject() const { return press_.target.TryGet(); }

    void Draw(DrawList& list, const Camera& camera) override;

    /// Widgets drawn last frame and draw calls they would need at most (for the frame statistics).
    int WidgetsDrawn() const { return widgetsDrawn_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Candidate {
        Ref<Object> object;
        Ref<Widget> widget;  // null for a scroll view's drag area
        Ref<ScrollView> scroll;
        int order;
    };
    struct Press {
        Ref<Object> target;
        Ref<ScrollView> scroll;
        glm::vec2 startWorld{0}, lastWorld{0};
        bool active = false, dragging = false, scrolling = false, cancelled = false;
    };
    void PointerDown(glm::vec2 world);
    void PointerMove(glm::vec2 world);
    void PointerUp(glm::vec2 world);
    void Wheel(float notches);
    bool PassesClips(const Object& o, glm::vec2 world) const;
    void ApplyScale();

    std::vector<Candidate> touchables_;  // bottom to top
    Press press_;
    glm::ivec2 lastScreen_{0, 0};
    int inputHook_ = 0;
    int widgetsDrawn_ = 0;
};

}  // namespace engine
