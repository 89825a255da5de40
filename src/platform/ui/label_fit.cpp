/*
 * Turns runs, a style and a box into a layout, the style it was made in and the final box. Each
 * overflow rule measures through the supplied layout function, where a limit of 0 leaves that
 * direction open. Three rules finish after one layout; shrinking tries the full size, then halves
 * a range of whole sizes, and at last accepts a cut text.
 */
#include "platform/ui/label_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

/// Drops glyphs on lines past the limit.
void KeepLines(TextLayout& l, int maxLines) {
    if (maxLines <= 0 || l.lines <= maxLines) return;
    std::erase_if(l.glyphs, [&](const PositionedGlyph& g) { return g.line >= maxLines; });
    l.size.y = l.size.y * maxLines / l.lines;
    l.lines = maxLines;
    l.overflowed = true;
}

bool Fits(const TextLayout& l, glm::vec2 box, int maxLines) {
    constexpr float kSlack = 0.5f;  // rounding in the layout's measures
    // A layout that dropped text may measure small enough, so this is asked before the sizes.
    if (l.overflowed) return false;
    if (maxLines > 0 && l.lines > maxLines) return false;
    return l.size.x <= box.x + kSlack && l.size.y <= box.y + kSlack;
}

}  // namespace

FittedText FitText(const std::vector<TextRun>& runs, const TextStyle& style, glm::vec2 box, Overflow overflow,
                   int maxLines, const LayoutFunction& layout) {
    FittedText out{{}, style, box};
    switch (overflow) {
        case Overflow::ResizeFreely:
            out.layout = layout(runs, style, 0, 0);
            out.box = out.layout.size;
            return out;
        case Overflow::ResizeHeight:
            out.layout = layout(runs, style, box.x, 0);
            KeepLines(out.layout, maxLines);
            out.box.y = out.layout.size.y;
            return out;
        case Overflow::ClampContent:
            out.layout = layout(runs, style, box.x, box.y);
            KeepLines(out.layout, maxLines);
            return out;
        case Overflow::ShrinkContent:
            break;
    }
    out.layout = layout(runs, style, box.x, 0);
    if (Fits(out.layout, box, maxLines)) return out;
    // Whole sizes from the smallest allowed up to the given one: find the largest that fits.
    int hi = static_cast<int>(std::floor(style.size)) - 1;
    // A size of 24 is searched from 8 (7.2 rounded up) to 23; a size of 1 gives an empty range and
    // goes to the fallback.
    int lo = std::max(1, static_cast<int>(std::ceil(style.size * kMinimumShrink)));
    TextStyle trial = style;
    std::optional<FittedText> best;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        trial.size = static_cast<float>(mid);
        trial.outline = style.outline * mid / style.size;
        trial.shadow = style.shadow * mid / style.size;
        TextLayout l = layout(runs, trial, box.x, 0);
        if (Fits(l, box, maxLines)) {
            best = FittedText{std::move(l), trial, box};
            // Skipping the lower half counts on smaller text fitting wherever larger text does.
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (best) return *best;
    // Even the smallest size does not fit: show that, cut to the box.
    trial.size = std::max(1.0f, std::ceil(style.size * kMinimumShrink));
    // A search that ran and found nothing ended on this same size, so trial's outline and shadow
    // are already scaled to it.
    out.style = trial;
    out.layout = layout(runs, trial, box.x, box.y);
    KeepLines(out.layout, maxLines);
    return out;
}

}  // namespace engine
