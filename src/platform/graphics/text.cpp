#include "platform/graphics/text.h"

#include <SDL_ttf.h>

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
// Glyph atlases beyond this many are dropped when unused for a while (resizing the window makes new sizes).
constexpr size_t kKeptAtlases = 32;
constexpr uint64_t kAtlasIdleFrames = 120;
// Interface units are half the screen height over 569: world units are 569 interface units.
constexpr float kScreenHalfHeightWorld = 1.0f;

struct FontFile {
    std::vector<char> data;
    TTF_Font* metrics[kFaces] = {};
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
    std::unordered_map<uint64_t, float> advances;  // at kMetricsSize
    std::unordered_map<uint64_t, bool> provided;
    std::vector<char32_t> missing;
};

Fonts& F() {
    static Fonts f;
    return f;
}

bool ReadFile(const std::string& path, std::vector<char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

TTF_Font* Open(const FontFile& file, int pixelSize, int faceIndex) {
    SDL_RWops* rw = SDL_RWFromConstMem(file.data.data(), int(file.data.size()));
    TTF_Font* f = TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

const FontFile& FileFor(bool bold) {
    const FontFile& b = F().files[1];
    return bold && b.metrics[0] ? b : F().files[0];
}

TTF_Font* MetricsFont(bool bold) {
    return FileFor(bold).metrics[int(F().face)];
}

uint64_t GlyphKey(bool bold, char32_t c) {
    return (uint64_t(F().face) << 40) | (uint64_t(bold) << 32) | c;
}

bool Provided(bool bold, char32_t c) {
    const uint64_t key = GlyphKey(bold, c);
    auto it = F().provided.find(key);
    if (it != F().provided.end()) return it->second;
    const bool p = TTF_GlyphIsProvided32(MetricsFont(bold), uint32_t(c)) != 0;
    F().provided[key] = p;
    return p;
}

/// Advance at kMetricsSize in pixels.
float RawAdvance(bool bold, char32_t c) {
    const uint64_t key = GlyphKey(bold, c);
    auto it = F().advances.find(key);
    if (it != F().advances.end()) return it->second;
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(MetricsFont(bold), uint32_t(c), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    F().advances[key] = float(advance);
    return float(advance);
}

float Kerning(bool bold, char32_t a, char32_t b) {
    return float(TTF_GetFontKerningSizeGlyphs32(MetricsFont(bold), uint32_t(a), uint32_t(b)));
}

/// Where the first baseline sits below the top of the box, in interface units: glyphs centred in the line.
float BaselineFromTop(const TextStyle& style) {
    TTF_Font* f = MetricsFont(style.bold);
    const float scale = style.size / float(kMetricsSize);
    const float ascent = float(TTF_FontAscent(f)) * scale, descent = float(TTF_FontDescent(f)) * scale;
    return 0.5f * Text::LineHeight(style) + 0.5f * (ascent + descent);
}

GlyphAtlas* AtlasFor(bool bold, int pixelSize, int outline) {
    const uint64_t key =
        (uint64_t(F().face) << 48) | (uint64_t(bold) << 40) | (uint64_t(pixelSize) << 16) | uint64_t(outline);
    auto it = F().atlases.find(key);
    if (it != F().atlases.end()) {
        it->second.lastUsed = F().frame;
        return it->second.atlas.get();
    }
    TTF_Font* font = Open(FileFor(bold), pixelSize, int(F().face));
    if (!font) {
        Log::Errorf("cannot open the font at {} px: {}", pixelSize, TTF_GetError());
        return nullptr;
    }
    const int ascent = TTF_FontAscent(font);
    TTF_SetFontOutline(font, outline);
    auto& cached = F().atlases[key];
    cached = {std::make_unique<GlyphAtlas>(font, outline, ascent), F().frame};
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
    if (!ReadFile(path, F().files[0].data)) {
        Log::Errorf("cannot read the font {}", path);
        return false;
    }
    std::string boldPath = path;
    if (auto at = boldPath.rfind("Regular"); at != std::string::npos) {
        boldPath.replace(at, 7, "Bold");
        ReadFile(boldPath, F().files[1].data);
    }
    for (auto& file : F().files) {
        if (file.data.empty()) continue;
        for (int face = 0; face < kFaces; ++face) {
            file.metrics[face] = Open(file, kMetricsSize, face);
            if (!file.metrics[face]) {
                Log::Errorf("the font {} has no face {}: {}", path, face, TTF_GetError());
                Reset();
                return false;
            }
        }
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
                glm::vec2 unitToWorld, glm::vec2 box, float alpha, DrawOrder order,
                const std::optional<ClipRect>& clip) {
    if (!F().loaded || layout.glyphs.empty() || alpha <= 0 || style.size <= 0) return;
    // Glyphs are rendered at the size they cover on the screen, so text stays sharp however the window is scaled.
    const float pixelsPerWorld = 0.5f * float(Screen::Height()) / kScreenHalfHeightWorld;
    const float pixelsPerUnit = std::abs(unitToWorld.y) * pixelsPerWorld;
    const int pixelSize = std::clamp(int(std::lround(style.size * pixelsPerUnit)), kMinPixelSize, kMaxPixelSize);
    const float unitsPerPixel = style.size / float(pixelSize);
    const int outlinePixels = style.outline > 0 ? std::max(1, int(std::lround(style.outline * pixelsPerUnit))) : 0;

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
            if (pixelsPerWorld > 0) w0 = {snap(w0.x, halfW, 1.0f), snap(w0.y, halfH, -1.0f)};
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
            const Vertex v[4] = {{{w0.x, w1.y}, {a.uvMin.x, a.uvMin.y}, bottom_},
                                 {{w1.x, w1.y}, {a.uvMax.x, a.uvMin.y}, bottom_},
                                 {{w1.x, w0.y}, {a.uvMax.x, a.uvMax.y}, top_},
                                 {{w0.x, w0.y}, {a.uvMin.x, a.uvMax.y}, top_}};
            Material m;
            m.texture = a.page;
            list.AddQuad(m, order, v, clip);
        }
}

void Text::BeginFrame() {
    Fonts& f = F();
    ++f.frame;
    if (f.atlases.size() <= kKeptAtlases) return;
    std::erase_if(f.atlases, [&](const auto& entry) { return f.frame - entry.second.lastUsed > kAtlasIdleFrames; });
}

void Text::Reset() {
    Fonts& f = F();
    f.atlases.clear();
    for (auto& file : f.files) {
        for (auto& m : file.metrics)
            if (m) TTF_CloseFont(m);
        file = FontFile{};
    }
    f.advances.clear();
    f.provided.clear();
    f.missing.clear();
    f.loaded = false;
    f.face = FontFace::Japanese;
}

}  // namespace engine
