// Frame cost of a busy screen, offscreen. Disabled by default: run with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/graphics/sprite_renderer.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

using RenderBench = RenderTest;

TEST_F(RenderBench, DISABLED_FourHundredSpritesAndThreeFullScreenLayers) {
    const char* names[] = {"red", "green", "white"};
    // Three half-transparent layers of the full 640 x 1138 output make every pixel blend several
    // times.
    for (int layer = 0; layer < 3; ++layer) {
        auto* s = Object::Create("Layer", root)->AddComponent<SpriteRenderer>();
        s->SetSprite(names[layer]);
        s->size = {640, 1138};
        s->color.a = 0.5f;
        s->sortingOrder = -10 + layer;
        // white has its pivot at the lower-left corner, so half the size is taken off to centre it
        // like the other two.
        if (layer == 2) s->GetObject().localPosition = {-320, -569, 0};  // pivot at its corner
    }
    for (int i = 0; i < 400; ++i) {
        Object* o = Object::Create("Sprite", root);
        // A grid of 20 by 20: x runs from -290 to 280 and y from -500 to 450; i / 20 is integer
        // division, so it gives the row.
        o->localPosition = {float(i % 20) * 30 - 290, float(i / 20) * 50 - 500, 0};
        o->localRotation = float(i * 7 % 360);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(names[i % 2]);
        s->size = {40, 40};
        s->grey = i % 10 == 0;  // some material changes, as a real screen has
    }
    // Thirty frames run unmeasured first, so one-time work at the start stays out of the samples.
    for (int i = 0; i < 30; ++i)
        host_->RunFrame(1.0 / 60);
    std::vector<double> ms, drawing;
    for (int i = 0; i < 300; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        host_->RunFrame(1.0 / 60);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        drawing.push_back(host_->Stats().lastLogicMs);
    }
    // Sorted so that a percentile is an index: of 300 samples p50 is at index 150, p99 at 297 and
    // the maximum is the last.
    std::sort(ms.begin(), ms.end());
    std::sort(drawing.begin(), drawing.end());
    std::printf("world frame with drawing, before presenting: p50 %.2f ms\n", drawing[drawing.size() / 2]);
    std::printf("renderer %s, %dx%d: %d draw calls, %d items; frame ms p50 %.2f p99 %.2f max %.2f\n",
                host_->RendererName().c_str(), host_->OutputSize().x, host_->OutputSize().y,
                GraphicsSystem::Stats().drawCalls, GraphicsSystem::Stats().items, ms[ms.size() / 2],
                ms[ms.size() * 99 / 100], ms.back());
}

}  // namespace
}  // namespace engine::testing
