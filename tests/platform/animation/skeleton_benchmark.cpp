// Measures what a crowd of rigs costs per frame. Run with --gtest_also_run_disabled_tests; it prints, it asserts
// nothing about speed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../graphics/render_fixture.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_library.h"
#include "platform/animation/skeleton_player.h"
#include "platform/core/time.h"
#include "platform/graphics/draw_list.h"

namespace engine {
namespace {

using testing::kUnitsPerWorld;

// A figure about the size of the game's: 16 bones in a chain of limbs, 16 slots, a two-second looping clip that
// keys every bone and a few slots.
std::string FigureRig() {
    // The parts of the JSON grow side by side and are joined at the end. Only bones starts with an
    // entry, so it always adds a leading comma; the others leave it out at i == 0.
    std::string bones = R"({"name": "root"})", slots, attachments, timelines, slotKeys;
    // Entry i is the parent of bone "b" + i. Each parent is the root or has a lower number, as the
    // loader rejects a bone listed before its parent.
    const char* parents[] = {"root", "b0", "b1", "b2",  "b0",  "b4", "b5", "b0",
                             "b7",   "b8", "b0", "b10", "b11", "b3", "b6"};
    for (int i = 0; i < 15; ++i) {
        const std::string name = "b" + std::to_string(i);
        bones += R"(, {"name": ")" + name + R"(", "parent": ")" + parents[i] + R"(", "x": 3, "y": 8, "rotation": 5})";
    }
    for (int i = 0; i < 16; ++i) {
        // Slot 0 hangs on the root and slot i on bone i - 1, so the 16 slots cover all 16 bones
        // and the timelines below key each bone once.
        const std::string bone = i == 0 ? "root" : "b" + std::to_string(i - 1), slot = "s" + std::to_string(i);
        slots += std::string(i ? ", " : "") + R"({"name": ")" + slot + R"(", "bone": ")" + bone +
                 R"(", "attachment": "part"})";
        attachments += std::string(i ? ", " : "") + "\"" + slot + R"(": {"part": {"y": -4}, "part_b": {}})";
        timelines += std::string(i ? ", " : "") + "\"" + bone +
                     R"(": {"rotate": [[0, 0], [0.5, 20, [0.3, 0, 0.7, 1]], [1, -10], [2, 0]],
                          "translate": [[0, 0, 0], [1, 2, 1], [2, 0, 0]]})";
        // Slots 0, 4, 8 and 12 get keys. Slot 0 is among them, so the comma test on i still holds
        // for the first entry.
        if (i % 4 == 0)
            slotKeys +=
                std::string(i ? ", " : "") + "\"" + slot +
                R"(": {"attachment": [[0, "part"], [1, "part_b"]], "color": [[0, "ffffffff"], [2, "ff8080ff"]]})";
    }
    return R"({"name": "figure", "bones": [)" + bones + R"(], "slots": [)" + slots + R"(], "attachments": {)" +
           attachments + R"(}, "animations": {"run": {"duration": 2, "bones": {)" + timelines + R"(}, "slots": {)" +
           slotKeys + "}}}}";
}

TEST(SkeletonBenchmark, DISABLED_ThirtyFiguresPerFrame) {
    auto rig = SkeletonData::FromJson(FigureRig());
    constexpr int kFigures = 30, kFrames = 2000;
    std::vector<std::unique_ptr<SkeletonPlayer>> crowd;
    for (int i = 0; i < kFigures; ++i) {
        crowd.push_back(std::make_unique<SkeletonPlayer>());
        crowd.back()->SetSkeleton(rig);
        crowd.back()->SetAnimation("run", true);
        // Spreads the figures over the clip, from 0 to 2.03 s, so they do not all sample the same
        // moment and swap attachments in the same frame.
        crowd.back()->SetTrackTime(0.07f * float(i));
    }
    // Building the rig and the players stays outside the timed part. All frames are timed as one
    // span and divided when printing, so reading the clock adds next to nothing.
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f)
        for (auto& p : crowd)
            p->Step(1.0f / 60);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d figures of %zu bones: %.3f ms per frame\n", kFigures, rig->bones.size(), ms / kFrames);
}

// The game's own hero with weapon and shield, ten of each drawn through the renderer offscreen.
TEST(SkeletonBenchmark, DISABLED_ThirtyGameRigsDrawnPerFrame) {
    // No fallback folder here: without the variable the test is skipped.
    const char* content = std::getenv("KELVAND_CONTENT");
    if (!content) GTEST_SKIP() << "needs KELVAND_CONTENT";
    HostOptions o;
    o.offscreen = true;
    Host host(o);
    ManualClock clock{0};
    World world{clock};
    // Both libraries are shared by the whole process, so they are filled before the rigs are
    // looked up by name and reset at the end.
    SpriteLibrary::LoadFolder(std::string(content) + "/atlas");
    SkeletonLibrary::SetFolder(std::string(content) + "/skeleton");
    Object* root = Object::Create("Root");
    // Scales the whole crowd down, so the positions below can be given in the game's units.
    root->localScale = glm::vec3(1.0f / kUnitsPerWorld);
    Object::Create("Camera")->AddComponent<Camera>();
    std::vector<SkeletonAnimation*> crowd;
    for (int i = 0; i < 10; ++i)
        for (const char* rig : {"hero_shield", "hero_1", "hero_weapon"}) {
            Object* f = Object::Create(rig, root);
            // The position depends on i alone, so the three rigs of one round stand on the same
            // spot, and the ten spots run from -250 to 245.
            f->localPosition = {-250.0f + 55.0f * float(i), 0, 0};
            auto* s = f->AddComponent<SkeletonAnimation>();
            // Stops here if a rig cannot be found; otherwise the figures printed would be for a
            // smaller crowd.
            ASSERT_TRUE(s->SetSkeletonName(rig));
            s->SetAnimation("run", true);
            crowd.push_back(s);
        }
    constexpr int kFrames = 500;
    DrawList list;
    const Camera& camera = *GraphicsSystem::Cameras().front();
    double stepMs = 0, drawMs = 0, renderMs = 0;
    // World::Frame is not called. Step and Draw are called directly, so that posing and building
    // geometry can be timed apart.
    for (int f = 0; f < kFrames; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        for (auto* s : crowd)
            s->Step(1.0f / 60);
        auto t1 = std::chrono::steady_clock::now();
        // Emptied every frame, so the quad count printed at the end is that of a single frame.
        list.Clear();
        for (auto* s : crowd)
            s->Draw(list, camera);
        auto t2 = std::chrono::steady_clock::now();
        // Render is not handed the list filled above; that list serves only the geometry time and
        // the quad count.
        GraphicsSystem::Render();
        auto t3 = std::chrono::steady_clock::now();
        stepMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        drawMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        renderMs += std::chrono::duration<double, std::milli>(t3 - t2).count();
    }
    std::printf("30 game rigs (%zu quads): pose %.3f ms, geometry %.3f ms, whole render %.3f ms per frame (%d calls)\n",
                list.Items().size(), stepMs / kFrames, drawMs / kFrames, renderMs / kFrames,
                GraphicsSystem::Stats().drawCalls);
    SpriteLibrary::Reset();
    SkeletonLibrary::Reset();
}

}  // namespace
}  // namespace engine
