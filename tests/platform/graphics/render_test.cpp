/*
 * Draws sprites and boxes through real cameras into an offscreen image and compares single pixels
 * with the expected colour; a few tests read sprite frames, camera maths, draw statistics or a
 * bare DrawList instead. Sprites and boxes hang under the fixture's root, whose scale of
 * 1/kUnitsPerWorld lets a test place and sample in interface units, with the origin in the middle
 * of the screen and y up. The first At reads the picture and later ones reuse it, so Redraw has to
 * come between a change and the next look.
 */
#include "platform/graphics/sprite_renderer.h"

#include <gtest/gtest.h>

#include "platform/graphics/sprite_mesh.h"
#include "platform/graphics/texture.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlack{0, 0, 0}, kYellow{255, 255, 0}, kWhite{255, 255, 255};

/// A drawable that draws one plain rectangle in interface units, clipped when asked.
struct ClippedBox : Drawable {
    glm::vec2 min, max;
    Color color = Color::White();
    // In world units, unlike min and max, which toWorld scales down.
    std::optional<ClipRect> clip;
    const Texture* texture = nullptr;  ///< stretched over the box when set
    void Draw(DrawList& list, const Camera&) override {
        SpritePlacement p;
        p.toWorld = GetObject().WorldMatrix();
        p.min = min, p.max = max, p.color = color, p.clip = clip;
        if (!texture) return SpriteMesh::Solid(list, p);
        SpriteFrame whole;
        whole.texture = texture;
        SpriteMesh::Simple(list, {}, whole, p);
    }
};

class SpriteDrawing : public RenderTest {
protected:
    // at is where the pivot goes: the centre of the sprite for red, green and split, but the
    // lower-left corner for white.
    SpriteRenderer* Sprite(const char* name, glm::vec2 at, float size = 40, Object* parent = nullptr) {
        Object* o = Object::Create(name, parent ? parent : root);
        o->localPosition = {at.x, at.y, 0};
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(name);
        s->size = {size, size};
        return s;
    }
};

TEST_F(SpriteDrawing, OrderIsCameraThenRenderQueueThenSortingOrderThenSubmission) {
    auto* a = Sprite("red", {0, 0});
    auto* b = Sprite("green", {0, 0});
    EXPECT_EQ(At(0, 0), kGreen) << "later submission is on top";
    a->sortingOrder = 1;
    Redraw();
    EXPECT_EQ(At(0, 0), kRed) << "a higher sorting order is on top";
    // b keeps its lower sorting order and still wins, so the queue is compared first.
    b->renderQueue = 3100;
    Redraw();
    EXPECT_EQ(At(0, 0), kGreen) << "the render queue comes before the sorting order";

    // A second camera that draws only layer 1 draws after the first, whatever the queues say.
    auto* front = Object::Create("Front")->AddComponent<Camera>();
    front->depth = 1;
    front->cullingMask = 1u << 1;
    auto* c = Sprite("red", {0, 0});
    c->GetObject().layer = 1;
    // A queue of 0 would put c under a and b if queues were compared across cameras.
    c->renderQueue = 0;
    camera->cullingMask = 1u << 0;
    Redraw();
    EXPECT_EQ(At(0, 0), kRed);
    // Now the front camera draws first, and the main one puts b's green over it.
    front->depth = -1;
    Redraw();
    EXPECT_EQ(At(0, 0), kGreen);
}

TEST_F(SpriteDrawing, EffectsChangeThePixels) {
    struct Case {
        const char* what;
        const char* sprite;
        void (*set)(SpriteRenderer&);
        Rgb expected;
    };
    // The sprite is drawn over a green one, so additive red gives yellow and a transparent sprite
    // leaves green; a half flash lifts red's empty channels to 0.5 × 255, about 128.
    const Case cases[] = {
        {"tint multiplies", "white", [](SpriteRenderer& s) { s.color = Color::Rgba8(0, 0, 255); }, Rgb{0, 0, 255}},
        {"grey desaturates", "red", [](SpriteRenderer& s) { s.grey = true; }, Rgb{76, 76, 76}},
        {"a full flash paints the sprite white", "red", [](SpriteRenderer& s) { s.flash = Color::White(); }, kWhite},
        {"or black", "red", [](SpriteRenderer& s) { s.flash = Color::Black(); }, kBlack},
        {"a half flash blends", "red", [](SpriteRenderer& s) { s.flash = Color::White().WithAlpha(0.5f); },
         Rgb{255, 128, 128}},
        {"additive adds to what is below", "red", [](SpriteRenderer& s) { s.additive = true; }, kYellow},
        {"transparent draws nothing", "red", [](SpriteRenderer& s) { s.color.a = 0; }, kGreen},
    };
    for (const Case& c : cases) {
        Sprite("green", {0, 0}, 80);
        auto* s = Sprite(c.sprite, {0, 0});
        // white hangs from its lower-left corner, so half its size of 40 is taken off to cover the
        // sampled point.
        if (std::string(c.sprite) == "white")
            s->sprite = SpriteLibrary::Find("white"), s->GetObject().localPosition = {-20, -20, 0};
        c.set(*s);
        Redraw();
        const Rgb got = At(0, 0);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[size_t(k)], c.expected[size_t(k)], 2) << c.what;
        // Takes this case's sprites out of the picture; the new root needs the same scale as the
        // one SetUp made.
        Object::Destroy(root);
        root = Object::Create("Root");
        root->localScale = glm::vec3(1.0f / kUnitsPerWorld);
    }
}

