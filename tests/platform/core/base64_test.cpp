/*
 * Checks Base64 in both directions against fixed pairs, then checks that malformed text decodes to
 * nothing.
 */
#include "platform/core/base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Base64, EncodesWithPaddingAndDecodesBack) {
    // Bytes containing a zero need the length constructor, since a plain literal would end there.
    struct Case {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {std::string("\0\xff\x10", 3), "AP8Q"},
        {"\xed\x95\x9c", "7ZWc"},
        {std::string("\xfb\xff", 2), "+/8="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
    }
    // Line breaks inside the text are skipped.
    EXPECT_EQ(Base64Decode("Zm9v\r\nYg=="), "foob");
}

TEST(Base64, RejectsBadInput) {
    // Padding must be complete and last, and the URL-safe '-' and '_' are refused.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zm9", "Zm9v!", "Zg==Zg==", "Zg=a", "=Zg=", "Zm-v", "Zm_v"})
        EXPECT_FALSE(Base64Decode(text)) << text;
}

}  // namespace
}  // namespace engine
