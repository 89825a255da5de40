#pragma once
// Text shaping and drawing from the CJK font's faces through a glyph atlas. Labels (the interface kit) build on
// this: they parse colour markup into runs, then ask for a layout within a width and draw it.

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/draw_list.h"

namespace engine {

/// Which face of the font draws the Han characters: the language decides the glyph shapes.
enum class FontFace { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// A run of text in one colour (markup already removed).
struct TextRun {
    std::string utf8;
    Color color = Color::White();
};

struct TextStyle {
    float size = 24;  ///< font size (the em) in interface units; lines are `LineHeight` apart
    bool bold = false;
    float lineSpacing = 0;
    float characterSpacing = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    float outline = 0;  ///< outline width in interface units, 0 for none
    Color outlineColor = Color::Black();
    bool gradient = false;  ///< multiplies glyphs from gradientTop to gradientBottom
    Color gradientTop = Color::White(), gradientBottom = Color::White();
    float shadow = 0;  ///< drop-shadow offset in interface units
    Color shadowColor = Color{0, 0, 0, 0.5f};
    /// For a label whose scale is being animated: its glyphs are rasterised at the nearest step of a ladder of
    /// sizes and scaled from there, so a pop uses a handful of glyph sizes rather than a new one every frame.
    bool steppedSize = false;
};

struct PositionedGlyph {
    char32_t codepoint;
    glm::vec2 position;  ///< pen position of the glyph's baseline origin, interface units, y up from the box top
    Color color;
    int line;
};

struct TextLayout {
    std::vector<PositionedGlyph> glyphs;
    glm::vec2 size{0};  ///< width of the widest line and the total height
    int lines = 0;
    bool overflowed = false;  ///< it did not fit the box it was laid out for
    std::vector<char32_t> missingGlyphs;
    std::vector<float> lineWidths;  ///< one per line; glyphs are laid out left-aligned, Draw aligns them
};

class Text {
public:
    /// Opens the font file (a collection with the four faces). False when it cannot be read.
    static bool LoadFont(const std::string& path);
    static void SetFace(FontFace face);
    static FontFace Face();
    /// Lays runs out within `maxWidth` (0: no wrapping) and `maxHeight` (0: no limit). Lines break at spaces and
    /// between CJK characters (not before closing punctuation), and inside a word longer than a line.
    static TextLayout Layout(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth,
                             float maxHeight = 0);
    /// Width of one line of plain text.
    static float MeasureWidth(std::string_view utf8, const TextStyle& style);
    /// Distance between baselines of successive lines.
    static float LineHeight(const TextStyle& style);
    static bool FontLoaded();
    /// Characters the font could not draw since start (the scripted player's lint reports them).
    static const std::vector<char32_t>& MissingGlyphs();
    /// Appends the layout as quads. `origin` is the world position of the box's top-left corner; `unitToWorld` scales
    /// interface units to world units (the widget's lossy scale); `box` is the box size for alignment. A text turned
    /// by `turn` degrees (counter-clockwise, about `origin`) is drawn turned, and not snapped to whole pixels.
    static void Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, glm::vec2 origin,
                     glm::vec2 unitToWorld, glm::vec2 box, float alpha, DrawOrder order,
                     const std::optional<ClipRect>& clip, float turn = 0);
    /// Called by the renderer before each frame is drawn: glyph atlases of sizes no longer drawn are dropped here,
    /// when nothing drawn refers to them.
    static void BeginFrame();
    static void Reset();
    /// The glyph atlases (one per face, size and outline) and the texture pages they pack onto, as of now.
    static int AtlasCount();
    static int GlyphPageCount();
};

}  // namespace engine
