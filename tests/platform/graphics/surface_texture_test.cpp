/*
 * Checks the rule that decides whether a picture is read at half size, and the averaging that
 * makes the half-size copy. The pictures are built texel by texel as small surfaces, halved, and
 * read back with the same row arithmetic they were written with. Nothing here needs a window or a
 * renderer.
 */
#include "platform/graphics/surface_texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct Px {
    uint8_t r, g, b, a;
};

SurfacePtr Picture(int w, int h, std::initializer_list<Px> texels) {
    // RGBA32 means the bytes r, g, b, a in memory order on any endianness, which is what lets a Px
    // be laid straight over the pixels.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    // The texels are given row by row from the top left and must number w * h, as the loop takes
    // one per pixel.
    auto it = texels.begin();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, ++it)
            static_cast<Px*>(s->pixels)[y * (s->pitch / 4) + x] = *it;
    return s;
}

Px At(const SDL_Surface* s, int x, int y) {
    // The pitch counts bytes and may include padding, so rows are stepped by pitch / 4 and not by
    // the width.
    return static_cast<const Px*>(s->pixels)[y * (s->pitch / 4) + x];
}

TEST(SurfaceTextureHalving, OnlyPicturesFinerThanTwiceTheScreenAreHalved) {
    struct Case {
        float texelsPerUnit;
        int screenHeight;
        bool halved;
    };
    // The halved cases share one ratio, 2 / 1138 = 4 / 2276 = 1 / 569; at about half of it, 1 /
    // 1138 or 2 / 2340, the full picture is kept. A zero density or height gives false.
    for (const Case& c : {Case{2, 1138, true}, Case{2, 2340, false}, Case{4, 2276, true}, Case{1, 569, true},
                          Case{1, 1138, false}, Case{0, 1138, false}, Case{2, 0, false}}) {
        EXPECT_EQ(SurfaceTexture::ReadsAtHalfSize(c.texelsPerUnit, c.screenHeight), c.halved)
            << c.texelsPerUnit << " texels per unit on " << c.screenHeight << " pixels";
    }
}

TEST(SurfaceTextureHalving, ColourComesFromCoveredTexelsAndClearOnesKeepTheirBleed) {
    // Left block: one opaque red texel among clear green ones (their colour is only bleed). Right: all clear blue.
    const Px red{255, 0, 0, 255}, clearGreen{0, 255, 0, 0}, clearBlue{0, 0, 255, 0};
    SurfacePtr s = Picture(4, 2, {red, clearGreen, clearBlue, clearBlue, clearGreen, clearGreen, clearBlue, clearBlue});
    SurfacePtr half(SurfaceTexture::Halve(s.get()));
    ASSERT_TRUE(half);
    ASSERT_EQ(half->w, 2);
    ASSERT_EQ(half->h, 1);
    const Px left = At(half.get(), 0, 0), right = At(half.get(), 1, 0);
    // Weighted by alpha only the red texel counts; a plain average would give r 64 and g 191.
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.g, 0);
    EXPECT_EQ(left.a, 64);  // a quarter covered, rounded
    EXPECT_EQ(right.b, 255);
    EXPECT_EQ(right.a, 0);
}

TEST(SurfaceTextureHalving, OddSizesKeepTheirLastRowAndColumn) {
    const Px w{255, 255, 255, 255}, k{0, 0, 0, 255};
    // Three texels round up to two: the black 2 by 2 block makes the first texel, the white last
    // column and row make the other three.
    SurfacePtr s = Picture(3, 3, {k, k, w, k, k, w, w, w, w});
    SurfacePtr half(SurfaceTexture::Halve(s.get()));
    ASSERT_TRUE(half);
    ASSERT_EQ(half->w, 2);
    ASSERT_EQ(half->h, 2);
    EXPECT_EQ(At(half.get(), 0, 0).r, 0);
    EXPECT_EQ(At(half.get(), 1, 0).r, 255);
    EXPECT_EQ(At(half.get(), 0, 1).r, 255);
    EXPECT_EQ(At(half.get(), 1, 1).r, 255);
}

}  // namespace
}  // namespace engine
