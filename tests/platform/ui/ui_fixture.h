#pragma once
// A world with an interface root on a 640 x 1138 screen, where one interface unit is one pixel.

#include <gtest/gtest.h>

#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/host/input.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace engine::testing {

struct UiFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60;
    ManualClock clock{0};
    World world{clock};
    UIRoot* root = nullptr;
    DrawList list;

    void SetUp() override {
        Screen::SetSize(640, 1138);
        Input::Reset();
        UIRoot::SetTouchMask(std::nullopt);
        root = UIRoot::Create("UI");
    }
    void TearDown() override { Input::Reset(); }

    /// One frame of the given length with the pointer events queued, then a draw (which the hit test orders by).
    void Frame(double seconds = kFrame) {
        clock.Advance(seconds);
        world.Frame(seconds);
        Draw();
        Input::BeginFrame();
    }
    void Draw() {
        list.Clear();
        root->Draw(list, *root->camera);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    /// Interface units (origin in the middle, y up) to screen pixels.
    static glm::vec2 Pixel(glm::vec2 units) { return {units.x + 320, 569 - units.y}; }
    void Down(glm::vec2 units) { Input::PushPointer({PointerEvent::Kind::Down, Pixel(units)}); }
    void Move(glm::vec2 units) { Input::PushPointer({PointerEvent::Kind::Move, Pixel(units)}); }
    void Up(glm::vec2 units) { Input::PushPointer({PointerEvent::Kind::Up, Pixel(units)}); }
    void Tap(glm::vec2 units) {
        Down(units);
        Up(units);
        Frame();
    }

    Object* Under() const { return &root->GetObject(); }
    template <class W = Widget>
    W* Add(Object* parent, std::string_view name, glm::vec2 at, glm::vec2 size, int depth = 0, bool touchable = false) {
        Object* o = Object::Create(name, parent ? parent : Under());
        o->localPosition = {at.x, at.y, 0};
        W* w = o->AddComponent<W>();
        w->size = size;
        w->depth = depth;
        w->touchable = touchable;
        return w;
    }
    Panel* AddPanel(Object* parent, std::string_view name, int depth) {
        Object* o = Object::Create(name, parent ? parent : Under());
        Panel* p = o->AddComponent<Panel>();
        p->depth = depth;
        return p;
    }
};

}  // namespace engine::testing
