/*
 * Renders each glyph on first request, trims it to its visible pixels and copies those onto a
 * shared page. Get answers from the cache and calls Render only on a miss. Render sets the shared
 * font's size and outline first, since another atlas may have changed them, and registers the
 * atlas once as a user of each page it touches.
 */
#include "platform/graphics/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

/// The bounds of the visible pixels of an RGBA32 surface; false when it has none.
bool VisibleBounds(const SDL_Surface* s, SDL_Rect& out) {
    // The bounds start inverted, so maxX still at -1 means that no pixel had alpha. Visible
    // columns 3 to 7 give a width of 5.
    int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3]) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    }
    if (maxX < 0) return false;
    out = {minX, minY, maxX - minX + 1, maxY - minY + 1};
    return true;
}

}  // namespace

bool SharedFont::Use(int size, int outlinePixels) {
    if (!font) return false;
    if (size != pixelSize) {
        // pixelSize changes only on success, so a failed size is tried again on the next call.
        if (TTF_SetFontSize(font, size) != 0) return false;
        pixelSize = size;
    }
    if (outlinePixels != outline) {
        TTF_SetFontOutline(font, outlinePixels);
        outline = outlinePixels;
    }
    return true;
}

GlyphAtlas::GlyphAtlas(SharedFont& font, int pixelSize, int outline, int ascent)
    : font_(font), pixelSize_(pixelSize), outline_(outline), ascent_(ascent) {}

GlyphAtlas::~GlyphAtlas() {
    for (GlyphPages::Page* p : pages_)
        GlyphPages::RemoveUser(p);
}

const AtlasGlyph& GlyphAtlas::Get(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    // A glyph that failed to render is cached blank as well and is not tried again. References
    // into an unordered_map survive later insertions, so callers may hold the result while the
    // atlas lives.
    return glyphs_.emplace(codepoint, Render(codepoint)).first->second;
}

AtlasGlyph GlyphAtlas::Render(char32_t codepoint) {
    AtlasGlyph g;
    if (!font_.Use(pixelSize_, outline_)) return g;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font_.font, uint32_t(codepoint), SDL_Color{255, 255, 255, 255});
    if (!raw) return g;
    // VisibleBounds reads alpha as the fourth byte of each pixel, which this format guarantees.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return g;
    SDL_Rect bounds;
    int x = 0, y = 0;
    GlyphPages::Page* placed = nullptr;
    if (VisibleBounds(s, bounds) && (placed = GlyphPages::Place(bounds.w, bounds.h, x, y))) {
        if (std::find(pages_.begin(), pages_.end(), placed) == pages_.end()) {
            pages_.push_back(placed);
            GlyphPages::AddUser(placed);
        }
        SurfaceTexture& page = *placed->texture;
        // Copies colour and alpha unchanged; blending onto the transparent page would darken the
        // soft edges.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, y, bounds.w, bounds.h};
        SDL_BlitSurface(s, &bounds, page.Surface(), &dst);
        page.MarkDirty();
        const float ps = float(GlyphPages::kPageSize);
        g.page = &page;
        // Surface rows run down and v runs up, so the bitmap's bottom row gives uvMin.
        g.uvMin = {float(x) / ps, 1.0f - float(y + bounds.h) / ps};
        g.uvMax = {float(x + bounds.w) / ps, 1.0f - float(y) / ps};
        // The rendered surface starts at the pen with the line's top at its top; an outline widens it on every side.
        g.offset = {float(bounds.x - outline_), float(bounds.y - outline_ - ascent_)};
        g.size = {float(bounds.w), float(bounds.h)};
    }
    SDL_FreeSurface(s);
    return g;
}

}  // namespace engine
