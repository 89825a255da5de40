/*
 * Checks UTF-8 decoding, cutting and conversion to and from UTF-16, with U+FFFD put in place of
 * whatever is malformed.
 */
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("a\xc3\xa9\xe5\x8a\x9b\xf0\x9f\x94\xa8"), (std::u32string{U'a', U'é', U'力', U'🔨'}));
    // One replacement per bad byte, not per broken sequence, and decoding resumes at the next good
    // byte: the 'z' after a lone \xe5 survives. The last case would lie above U+10FFFF.
    struct Case {
        const char* bytes;
        std::u32string expected;
    } bad[] = {
        {"\xff", {kReplacementCharacter}},
        {"\xc0\xaf", {kReplacementCharacter, kReplacementCharacter}},                             // overlong '/'
        {"\xed\xa0\x80", {kReplacementCharacter, kReplacementCharacter, kReplacementCharacter}},  // a surrogate
        {"\xe5\x8a", {kReplacementCharacter, kReplacementCharacter}},                             // cut short
        {"\xe5z", {kReplacementCharacter, U'z'}},
        {"\xf4\x90\x80\x80",
         {kReplacementCharacter, kReplacementCharacter, kReplacementCharacter, kReplacementCharacter}},
    };
    for (const auto& c : bad) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
        EXPECT_FALSE(IsValidUtf8(c.bytes));
    }
    // A properly encoded U+FFFD is valid input, so validity cannot be judged by finding one in the
    // decoded text.
    EXPECT_TRUE(IsValidUtf8("\xef\xbf\xbd ok"));
}

TEST(Utf8, CountsAndCutsAtCharacterBoundaries) {
    const std::string text = "대장간의 불";  // 6 characters, 16 bytes
    EXPECT_EQ(CountCodePoints(text), 6u);
    EXPECT_EQ(TruncateCodePoints(text, 3), "대장간");
    EXPECT_EQ(TruncateCodePoints(text, 99), text);
    // Each Hangul syllable takes 3 bytes, so 8 bytes hold two whole ones.
    EXPECT_EQ(TruncateBytes(text, 8), "대장");  // the third character would need byte 9
    EXPECT_EQ(TruncateBytes(text, 9), "대장간");
    EXPECT_EQ(TruncateBytes(text, 0), "");
}

TEST(Utf8, RoundTripsThroughUtf16) {
    const std::string text = "a\xc3\xa9\xe5\x8a\x9b\xf0\x9f\x94\xa8";
    const std::u16string wide = Utf8ToUtf16(text);
    // U+1F528 less 0x10000 is 0xF528; its upper bits 0x3D give 0xD83D and its lower ten, 0x128,
    // give 0xDD28.
    EXPECT_EQ(wide, (std::u16string{u'a', u'é', u'力', char16_t(0xD83D), char16_t(0xDD28)}));
    EXPECT_EQ(Utf16ToUtf8(wide), text);
    // A surrogate without its partner becomes U+FFFD, and the 'x' after it is kept.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xD83D), u'x'}), "\xef\xbf\xbdx");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xDD28)}), "\xef\xbf\xbd");
}

}  // namespace
}  // namespace engine
