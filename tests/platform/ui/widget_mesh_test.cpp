/*
 * Builds small sprite meshes with BuildWidgetMesh and checks them by vertex count, position, uv
 * and total triangle area. Shape supplies a common 200 x 100 sprite, a test changes the fields it
 * is about, and Area reduces the index list to one number. The soft-clip test hands its mesh on to
 * ApplySoftClip, which edits it in place. Checks on fixed vertex numbers rely on the order in
 * which quads and their corners are emitted, so a change of that order breaks them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/soft_clip.h"
#include "platform/ui/widget_mesh.h"

namespace engine {
namespace {

// Each triangle adds half the absolute cross product of two edges, so winding does not matter and
// overlapping triangles count twice. The bound i + 2 < size avoids an unsigned subtraction that
// would wrap on an empty list.
float Area(const WidgetMesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        glm::vec2 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
                  r = m.vertices[m.indices[i + 2]].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

SpriteShape Shape(SpriteType type) {
    SpriteShape s;
    s.rect = {0, 0, 200, 100};
    s.frameSize = {40, 40};
    s.border = {10, 10, 10, 10};
    s.type = type;
    return s;
}

TEST(WidgetMesh, SlicedKeepsCornersAndShrinksThemInASmallRect) {
    WidgetMesh m;
    BuildWidgetMesh(Shape(SpriteType::Sliced), m);
    ASSERT_EQ(m.vertices.size(), 9u * 4);
    // The lower-left corner quad: 10 x 10 units, a quarter of the frame's uv.
    EXPECT_EQ(m.vertices[2].position, glm::vec2(10, 10));
    EXPECT_EQ(m.vertices[2].uv, glm::vec2(0.25f, 0.25f));
    EXPECT_FLOAT_EQ(Area(m), 200 * 100);

    SpriteShape small = Shape(SpriteType::Sliced);
    // The side borders want 10 + 10 units but the rect is 10 wide, so each is halved to 5.
    small.rect = {0, 0, 10, 100};
    small.fillCenter = false;
    m.Clear();
    BuildWidgetMesh(small, m);
    EXPECT_EQ(m.vertices[2].position.x, 5) << "borders wider than the rect share it";
    EXPECT_FLOAT_EQ(Area(m), 10 * 100 - 0);  // the middle column has no width left
}

TEST(WidgetMesh, FillsCutBarsAndCoolDowns) {
    struct Case {
        FillDirection dir;
        float amount;
        bool invert;
        float area;
    } cases[] = {
        {FillDirection::Horizontal, 0.25f, false, 5000}, {FillDirection::Horizontal, 0.25f, true, 5000},
        {FillDirection::Vertical, 0.5f, false, 10000},   {FillDirection::Radial360, 0.25f, false, 5000},
        {FillDirection::Radial360, 0.75f, true, 15000},  // by angle, so only whole quarters are exact areas
        {FillDirection::Radial360, 1.0f, false, 20000},  {FillDirection::Radial360, 0.0f, false, 0},
    };
    for (const Case& c : cases) {
        SpriteShape s = Shape(SpriteType::Filled);
        s.fillDirection = c.dir;
        s.fillAmount = c.amount;
        s.invertFill = c.invert;
        WidgetMesh m;
        BuildWidgetMesh(s, m);
        EXPECT_NEAR(Area(m), c.area, 1) << static_cast<int>(c.dir) << " " << c.amount;
    }
    SpriteShape s = Shape(SpriteType::Filled);
    s.fillAmount = 0.25f;
    s.invertFill = true;
    WidgetMesh m;
    BuildWidgetMesh(s, m);
    // The filled part is 200 * 0.25 = 50 wide and ends at x = 200, so it starts at 150; its uv
    // starts at 1 - 0.25.
    EXPECT_EQ(m.vertices[0].position.x, 150) << "an inverted bar fills from the right";
    EXPECT_EQ(m.vertices[0].uv.x, 0.75f);
    // A radial quarter from straight up, clockwise, covers the upper-right.
    s.fillDirection = FillDirection::Radial360;
    s.invertFill = false;
    m.Clear();
    BuildWidgetMesh(s, m);
    for (auto& v : m.vertices)
        EXPECT_GE(v.position.x, 100 - 0.01f);
}

TEST(WidgetMesh, TilesRepeatAndFlipsMirrorTheUv) {
    SpriteShape s = Shape(SpriteType::Tiled);
    s.rect = {0, 0, 100, 40};
    WidgetMesh m;
    BuildWidgetMesh(s, m);
    EXPECT_EQ(m.vertices.size(), 3u * 4);  // 40 + 40 + a 20-wide remainder
    // Vertices 8 to 11 are the third tile; vertex 9 is on its cut side, where 20 of the frame's 40
    // units give 0.5.
    EXPECT_FLOAT_EQ(m.vertices[9].uv.x, 0.5f);

    s = Shape(SpriteType::Simple);
    s.flip = Flip::Both;
    m.Clear();
    BuildWidgetMesh(s, m);
    EXPECT_EQ(m.vertices[0].uv, glm::vec2(1, 1));
}

TEST(SoftClip, QuadsAreCutAtTheBandsAndFadeAcrossThemOnly) {
    SoftClip clip{{0, 0, 100, 100}, {0, 10}};
    WidgetMesh m;
    SpriteShape s;
    s.rect = {20, -5, 60, 50};  // reaches below the clip and into the lower band
    BuildWidgetMesh(s, m);
    ApplySoftClip(clip, true, m);
    ASSERT_EQ(m.vertices.size(), 8u) << "one cut, at the band's inner line y = 10";
    // A height without a vertex yields -1, which none of the alpha checks below accepts.
    auto alphaAt = [&](float y) {
        for (auto& v : m.vertices)
            if (v.position.y == y) return v.color.a;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(alphaAt(-5), 0);
    EXPECT_FLOAT_EQ(alphaAt(10), 1);
    EXPECT_FLOAT_EQ(alphaAt(45), 1);
    for (auto& v : m.vertices) {
        if (v.position.y == 10) {
            // The quad runs from -5 to 45, so the cut lies (10 + 5) / 50 = 0.3 of the way up.
            EXPECT_FLOAT_EQ(v.uv.y, 0.3f) << "uv follows the cut";
        }
    }
}

}  // namespace
}  // namespace engine
