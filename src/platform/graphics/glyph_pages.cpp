/*
 * Packs bitmaps left to right on shelves, and opens a new shelf or page when the newest page has
 * no room. Only the last page is filled, and space on a page comes back only when the whole page
 * goes. Place leaves the user count alone, so its caller must call AddUser, and the last
 * RemoveUser destroys the page and leaves its pointers dangling.
 */
#include "platform/graphics/glyph_pages.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPadding = 1;  // keeps linear filtering from picking up a neighbour

std::vector<std::unique_ptr<GlyphPages::Page>>& Pages() {
    // Never destroyed: atlases held by other statics let go of their pages when those statics are destroyed.
    static auto* pages = new std::vector<std::unique_ptr<GlyphPages::Page>>();
    return *pages;
}

bool Fits(const GlyphPages::Page& p, int w, int h) {
    const int size = GlyphPages::kPageSize;
    if (p.shelfX + w + kPadding <= size && p.shelfY + h + kPadding <= size) return true;
    return p.shelfY + p.shelfHeight + h + kPadding <= size;  // on a new shelf
}

}  // namespace

GlyphPages::Page* GlyphPages::Place(int w, int h, int& x, int& y) {
    if (w + kPadding > kPageSize || h + kPadding > kPageSize) return nullptr;
    auto& pages = Pages();
    if (pages.empty() || !Fits(*pages.back(), w, h)) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return nullptr;
        SDL_FillRect(s, nullptr, 0);
        auto page = std::make_unique<Page>();
        page->texture = std::make_unique<SurfaceTexture>("glyphs", s);
        pages.push_back(std::move(page));
    }
    Page& p = *pages.back();
    // Fits has already ensured that a new shelf has the height, so only the width decides here.
    if (p.shelfX + w + kPadding > kPageSize) {
        p.shelfY += p.shelfHeight;
        p.shelfX = 0;
        p.shelfHeight = 0;
    }
    // Padding goes left of and above each bitmap. On an empty page a 10 x 12 bitmap lands at (1,
    // 1) and the next one at x = 12, leaving column 11 blank.
    x = p.shelfX + kPadding;
    y = p.shelfY + kPadding;
    p.shelfX += w + kPadding;
    p.shelfHeight = std::max(p.shelfHeight, h + kPadding);
    return &p;
}

void GlyphPages::RemoveUser(Page* page) {
    if (--page->users > 0) return;
    std::erase_if(Pages(), [page](const std::unique_ptr<Page>& p) { return p.get() == page; });
}

int GlyphPages::Count() {
    return int(Pages().size());
}

}  // namespace engine
