/*
 * Breaks text greedily: Break adds up advances, remembers the last place CanBreakBefore allowed,
 * and cuts there when a character no longer fits. After each cut it measures again from the new
 * line's start, since an advance depends on whether the character opens a line. Lines are index
 * ranges into the text, not copies.
 */
#include "platform/graphics/line_breaker.h"

namespace engine {
namespace {

constexpr char32_t kClosing[] =
    U"、。，．,.!?！？」』）)]］}｝〉》】〕〗〙〛ー～…・：；:;ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％%";
constexpr char32_t kOpening[] = U"「『（([［{｛〈《【〔〖〘〚";
// Lets a sum of advances exceed the width by rounding only.
constexpr float kWidthSlack = 0.001f;

bool In(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

}  // namespace

bool LineBreaker::IsClosing(char32_t c) {
    return In(kClosing, c);
}
bool LineBreaker::IsOpening(char32_t c) {
    return In(kOpening, c);
}

bool LineBreaker::IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) ||  // radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, kana
           (c >= 0x3100 && c <= 0x31FF) ||  // bopomofo, kana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||  // Han extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // Han
           (c >= 0xF900 && c <= 0xFAFF) ||  // Han compatibility
           (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // Han extensions B and on
}

// Spaces are tested before punctuation, so a break after a space is allowed even before a closing
// mark. A line never breaks before a space, which stays with the word it follows.
bool LineBreaker::CanBreakBefore(std::u32string_view text, size_t i) {
    if (i == 0 || i >= text.size()) return false;
    const char32_t prev = text[i - 1], cur = text[i];
    if (IsSpace(cur)) return false;
    if (IsSpace(prev)) return true;
    if (IsClosing(cur) || IsOpening(prev)) return false;
    return IsIdeographic(prev) || IsIdeographic(cur);
}

std::vector<LineSpan> LineBreaker::Break(std::u32string_view text, float maxWidth,
                                         const std::function<float(size_t, bool)>& advance) {
    std::vector<LineSpan> lines;
    size_t start = 0;
    // Trims the trailing spaces, then sums the width again without them and moves start past the
    // spaces that follow.
    auto finish = [&](size_t end, size_t next) {
        LineSpan line{start, end, 0};
        while (line.end > line.begin && IsSpace(text[line.end - 1]))
            --line.end;
        for (size_t k = line.begin; k < line.end; ++k)
            line.width += advance(k, k == line.begin);
        lines.push_back(line);
        start = next;
        while (start < text.size() && IsSpace(text[start]) && text[start] != U'\n')
            ++start;
    };
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == U'\n') {
            finish(i, i + 1);
            lastBreak = start;
            width = 0;
            i = start - 1;
            continue;
        }
        if (i > start && CanBreakBefore(text, i)) lastBreak = i;
        const float a = advance(i, i == start);
        // With 10 per character and a limit of 50, "abc defg" overflows at "e"; the cut falls
        // before "d", leaving "abc" with width 30. A line takes at least one character, however
        // narrow the limit.
        if (maxWidth > 0 && i > start && !IsSpace(text[i]) && width + a > maxWidth + kWidthSlack) {
            size_t cut = lastBreak > start ? lastBreak : i;
            // A forced break inside a word still keeps closing punctuation off the next line's start.
            if (cut == i && IsClosing(text[i]) && i - 1 > start) cut = i - 1;
            finish(cut, cut);
            lastBreak = start;
            width = 0;
            // The loop's increment brings i back to start; a cut is past the old start, so each
            // line makes progress.
            i = start - 1;
            continue;
        }
        width += a;
    }
    // Empty text gives one empty line, and a final line feed adds one.
    if (start < text.size() || lines.empty() || (!text.empty() && text.back() == U'\n'))
        finish(text.size(), text.size());
    return lines;
}

}  // namespace engine
