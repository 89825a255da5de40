#pragma once
// UTF-8 decoding for text layout. A malformed sequence decodes as U+FFFD (a stray or
// cut-short byte as one each), so nothing is silently dropped.

#include <string>
#include <string_view>

namespace engine {

/// Decodes the code point at `i` and moves `i` past it.
char32_t DecodeUtf8(std::string_view s, size_t& i);
std::u32string DecodeUtf8(std::string_view s);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace engine