TEST_F(SpriteDrawing, LibraryFindsSpritesAndRemembersWhatWasMissing) {
    const SpriteFrame* red = SpriteLibrary::Find("red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->size, glm::vec2(4, 4)) << "8 px at 2 px a unit";
    // Half a texel inside the sprite's rectangle, so filtering stays off the padding. At 2 px a unit on this
    // screen the atlas (every rectangle on even texels) is read at half size: half of its texel is one of the file's.
    EXPECT_FLOAT_EQ(red->uvMin.x, 3.0f / 48.0f);
    // Both bounds are the rectangle's start of 2 plus an inset of 1 texel: 3 of 48 across, 3 of 16
    // down from the top.
    EXPECT_FLOAT_EQ(red->uvMax.y, 1.0f - 3.0f / 16.0f) << "v runs up from the image's bottom";
    EXPECT_EQ(SpriteLibrary::Find("test", "red"), red);
    EXPECT_FALSE(SpriteLibrary::Find("other", "red"));
    EXPECT_FALSE(SpriteLibrary::Find("no_such_sprite"));
    // A second miss of the same name must not add a second entry.
    SpriteLibrary::Find("no_such_sprite");
    EXPECT_EQ(std::count(SpriteLibrary::Missing().begin(), SpriteLibrary::Missing().end(), "no_such_sprite"), 1);
    EXPECT_TRUE(SpriteLibrary::Preload("test"));
    EXPECT_FALSE(SpriteLibrary::Preload("other"));
    EXPECT_FALSE(SpriteLibrary::LoadFolder(atlasDir_ + "/none")) << "an unreadable folder fails";

    // A broken atlas fails the load but leaves the others usable.
    const std::string broken = atlasDir_ + "/broken";
    std::filesystem::create_directories(broken);
    std::filesystem::copy_file(atlasDir_ + "/test.png", broken + "/good.png");
    std::ofstream(broken + "/good.json")
        << R"({"image": "good.png", "size": [48, 16], "sprites": {"g": {"rect": [0, 0, 4, 4]}}})";
    std::ofstream(broken + "/cut.json") << R"({"image": "good.png", "size": [48,)";
    std::ofstream(broken + "/lost.json") << R"({"image": "lost.png", "size": [8, 8], "sprites": {}})";
    SpriteLibrary::Reset();
    // cut.json ends in the middle and lost.json names an image that isn't there, yet good.json
    // still loads.
    EXPECT_FALSE(SpriteLibrary::LoadFolder(broken));
    EXPECT_TRUE(SpriteLibrary::Find("g"));
    EXPECT_EQ(SpriteLibrary::AtlasNames(), std::vector<std::string>{"good"});

    // Halving needs every sprite to start on an even texel; an odd size ends beside the gap before the next one.
    const std::string odd = atlasDir_ + "/odd";
    std::filesystem::create_directories(odd);
    std::filesystem::copy_file(atlasDir_ + "/test.png", odd + "/good.png");
    std::ofstream(odd + "/sizes.json")
        << R"({"image": "good.png", "size": [48, 16], "sprites": {"a": {"rect": [0, 0, 5, 4]}, "b": {"rect": [6, 0, 4, 4]}}})";
    std::ofstream(odd + "/starts.json")
        << R"({"image": "good.png", "size": [48, 16], "sprites": {"c": {"rect": [1, 0, 4, 4]}}})";
    SpriteLibrary::Reset();
    EXPECT_TRUE(SpriteLibrary::LoadFolder(odd));
    ASSERT_TRUE(SpriteLibrary::Find("b") && SpriteLibrary::Find("c"));
    // b starts at 6 and is inset by 1, c starts at 1 and is inset by 0.5. The 5-wide sprite a
    // doesn't stop the halving, as it ends before b begins.
    EXPECT_FLOAT_EQ(SpriteLibrary::Find("b")->uvMin.x, 7.0f / 48.0f) << "halved: the inset is a texel of the file";
    EXPECT_FLOAT_EQ(SpriteLibrary::Find("c")->uvMin.x, 1.5f / 48.0f) << "read whole: half a texel";
}

TEST_F(SpriteDrawing, PivotFlipAndScrollMoveTheTexture) {
    auto* s = Sprite("split", {0, 0}, 80);
    EXPECT_EQ(At(-20, 0), kRed);
    EXPECT_EQ(At(20, 0), kGreen);
    s->flipX = true;
    Redraw();
    EXPECT_EQ(At(-20, 0), kGreen);
    EXPECT_EQ(At(20, 0), kRed);
    s->flipX = false;
    s->uvOffset = {0.5f, 0};
    Redraw();
    EXPECT_EQ(At(-20, 0), kGreen) << "half a repeat brings the right half to the left";
    EXPECT_EQ(At(20, 0), kRed);
    EXPECT_EQ(At(45, 0), kBlack) << "a scrolled sprite stays within its rectangle";

    auto* w = Sprite("white", {100, 100}, 20);  // pivot at its lower-left corner
    EXPECT_EQ(w->sprite->pivot, glm::vec2(0, 0));
    Redraw();
    EXPECT_EQ(At(110, 110), kWhite);
    // The sprite covers 100 to 120 on both axes, so 110 is inside and 95 outside.
    EXPECT_EQ(At(95, 95), kBlack);
}

TEST_F(SpriteDrawing, SpritesThatMeetShowNoSeam) {
    // Two halves of a backdrop, magnified so that filtering reaches their edges.
    Sprite("white", {-20, -40}, 40);
    // Both hang from the lower-left corner: the first covers y -40 to 0, this one 0 to 40, and
    // they meet at 0.
    Sprite("white", {-20, 0}, 40);
    for (float y : {-1.0f, 0.0f, 1.0f})
        EXPECT_EQ(At(0, y), kWhite) << "at y " << y;
    EXPECT_EQ(At(0, 39), kWhite) << "nor a soft edge where a sprite ends";
}

TEST_F(SpriteDrawing, ClipRectangleCutsDrawing) {
    auto* box = Object::Create("Box", root)->AddComponent<ClippedBox>();
    box->min = {-100, -100}, box->max = {100, 100};
    // Left, bottom, width and height: of a box from -100 to 100, the part from x -50 to 50 is
    // left.
    box->clip = ClipRect{-50 / kUnitsPerWorld, -100 / kUnitsPerWorld, 100 / kUnitsPerWorld, 200 / kUnitsPerWorld};
    EXPECT_EQ(At(0, 0), kWhite);
    EXPECT_EQ(At(-48, 90), kWhite);
    EXPECT_EQ(At(-60, 0), kBlack);
    EXPECT_EQ(At(60, 0), kBlack);
}

TEST_F(SpriteDrawing, TexturesMadeFromPixelsDrawTopRowFirst) {
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255};  // one column: red above green
    auto texture = Texture::FromPixels("made", px, 1, 2);
    ASSERT_TRUE(texture);
    EXPECT_FALSE(Texture::FromPixels("empty", px, 0, 2));
    auto* box = Object::Create("Box", root)->AddComponent<ClippedBox>();
    box->min = {-100, -100}, box->max = {100, 100};
    box->texture = texture.get();
    EXPECT_EQ(At(0, 80), kRed);
    EXPECT_EQ(At(0, -80), kGreen);
    // The box holds a raw pointer to the texture, and this function's handle to it ends at the
    // closing brace, so the box goes first.
    Object::Destroy(&box->GetObject());
}

