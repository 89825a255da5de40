#pragma once
// UTF-8 text: reading code points, counting and cutting without splitting a character, and the UTF-16 form
// that some stored texts are transformed in. Malformed bytes read as U+FFFD, one per bad byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the code point at text[pos] and moves pos past it. pos must be below text.size().
char32_t NextCodePoint(std::string_view text, size_t& pos);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);
size_t CountCodePoints(std::string_view text);
bool IsValidUtf8(std::string_view text);
/// The first maxCodePoints characters.
std::string_view TruncateCodePoints(std::string_view text, size_t maxCodePoints);
/// The longest prefix of at most maxBytes bytes that ends at a character boundary.
std::string_view TruncateBytes(std::string_view text, size_t maxBytes);

std::u16string Utf8ToUtf16(std::string_view text);
/// A surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine
