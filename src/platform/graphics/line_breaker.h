#pragma once
// Where lines may break: after spaces, between CJK characters (never before closing punctuation nor after opening
// punctuation), and inside a word that is longer than a line.

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct LineSpan {
    size_t begin = 0, end = 0;  ///< characters [begin, end), trailing spaces left out
    float width = 0;
};

class LineBreaker {
public:
    static bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
    static bool IsClosing(char32_t c);
    static bool IsOpening(char32_t c);
    /// Characters that break without spaces (Han, kana and the like).
    static bool IsIdeographic(char32_t c);
    static bool CanBreakBefore(std::u32string_view text, size_t i);

    /// Splits `text` into lines no wider than `maxWidth` (0: only at line feeds). `advance(i)` is the width that
    /// character i adds after character i - 1 on the same line.
    static std::vector<LineSpan> Break(std::u32string_view text, float maxWidth,
                                       const std::function<float(size_t i, bool lineStart)>& advance);
};

}  // namespace engine