TEST_F(SpriteDrawing, ConsecutiveItemsSharingAMaterialAreOneDrawCall) {
    // Red and green alternate, yet share the atlas texture, so the change of sprite costs no extra
    // draw call.
    for (int i = 0; i < 100; ++i)
        Sprite(i % 2 ? "red" : "green", {float(i % 10) * 30 - 150, float(i / 10) * 30});
    GraphicsSystem::Render();
    EXPECT_EQ(GraphicsSystem::Stats().drawCalls, 1) << "one atlas, one blend: one batch";
    EXPECT_EQ(GraphicsSystem::Stats().items, 100);

    // The additive sprite falls between normal ones: the first 100, then it alone, then the last
    // one make 3 draw calls.
    Sprite("red", {0, -200})->additive = true;
    Sprite("red", {0, -250});
    GraphicsSystem::Render();
    EXPECT_EQ(GraphicsSystem::Stats().drawCalls, 3) << "a change of blend splits the batch";
}

TEST_F(SpriteDrawing, CameraMapsScreenPixelsToItsWorldAndDrawsWhatItLooksAt) {
    // A camera of size 1 shows 2 world units over the 1138 pixels of the output's height.
    EXPECT_FLOAT_EQ(camera->UnitsPerPixel(), 2.0f / 1138.0f);
    EXPECT_NEAR(camera->HalfExtent().x, 320.0f / 569.0f, 1e-6f);
    camera->GetObject().localPosition = {0.5f, -0.25f, 0};
    const glm::vec2 middle = camera->ScreenToWorld({320, 569});
    EXPECT_NEAR(middle.x, 0.5f, 1e-6f);
    EXPECT_NEAR(middle.y, -0.25f, 1e-6f);
    const glm::vec2 corner = camera->ScreenToWorld({0, 0});  // top-left
    EXPECT_NEAR(corner.x, 0.5f - 320.0f / 569.0f, 1e-6f);
    // Screen y runs down and world y up, so pixel row 0 is one unit above the camera's centre.
    EXPECT_NEAR(corner.y, -0.25f + 1.0f, 1e-6f);
    const glm::vec2 back = camera->WorldToScreen(camera->ScreenToWorld({17, 900}));
    EXPECT_NEAR(back.x, 17, 1e-3f);
    EXPECT_NEAR(back.y, 900, 1e-3f);
    const glm::vec2 lowerLeft = camera->WorldToViewport(camera->ScreenToWorld({0, 1138}));
    EXPECT_NEAR(lowerLeft.x, 0, 1e-5f);
    EXPECT_NEAR(lowerLeft.y, 0, 1e-5f);
    // A point seen through a moved camera lands at the same viewport point of one that did not move.
    auto* other = Object::Create("Other")->AddComponent<Camera>();
    const glm::vec2 v = camera->WorldToViewport({0.7f, 0.1f});
    const glm::vec2 there = other->ViewportToWorld(v);
    // 0.7 - 0.5 and 0.1 + 0.25: the first camera's offset is taken off.
    EXPECT_NEAR(there.x, 0.2f, 1e-5f);
    EXPECT_NEAR(there.y, 0.35f, 1e-5f);
    // Switched off before drawing, or this camera at the origin would draw the sprite away from
    // the middle as well.
    other->SetEnabled(false);

    Sprite("red", {0.5f * kUnitsPerWorld, -0.25f * kUnitsPerWorld});
    EXPECT_EQ(At(0, 0), kRed) << "the sprite under the camera is in the middle of the screen";
}

