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

class GlyphAtlas {
public:
    /// `font` is owned by the atlas and already set to its size and outline; `ascent` is the font's ascent without
    /// the outline (an outline makes the font report a larger one).
    GlyphAtlas(TTF_Font* font, int outline, int ascent);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const AtlasGlyph& Get(char32_t codepoint);
    int PageCount() const { return int(pages_.size()); }

private:
    AtlasGlyph Render(char32_t codepoint);

    TTF_Font* font_;
    int outline_;
    int ascent_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
    std::vector<GlyphPages::Page*> pages_;  // pages holding glyphs of this atlas
};

}  // namespace engine
