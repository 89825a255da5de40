#pragma once
// The texture pages that every glyph atlas packs its glyphs onto. Sharing them keeps the memory of many text sizes
// small and lets labels of different sizes draw in one batch. A page goes once no atlas holds glyphs on it.

#include <memory>
#include <vector>

#include "platform/graphics/surface_texture.h"

namespace engine {

class GlyphPages {
public:
    struct Page {
        std::unique_ptr<SurfaceTexture> texture;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        int users = 0;  ///< atlases with glyphs here
    };
    static constexpr int kPageSize = 1024;

    /// Finds room for a w x h bitmap on the newest page (or a new one). Null when it cannot fit any page.
    static Page* Place(int w, int h, int& x, int& y);
    /// An atlas starts or stops using a page.
    static void AddUser(Page* page) { ++page->users; }
    static void RemoveUser(Page* page);
    static int Count();
};

}  // namespace engine