TEST_F(SpriteDrawing, SlicedKeepsCornersAndTiledRepeats) {
    DrawList list;
    SpriteFrame f;
    f.size = {10, 10};
    f.uvMin = {0, 0}, f.uvMax = {1, 1};
    f.border = {2, 2, 2, 2};
    SpritePlacement p;
    p.min = {0, 0}, p.max = {100, 50};
    SpriteMesh::Sliced(list, {}, f, p);
    ASSERT_EQ(list.Items().size(), 9u);
    // The lower-left corner quad keeps its 2 x 2 units and the border's share of the texture.
    EXPECT_EQ(list.Vertices()[2].position, glm::vec2(2, 2));
    // A border of 2 on a sprite 10 wide is 0.2 of the texture.
    EXPECT_FLOAT_EQ(list.Vertices()[2].uv.x, 0.2f);

    list.Clear();
    p.max = {2, 50};  // narrower than both borders: they shrink together, no middle column
    SpriteMesh::Sliced(list, {}, f, p);
    // Two columns by three rows.
    EXPECT_EQ(list.Items().size(), 6u);

    list.Clear();
    p.max = {25, 10};
    SpriteMesh::Tiled(list, {}, f, p, {10, 10});
    ASSERT_EQ(list.Items().size(), 3u);
    // Four vertices a quad, so 9 is on the right edge of the third tile; 25 units leave it 5 of
    // its 10.
    EXPECT_FLOAT_EQ(list.Vertices()[9].uv.x, 0.5f) << "the last tile is cut, and so is its texture";
}

}  // namespace
}  // namespace engine::testing
