#pragma once
// A stand-in for text layout: every byte is half the size wide, lines wrap at the width, each line is `size` tall.

#include <algorithm>
#include <vector>

#include "platform/graphics/text.h"

namespace engine::testing {

inline TextLayout MonospaceLayout(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth,
                                  float maxHeight) {
    size_t chars = 0;
    for (auto& r : runs)
        chars += r.utf8.size();
    float advance = style.size * 0.5f;
    int perLine = maxWidth > 0 ? std::max(1, static_cast<int>(maxWidth / advance)) : static_cast<int>(chars);
    TextLayout l;
    l.lines = chars == 0 ? 0 : static_cast<int>((chars + perLine - 1) / perLine);
    for (size_t i = 0; i < chars; ++i)
        l.glyphs.push_back({U'x', {(i % perLine) * advance, 0}, Color::White(), static_cast<int>(i / perLine)});
    l.size = {std::min<float>(chars, perLine) * advance, l.lines * style.size};
    if (maxHeight > 0 && l.size.y > maxHeight) {
        int keep = static_cast<int>(maxHeight / style.size);
        std::erase_if(l.glyphs, [&](const PositionedGlyph& g) { return g.line >= keep; });
        l.lines = keep;
        l.size.y = keep * style.size;
        l.overflowed = true;
    }
    return l;
}

}  // namespace engine::testing
