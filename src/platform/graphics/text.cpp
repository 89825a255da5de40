#include "platform/graphics/text.h"

#include <SDL_ttf.h>
#include <glm/mat2x2.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/graphics/glyph_atlas.h"
#include "platform/graphics/line_breaker.h"
#include "platform/core/utf8.h"
#include "platform/host/input.h"

namespace engine {
namespace {

// Metrics come from the font at this pixel size and are scaled to the style's size.
constexpr int kMetricsSize = 128;
// Lines are this many ems apart, before the style's extra spacing.
constexpr float kLineHeightEm = 1.25f;
constexpr int kFaces = 4;
constexpr int kMinPixelSize = 4, kMaxPixelSize = 400;
// Glyph atlases beyond this many are dropped when unused for a while (resizing the window makes new sizes). Text
// that grows or shrinks in an animation passes through a dozen sizes each time, so enough are kept to hold them.
constexpr size_t kKeptAtlases = 128;
constexpr uint64_t kAtlasIdleFrames = 600;
// A page is freed only once no atlas has a glyph on it, so pages of atlases that come and go could pile up. Past this
// many pages every atlas is dropped before the frame draws, and what the frame shows is rendered afresh; a screen
// whose own text needs more pages than that is rendered afresh no more often than every few seconds.
constexpr int kMaxGlyphPages = 6;
constexpr uint64_t kFramesBetweenFreshStarts = 600;
// The ladder of stepped sizes: each step this much larger than the last.
constexpr float kSizeStep = 1.1f;
// Interface units are half the screen height over 569: world units are 569 interface units.
constexpr float kScreenHalfHeightWorld = 1.0f;

/// One font file. Its faces are opened when first needed and read from the file as glyphs are asked for, so the
/// file is never held in memory; every size of a face renders through one shared font.
struct FontFile {
    std::string path;
    TTF_Font* metrics[kFaces] = {};  // at kMetricsSize
    SharedFont render[kFaces];       // set to each atlas's size as it renders
};

struct Fonts {
    FontFile files[2];  // regular, bold
    bool loaded = false;
    FontFace face = FontFace::Japanese;
    struct CachedAtlas {
        std::unique_ptr<GlyphAtlas> atlas;
        uint64_t lastUsed = 0;  // frame of the last draw
    };
    std::map<uint64_t, CachedAtlas> atlases;
    uint64_t frame = 0;
    uint64_t freshStart = 0;                       // frame of the last time every atlas was dropped
    std::unordered_map<uint64_t, float> advances;  // at kMetricsSize
    std::unordered_map<uint64_t, bool> provided;
    std::vector<char32_t> missing;
};

Fonts& F() {
    static Fonts f;
    return f;
}

TTF_Font* Open(const std::string& path, int pixelSize, int faceIndex) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    TTF_Font* f = TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

FontFile& FileFor(bool bold) {
    FontFile& b = F().files[1];
    return bold && !b.path.empty() ? b : F().files[0];
}

TTF_Font* MetricsFont(bool bold) {
    FontFile& file = FileFor(bold);
    TTF_Font*& font = file.metrics[int(F().face)];
    if (!font) font = Open(file.path, kMetricsSize, int(F().face));
    return font;
}

SharedFont* RenderFont(bool bold) {
    FontFile& file = FileFor(bold);
    SharedFont& shared = file.render[int(F().face)];
    if (!shared.font) shared = SharedFont{Open(file.path, kMetricsSize, int(F().face))};
    return shared.font ? &shared : nullptr;
}

uint64_t GlyphKey(bool bold, char32_t c) {
    return (uint64_t(F().face) << 40) | (uint64_t(bold) << 32) | c;
}

bool Provided(bool bold, char32_t c) {
    const uint64_t key = GlyphKey(bold, c);
    auto it = F().provided.find(key);
    if (it != F().provided.end()) return it->second;
    TTF_Font* font = MetricsFont(bold);
    const bool p = font && TTF_GlyphIsProvided32(font, uint32_t(c)) != 0;
    F().provided[key] = p;
    return p;
}

/// Advance at kMetricsSize in pixels.
float RawAdvance(bool bold, char32_t c) {
    const uint64_t key = GlyphKey(bold, c);
    auto it = F().advances.find(key);
    if (it != F().advances.end()) return it->second;
    int minx, maxx, miny, maxy, advance = 0;
    TTF_Font* font = MetricsFont(bold);
    if (!font || TTF_GlyphMetrics32(font, uint32_t(c), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    F().advances[key] = float(advance);
    return float(advance);
}

float Kerning(bool bold, char32_t a, char32_t b) {
    TTF_Font* font = MetricsFont(bold);
    return font ? float(TTF_GetFontKerningSizeGlyphs32(font, uint32_t(a), uint32_t(b))) : 0.0f;
}

/// Where the first baseline sits below the top of the box, in interface units: glyphs centred in the line.
float BaselineFromTop(const TextStyle& style) {
    TTF_Font* f = MetricsFont(style.bold);
    if (!f) return 0;
    const float scale = style.size / float(kMetricsSize);
    const float ascent = float(TTF_FontAscent(f)) * scale, descent = float(TTF_FontDescent(f)) * scale;
    return 0.5f * Text::LineHeight(style) + 0.5f * (ascent + descent);
}

/// The step of the size ladder nearest to a pixel size.
int SteppedPixelSize(int pixelSize) {
    const float steps = std::round(std::log(float(pixelSize) / float(kMinPixelSize)) / std::log(kSizeStep));
    return std::clamp(int(std::lround(float(kMinPixelSize) * std::pow(kSizeStep, steps))), kMinPixelSize,
                      kMaxPixelSize);
}

GlyphAtlas* AtlasFor(bool bold, int pixelSize, int outline) {
    const uint64_t key =
        (uint64_t(F().face) << 48) | (uint64_t(bold) << 40) | (uint64_t(pixelSize) << 16) | uint64_t(outline);
    auto it = F().atlases.find(key);
    if (it != F().atlases.end()) {
        it->second.lastUsed = F().frame;
        return it->second.atlas.get();
    }
    SharedFont* font = RenderFont(bold);
    if (!font || !font->Use(pixelSize, 0)) {
        Log::Errorf("cannot open the font at {} px: {}", pixelSize, TTF_GetError());
        return nullptr;
    }
    const int ascent = TTF_FontAscent(font->font);
    auto& cached = F().atlases[key];
    cached = {std::make_unique<GlyphAtlas>(*font, pixelSize, outline, ascent), F().frame};
    return cached.atlas.get();
}

struct Char {
    char32_t c;
    Color color;
};

std::vector<Char> Decode(const std::vector<TextRun>& runs) {
    std::vector<Char> out;
    for (auto& run : runs)
        for (size_t i = 0; i < run.utf8.size();) {
            char32_t c = NextCodePoint(run.utf8, i);
            if (c == U'\r') continue;
            out.push_back({c, run.color});
        }
    return out;
}

/// Draws glyph bitmaps of one pass (shadow, outline or fill).
struct GlyphPass {
    GlyphAtlas* atlas;
    glm::vec2 shift;        ///< interface units
    const Color* override;  ///< a single colour for every glyph, or null for the glyphs' own
};

}  // namespace

bool Text::LoadFont(const std::string& path) {
    Reset();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Errorf("cannot start the font renderer: {}", TTF_GetError());
        return false;
    }
    // A collection holds every face the languages need; a bold file beside it is used when it opens too.
    auto check = [](const std::string& file) {
        TTF_Font* f = Open(file, kMetricsSize, 0);
        const bool complete = f && TTF_FontFaces(f) >= kFaces;
        if (f) TTF_CloseFont(f);
        return complete;
    };
    if (!check(path)) {
        Log::Errorf("cannot read the font {} with its {} faces: {}", path, kFaces, TTF_GetError());
        return false;
    }
    F().files[0].path = path;
    std::string boldPath = path;
    if (auto at = boldPath.rfind("Regular"); at != std::string::npos) {
        boldPath.replace(at, 7, "Bold");
        if (check(boldPath)) F().files[1].path = boldPath;
    }
    F().loaded = true;
    return true;
}

bool Text::FontLoaded() {
    return F().loaded;
}
void Text::SetFace(FontFace face) {
    F().face = face;
}
FontFace Text::Face() {
    return F().face;
}
const std::vector<char32_t>& Text::MissingGlyphs() {
    return F().missing;
}
float Text::LineHeight(const TextStyle& style) {
    return style.size * kLineHeightEm + style.lineSpacing;
}

TextLayout Text::Layout(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth, float maxHeight) {
    TextLayout out;
    if (!F().loaded) return out;
    const std::vector<Char> chars = Decode(runs);
    std::u32string text(chars.size(), U' ');
    for (size_t i = 0; i < chars.size(); ++i)
        text[i] = chars[i].c;

    const float scale = style.size / float(kMetricsSize);
    std::vector<float> advance(text.size()), kernAfterPrevious(text.size(), 0.0f);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') continue;
        if (!Provided(style.bold, c)) {
            if (std::find(out.missingGlyphs.begin(), out.missingGlyphs.end(), c) == out.missingGlyphs.end())
                out.missingGlyphs.push_back(c);
            if (std::find(F().missing.begin(), F().missing.end(), c) == F().missing.end()) F().missing.push_back(c);
        }
        advance[i] = RawAdvance(style.bold, c) * scale + style.characterSpacing;
        if (i > 0 && text[i - 1] != U'\n') kernAfterPrevious[i] = Kerning(style.bold, text[i - 1], c) * scale;
    }
    auto width = [&](size_t i, bool lineStart) { return advance[i] + (lineStart ? 0.0f : kernAfterPrevious[i]); };
    const std::vector<LineSpan> lines = LineBreaker::Break(text, maxWidth, width);

