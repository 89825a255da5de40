/*
 * Checks how uploaded texture variants are counted in bytes and let go when idle. A test uploads
 * variants through Get, lets frames pass with BeginFrame, calls ReleaseIdle with a byte budget and
 * a least idle age in frames, and compares the byte count. That count covers all textures
 * together, so the tests measure against the value they start from.
 */
#include "platform/graphics/surface_texture.h"

#include <gtest/gtest.h>

#include <vector>

#include "render_fixture.h"

namespace engine::testing {
namespace {

using Variant = SurfaceTexture::Variant;

class TextureMemory : public RenderTest {
protected:
    static constexpr int kW = 48, kH = 16;  // the test atlas
    // At four bytes a texel one variant takes 48 * 16 * 4 = 3072 bytes.
    static constexpr int64_t kBytes = int64_t(kW) * kH * 4;
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            SurfaceTexture::BeginFrame();
    }
    // Set while the fixture object is constructed, before SetUp runs, so the renderer must exist
    // by then.
    SDL_Renderer* r = GraphicsSystem::Renderer();
};

TEST_F(TextureMemory, AnImageLeftUndrawnGoesOnlyOverTheBudgetLongestUnusedFirstAndComesBackWhenDrawn) {
    auto t = SurfaceTexture::FromFile(atlasDir_ + "/test.png", "idle", kW, kH, 0);
    // The count comes back to this value once the texture is gone, so opening the file adds
    // nothing; the bytes come with Get.
    const int64_t base = SurfaceTexture::UploadedBytes();
    ASSERT_TRUE(t->Get(r, Variant::Silhouette));
    Frames(4);
    ASSERT_TRUE(t->Get(r, Variant::Normal));
    ASSERT_EQ(SurfaceTexture::UploadedBytes(), base + 2 * kBytes);

    Frames(4);  // the silhouette unused for 8 frames, the picture for 4
    SurfaceTexture::ReleaseIdle(base + 2 * kBytes, 1);
    EXPECT_EQ(SurfaceTexture::UploadedBytes(), base + 2 * kBytes) << "within the budget nothing goes";
    // Two variants over the budget, but idle for 8 and 4 frames, both short of 10.
    SurfaceTexture::ReleaseIdle(base, 10);
    EXPECT_EQ(SurfaceTexture::UploadedBytes(), base + 2 * kBytes) << "what was drawn lately stays";
    // Both are idle long enough here, so age decides: the silhouette goes, and that already meets
    // the budget.
    SurfaceTexture::ReleaseIdle(base + kBytes, 2);
    EXPECT_EQ(SurfaceTexture::UploadedBytes(), base + kBytes) << "the longest unused goes first, and only enough";

    // The picture has been idle for exactly 4 frames, so the age limit is inclusive.
    SurfaceTexture::ReleaseIdle(base, 4);
    EXPECT_EQ(SurfaceTexture::UploadedBytes(), base);
    EXPECT_TRUE(t->Get(r, Variant::Normal)) << "read from its file again";
    EXPECT_EQ(SurfaceTexture::UploadedBytes(), base + kBytes);
    t.reset();
    EXPECT_EQ(SurfaceTexture::UploadedBytes(), base);
}

TEST_F(TextureMemory, PixelsMadeInMemoryStayAndChangedPixelsCountTheirVariantsOnce) {
    const int64_t base = SurfaceTexture::UploadedBytes();
    std::vector<uint8_t> px(size_t(kBytes), 255);
    auto made = Texture::FromPixels("made", px.data(), kW, kH);
    auto* t = dynamic_cast<SurfaceTexture*>(made.get());
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->Get(r, Variant::Normal));
    ASSERT_TRUE(t->Get(r, Variant::Grey));
    Frames(10);
    SurfaceTexture::ReleaseIdle(base, 1);
    EXPECT_EQ(SurfaceTexture::UploadedBytes(), base + 2 * kBytes) << "nothing to read them from again";

    t->MarkDirty();
    // The new upload takes the place of the old one in the count, so two variants, 6144 bytes,
    // become one of 3072.
    ASSERT_TRUE(t->Get(r, Variant::Normal));
    EXPECT_EQ(SurfaceTexture::UploadedBytes(), base + kBytes) << "the grey copy of the old pixels is let go";
    made.reset();
    EXPECT_EQ(SurfaceTexture::UploadedBytes(), base);
}

}  // namespace
}  // namespace engine::testing
