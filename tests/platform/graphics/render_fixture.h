#pragma once
// An offscreen renderer, a world and a tiny atlas the test writes itself, for tests that draw and read pixels back.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/screenshot.h"
#include "platform/graphics/sprite_library.h"
#include "platform/host/host.h"

namespace engine::testing {

using Rgb = std::array<int, 3>;

/// Interface units per world unit with size-1 cameras (half the interface's height).
constexpr float kUnitsPerWorld = 569.0f;

/// Writes atlas "test" with 8 x 8 px sprites: red, green, white, and "split" (left half red, right half green).
inline std::string WriteTestAtlas() {
    static int made = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("kelvand_atlas_" + std::to_string(getpid()) + "_" + std::to_string(made++));
    std::filesystem::create_directories(dir);
    constexpr int kW = 48, kH = 16;
    std::vector<uint8_t> px(kW * kH * 4, 0);
    auto fill = [&](int x0, int w, uint8_t r, uint8_t g, uint8_t b) {
        for (int y = 2; y < 10; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                uint8_t* p = &px[size_t(y * kW + x) * 4];
                p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
            }
    };
    fill(2, 8, 255, 0, 0);
    fill(14, 8, 0, 255, 0);
    fill(26, 8, 255, 255, 255);
    fill(38, 4, 255, 0, 0);
    fill(42, 4, 0, 255, 0);
    Screenshot::WritePng((dir / "test.png").string(), px.data(), kW, kH);
    std::ofstream(dir / "test.json") << R"({"image": "test.png", "scale": 2, "size": [48, 16], "sprites": {
        "red": {"rect": [2, 2, 8, 8]}, "green": {"rect": [14, 2, 8, 8]},
        "white": {"rect": [26, 2, 8, 8], "pivot": [0, 0]}, "split": {"rect": [38, 2, 8, 8]}}})";
    return dir.string();
}

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        HostOptions o;
        o.offscreen = true;
        o.width = 640;
        o.height = 1138;
        host_ = new Host(o);
        atlasDir_ = WriteTestAtlas();
    }
    static void TearDownTestSuite() {
        SpriteLibrary::Reset();
        delete host_;
        host_ = nullptr;
        std::filesystem::remove_all(atlasDir_);
    }
    void SetUp() override {
        SpriteLibrary::Reset();
        ASSERT_TRUE(SpriteLibrary::LoadFolder(atlasDir_));
        root = Object::Create("Root");
        root->localScale = glm::vec3(1.0f / kUnitsPerWorld);
        camera = Object::Create("Camera")->AddComponent<Camera>();
    }
    void TearDown() override { GraphicsSystem::Reset(); }

    /// The colour at interface position (x, y) (origin in the middle, y up).
    Rgb At(float x, float y) {
        if (pixels_.empty()) pixels_ = Screenshot::Read(w_, h_);
        const int px = int(float(w_) / 2 + x), py = int(float(h_) / 2 - y);
        const uint8_t* p = &pixels_[(size_t(py) * size_t(w_) + size_t(px)) * 4];
        return {p[0], p[1], p[2]};
    }
    void Redraw() { pixels_.clear(); }

    static inline Host* host_ = nullptr;
    static inline std::string atlasDir_;
    ManualClock clock{0};
    World world{clock};
    Object* root = nullptr;
    Camera* camera = nullptr;

private:
    std::vector<uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

}  // namespace engine::testing
