/*
 * Decodes and encodes UTF-8 around one reader, NextCodePoint, which the decoding, counting,
 * validating and cutting functions step through. It moves forward by at least one byte even on
 * malformed input, so their loops end and they agree on what counts as one character. In the other
 * direction, AppendUtf8 writes single code points for both EncodeUtf8 and Utf16ToUtf8.
 */
#include "platform/core/utf8.h"

namespace engine {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800, kSurrogateLast = 0xDFFF;
constexpr char32_t kLowSurrogateFirst = 0xDC00;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length;
    // minimum is the smallest code point that needs this length; a lower result is an overlong
    // form, such as C0 80 for 0, and is rejected below.
    char32_t cp, minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacementCharacter;
    }
    // A sequence cut off by the end of the text uses up only its lead byte, so the bytes after it
    // are read again on their own.
    if (pos + size_t(length) > text.size()) {
        ++pos;
        return kReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + size_t(i)]);
        if (!IsContinuation(c)) {
            ++pos;
            return kReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > kMaxCodePoint || (cp >= kSurrogateFirst && cp <= kSurrogateLast)) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += size_t(length);
    return cp;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();)
        out += NextCodePoint(text, pos);
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so they are written as the three
    // bytes of U+FFFD.
    if (cp > kMaxCodePoint || (cp >= kSurrogateFirst && cp <= kSurrogateLast)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints)
        AppendUtf8(out, cp);
    return out;
}

size_t CountCodePoints(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n)
        NextCodePoint(text, pos);
    return n;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        char32_t cp = NextCodePoint(text, pos);
        // A genuine U+FFFD takes three bytes; a replaced bad byte takes one.
        if (cp == kReplacementCharacter && pos - start == 1) return false;
    }
    return true;
}

std::string_view TruncateCodePoints(std::string_view text, size_t maxCodePoints) {
    size_t pos = 0;
    for (size_t n = 0; n < maxCodePoints && pos < text.size(); ++n)
        NextCodePoint(text, pos);
    return text.substr(0, pos);
}

std::string_view TruncateBytes(std::string_view text, size_t maxBytes) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t next = pos;
        NextCodePoint(text, next);
        // Cutting the three bytes of "aé" to 2 gives "a", since the second character would end at
        // byte 3.
        if (next > maxBytes) break;
        pos = next;
    }
    return text.substr(0, pos);
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = NextCodePoint(text, pos);
        if (cp >= 0x10000) {
            // U+1F600 becomes 0xF600 here; its upper bits 0x3D and low ten bits 0x200 give the
            // pair D83D DE00.
            cp -= 0x10000;
            out += char16_t(kSurrogateFirst + (cp >> 10));
            out += char16_t(kLowSurrogateFirst + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t u = text[i];
        if (u >= kSurrogateFirst && u < kLowSurrogateFirst && i + 1 < text.size() &&
            text[i + 1] >= kLowSurrogateFirst && text[i + 1] <= kSurrogateLast) {
            char32_t cp = 0x10000 + ((u - kSurrogateFirst) << 10) + (text[i + 1] - kLowSurrogateFirst);
            AppendUtf8(out, cp);
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

}  // namespace engine
