#pragma once
// Rendered glyphs of one font face at one pixel size (and outline width), packed onto the shared glyph pages as they
// are first asked for. Glyphs are rendered white so that vertex colours tint them.

#include <SDL_ttf.h>

#include <glm/vec2.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/graphics/glyph_pages.h"
#include "platform/graphics/surface_texture.h"

namespace engine {

struct AtlasGlyph {
    const SurfaceTexture* page = nullptr;  ///< null for a glyph with no pixels (a space)
    glm::vec2 uvMin{0}, uvMax{0};          ///< v up, like every texture coordinate
    glm::vec2 offset{0};                   ///< pixels from the pen on the baseline to the bitmap's top-left, y down
    glm::vec2 size{0};                     ///< bitmap size in pixels
};

/// One open face that every atlas of that face renders with: each asks for its own size and outline first. Keeping
/// one open face rather than one per size saves the font engine's tables, megabytes a face.
struct SharedFont {
    TTF_Font* font = nullptr;
    int pixelSize = 0, outline = 0;
    /// Sets the size and outline when they differ; false when the size cannot be set.
    bool Use(int size, int outlinePixels);
};

class GlyphAtlas {
public:
    /// `font` outlives the atlas; `ascent` is the font's ascent at this size without the outline (an outline makes
    /// the font report a larger one).
    GlyphAtlas(SharedFont& font, int pixelSize, int outline, int ascent);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const AtlasGlyph& Get(char32_t codepoint);
    int PageCount() const { return int(pages_.size()); }

private:
    AtlasGlyph Render(char32_t codepoint);

    SharedFont& font_;
    int pixelSize_;
    int outline_;
    int ascent_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
    std::vector<GlyphPages::Page*> pages_;  // pages holding glyphs of this atlas
};

}  // namespace engine