    const float lineHeight = LineHeight(style), baseline = BaselineFromTop(style);
    out.glyphs.reserve(text.size());
    for (size_t l = 0; l < lines.size(); ++l) {
        const LineSpan& line = lines[l];
        float pen = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen += kernAfterPrevious[i];
            if (!LineBreaker::IsSpace(text[i]))
                out.glyphs.push_back({text[i], {pen, -(baseline + float(l) * lineHeight)}, chars[i].color, int(l)});
            pen += advance[i];
        }
        out.lineWidths.push_back(line.width);
        out.size.x = std::max(out.size.x, line.width);
    }
    out.lines = int(lines.size());
    out.size.y = float(out.lines) * lineHeight;
    out.overflowed =
        (maxWidth > 0 && out.size.x > maxWidth + 0.01f) || (maxHeight > 0 && out.size.y > maxHeight + 0.01f);
    return out;
}

float Text::MeasureWidth(std::string_view utf8, const TextStyle& style) {
    return Layout({TextRun{std::string(utf8), Color::White()}}, style, 0).size.x;
}

void Text::Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, glm::vec2 origin,
                glm::vec2 unitToWorld, glm::vec2 box, float alpha, DrawOrder order, const std::optional<ClipRect>& clip,
                float turn) {
    if (list.Discarding() || !F().loaded || layout.glyphs.empty() || alpha <= 0 || style.size <= 0) return;
    // Glyphs are rendered at the size they cover on the screen, so text stays sharp however the window is scaled.
    const float pixelsPerWorld = 0.5f * float(Screen::Height()) / kScreenHalfHeightWorld;
    const float pixelsPerUnit = std::abs(unitToWorld.y) * pixelsPerWorld;
    int pixelSize = std::clamp(int(std::lround(style.size * pixelsPerUnit)), kMinPixelSize, kMaxPixelSize);
    if (style.steppedSize) pixelSize = SteppedPixelSize(pixelSize);
    const float unitsPerPixel = style.size / float(pixelSize);
    // A stepped size keeps the outline in proportion to the glyphs it was rasterised with.
    const float outlineScale = style.steppedSize ? 1 / unitsPerPixel : pixelsPerUnit;
    const int outlinePixels = style.outline > 0 ? std::max(1, int(std::lround(style.outline * outlineScale))) : 0;

    GlyphAtlas* fill = AtlasFor(style.bold, pixelSize, 0);
    if (!fill) return;
    std::vector<GlyphPass> passes;
    const Color shadow = style.shadowColor, outline = style.outlineColor;
    if (style.shadow > 0) passes.push_back({fill, {style.shadow, -style.shadow}, &shadow});
    if (outlinePixels > 0)
        if (GlyphAtlas* o = AtlasFor(style.bold, pixelSize, outlinePixels)) passes.push_back({o, {0, 0}, &outline});
    passes.push_back({fill, {0, 0}, nullptr});

    const float alignX = style.hAlign == HAlign::Left ? 0.0f : style.hAlign == HAlign::Center ? 0.5f : 1.0f;
    const float alignY = style.vAlign == VAlign::Top ? 0.0f : style.vAlign == VAlign::Middle ? 0.5f : 1.0f;
    const float top = -(box.y - layout.size.y) * alignY;
    const float lineHeight = LineHeight(style);
    const float halfW = 0.5f * float(Screen::Width()), halfH = 0.5f * float(Screen::Height());
    auto snap = [&](float world, float half, float sign) {
        const float px = half + sign * world * pixelsPerWorld;
        return (std::round(px) - half) * sign / pixelsPerWorld;
    };

    const float radians = glm::radians(turn);
    const glm::mat2 turning{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)};
    for (const GlyphPass& pass : passes)
        for (const PositionedGlyph& g : layout.glyphs) {
            const AtlasGlyph& a = pass.atlas->Get(g.codepoint);
            if (!a.page) continue;
            const float lineWidth = g.line < int(layout.lineWidths.size()) ? layout.lineWidths[size_t(g.line)] : 0;
            const glm::vec2 pen = glm::vec2((box.x - lineWidth) * alignX, top) + g.position + pass.shift;
            // Bitmap corners in interface units, y up, relative to the box's top-left.
            const glm::vec2 tl = pen + glm::vec2(a.offset.x, -a.offset.y) * unitsPerPixel;
            const glm::vec2 br = tl + glm::vec2(a.size.x, -a.size.y) * unitsPerPixel;
            glm::vec2 w0 = origin + tl * unitToWorld;
            if (pixelsPerWorld > 0 && turn == 0) w0 = {snap(w0.x, halfW, 1.0f), snap(w0.y, halfH, -1.0f)};
            const glm::vec2 w1 = w0 + (br - tl) * unitToWorld;

            Color top_ = pass.override ? *pass.override : g.color, bottom_ = top_;
            if (style.gradient && !pass.override) {
                const float lineTop = -float(g.line) * lineHeight + top;
                const float t0 = std::clamp((lineTop - tl.y) / lineHeight, 0.0f, 1.0f);
                const float t1 = std::clamp((lineTop - br.y) / lineHeight, 0.0f, 1.0f);
                top_ = top_ * Color::Lerp(style.gradientTop, style.gradientBottom, t0);
                bottom_ = bottom_ * Color::Lerp(style.gradientTop, style.gradientBottom, t1);
            }
            top_.a *= alpha;
            bottom_.a *= alpha;
            Vertex v[4] = {{{w0.x, w1.y}, {a.uvMin.x, a.uvMin.y}, bottom_},
                           {{w1.x, w1.y}, {a.uvMax.x, a.uvMin.y}, bottom_},
                           {{w1.x, w0.y}, {a.uvMax.x, a.uvMax.y}, top_},
                           {{w0.x, w0.y}, {a.uvMin.x, a.uvMax.y}, top_}};
            if (turn != 0)
                for (Vertex& corner : v)
                    corner.position = origin + turning * (corner.position - origin);
            Material m;
            m.texture = a.page;
            list.AddQuad(m, order, v, clip);
        }
}

void Text::BeginFrame() {
    Fonts& f = F();
    ++f.frame;
    if (GlyphPages::Count() > kMaxGlyphPages && f.frame - f.freshStart >= kFramesBetweenFreshStarts) {
        f.atlases.clear();
        f.freshStart = f.frame;
        return;
    }
    if (f.atlases.size() <= kKeptAtlases) return;
    std::erase_if(f.atlases, [&](const auto& entry) { return f.frame - entry.second.lastUsed > kAtlasIdleFrames; });
}

int Text::AtlasCount() {
    return int(F().atlases.size());
}

int Text::GlyphPageCount() {
    return GlyphPages::Count();
}

void Text::Reset() {
    Fonts& f = F();
    f.atlases.clear();
    for (auto& file : f.files) {
        for (auto& m : file.metrics)
            if (m) TTF_CloseFont(m);
        for (auto& r : file.render)
            if (r.font) TTF_CloseFont(r.font);
        file = FontFile{};
    }
    f.advances.clear();
    f.provided.clear();
    f.missing.clear();
    f.loaded = false;
    f.face = FontFace::Japanese;
}

}  // namespace engine
