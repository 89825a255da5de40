/*
 * Converts between bytes and text in 24-bit groups, three bytes to four characters of six bits.
 * Encoding takes the whole groups first and then pads what is left. Decoding gathers four
 * characters at a time and gives up at the first one that breaks the rules.
 */
#include "platform/core/base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> r{};
    for (auto& v : r)
        v = kNotBase64;
    // Indexed through unsigned char, since a plain char may be negative.
    for (int i = 0; i < 64; ++i)
        r[static_cast<unsigned char>(kAlphabet[i])] = i;
    return r;
}
constexpr std::array<int, 256> kReverse = MakeReverse();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // A started group of three takes four characters: 4 bytes need 6 / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The uint8_t casts stop a negative char from spreading its sign into the neighbouring
        // bytes.
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits: the single byte "M" (77) splits into 19 and 16 and
        // becomes "TQ==".
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int count = 0;    // characters in the current group, padding included
    int padding = 0;  // '=' seen in the current group
    bool ended = false;
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (ended) return std::nullopt;  // nothing may follow a padded group
        if (c == '=') {
            // One byte needs two characters, so '=' can come third at the earliest.
            if (count < 2) return std::nullopt;
            ++padding;
        } else {
            int v = kReverse[static_cast<unsigned char>(c)];
            if (v == kNotBase64 || padding > 0) return std::nullopt;
            // The four characters land at shifts 18, 12, 6 and 0; padding leaves its bits zero.
            group |= uint32_t(v) << (18 - 6 * count);
        }
        if (++count == 4) {
            out += char(group >> 16);
            // Each '=' drops one byte, so "TQ==" gives just "M".
            if (padding < 2) out += char((group >> 8) & 0xff);
            if (padding < 1) out += char(group & 0xff);
            ended = padding > 0;
            group = 0;
            count = 0;
            padding = 0;
        }
    }
    // "TQ" without its padding ends inside a group and is refused; empty text decodes to an empty
    // string.
    if (count != 0) return std::nullopt;
    return out;
}

}  // namespace engine
