/*
 * Scans a text for items such as {0,5:N1} and swaps each for one argument, copying the rest.
 * FormatTextArgs does the scanning and passes each argument with its format to FormatValue, which
 * chooses between a letter format, a digit pattern and the default text. The decimal formats go
 * through ToDecimal, so they all round on the shortest decimal digits and not on the binary value.
 * An empty optional means the value cannot take the format; it travels up to FormatTextArgs, which
 * then gives up on the whole text.
 */
#include "platform/core/composite_format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/utf8.h"

namespace engine {
namespace {

constexpr int kMaxPrecision = 99;
constexpr int kDefaultDecimals = 2;
// Keeps readNumber from overflowing: a value within this limit still fits an int after one more
// digit.
constexpr int kMaxArgumentIndex = 1'000'000;
constexpr int kMaxAlignment = 10'000;
// Shortest forms use fixed notation for decimal exponents in [kFixedFrom, kFixedTo).
constexpr int kFixedFrom = -4, kFixedTo = 15;

/// A number as decimal digits, rounded to a chosen number of decimals.
struct Decimal {
    bool negative = false;
    std::string whole = "0";  // no leading zeros
    std::string fraction;     // exactly the requested decimals
};

bool IsNumber(const FormatArg& a) {
    using K = FormatArg::Kind;
    return a.GetKind() == K::Signed || a.GetKind() == K::Unsigned || a.GetKind() == K::Double ||
           a.GetKind() == K::Float || a.GetKind() == K::Whole;
}
bool IsWhole(const FormatArg& a) {
    return IsNumber(a) && a.GetKind() != FormatArg::Kind::Double && a.GetKind() != FormatArg::Kind::Float;
}

// Empty digits count as zero too; Pattern relies on this after it clears the whole part and trims
// the fraction.
bool AllZero(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

void StripLeadingZeros(std::string& digits) {
    size_t nz = digits.find_first_not_of('0');
    digits = nz == std::string::npos ? "0" : digits.substr(nz);
}

std::string WholeDigits(const FormatArg& a, bool& negative) {
    switch (a.GetKind()) {
        case FormatArg::Kind::Signed: {
            negative = a.Signed() < 0;
            // Negated as unsigned, because the lowest int64_t has no positive counterpart:
            // -9223372036854775808 still gives 9223372036854775808.
            uint64_t magnitude = negative ? 0 - uint64_t(a.Signed()) : uint64_t(a.Signed());
            return std::to_string(magnitude);
        }
        case FormatArg::Kind::Unsigned:
            negative = false;
            return std::to_string(a.Unsigned());
        default: {
            const std::string& t = a.WholeText();
            negative = !t.empty() && t[0] == '-';
            return negative ? t.substr(1) : t;
        }
    }
}

// The shortest decimal digits that read back as the value, and the power of ten of the first: the number as a
// player reads it (0.1f is 0.1, not 0.100000001490116).
struct ShortestDigits {
    // 0.05 is held as digits "5" with exponent -2, and 123.45 as "12345" with exponent 2.
    bool negative;
    std::string digits;
    int exponent;
};

ShortestDigits ShortestOf(const FormatArg& a) {
    char buffer[64];
    // A Float is stored widened to double, so it is narrowed again here; otherwise the shortest
    // digits would be those of the double. The longest result takes 24 characters, well within the
    // buffer.
    std::to_chars_result r =
        a.GetKind() == FormatArg::Kind::Float
            ? std::to_chars(buffer, buffer + sizeof buffer, float(a.Double()), std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, a.Double(), std::chars_format::scientific);
    std::string_view sci(buffer, size_t(r.ptr - buffer));
    ShortestDigits out{sci[0] == '-', {}, 0};
    if (out.negative) sci.remove_prefix(1);
    const size_t e = sci.find('e');
    for (char c : sci.substr(0, e))
        if (c != '.') out.digits += c;
    // from_chars accepts a minus but not a plus, so the plus in "1.5e+03" is stepped over.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), out.exponent);
    return out;
}

// Rounds at `decimals` places, halves away from zero. Finite doubles and every whole kind.
Decimal ToDecimal(const FormatArg& a, int decimals) {
    Decimal d;
    if (IsWhole(a)) {
        d.whole = WholeDigits(a, d.negative);
        d.fraction.assign(size_t(decimals), '0');
    } else {
        ShortestDigits s = ShortestOf(a);
        d.negative = s.negative;
        std::string whole, fraction;
        if (s.exponent >= 0) {
            // Digits "15" with exponent 3 need four whole digits and are filled up to "1500".
            const size_t wholeCount = size_t(s.exponent) + 1;
            if (s.digits.size() < wholeCount) s.digits.append(wholeCount - s.digits.size(), '0');
            whole = s.digits.substr(0, wholeCount);
            fraction = s.digits.substr(wholeCount);
        } else {
            whole = "0";
            fraction = std::string(size_t(-s.exponent - 1), '0') + s.digits;
        }
        // Read before the resize cuts that digit off. The first dropped digit decides alone: 2.675
        // at two decimals has fraction "675", so its 5 turns 267 into 268.
        const bool roundUp = fraction.size() > size_t(decimals) && fraction[size_t(decimals)] >= '5';
        fraction.resize(size_t(decimals), '0');
        std::string all = whole + fraction;
        if (roundUp) {
            // Carries through trailing nines. 9.96 at one decimal starts as "99", becomes "00",
            // then "100" with the new leading 1. Splitting from the end below then gives "10" and
            // "0".
            size_t i = all.size();
            while (i > 0 && all[i - 1] == '9')
                all[--i] = '0';
            if (i == 0) {
                all.insert(all.begin(), '1');
            } else {
                ++all[i - 1];
            }
        }
        d.whole = all.substr(0, all.size() - size_t(decimals));
        d.fraction = all.substr(all.size() - size_t(decimals));
        StripLeadingZeros(d.whole);
    }
    // -0.04 at one decimal leaves only zeros, so its minus goes; negative zero loses it here as
    // well.
    if (AllZero(d.whole) && AllZero(d.fraction)) d.negative = false;
    return d;
}

std::string Grouped(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one at i = 1
        // and i = 4. The test on i keeps "123" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Join(const Decimal& d, bool group) {
    std::string out = d.negative ? "-" : "";
    out += group ? Grouped(d.whole) : d.whole;
    if (!d.fraction.empty()) out += "." + d.fraction;
    return out;
}

std::optional<std::string> NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

// The shortest form, in fixed notation unless the exponent is far out.
std::string Shortest(const FormatArg& a) {
    const ShortestDigits s = ShortestOf(a);
    // Negative zero ends here too, before its sign is looked at.
    if (AllZero(s.digits)) return "0";
    std::string out = s.negative ? "-" : "";
    if (s.exponent >= kFixedFrom && s.exponent < kFixedTo) {
        // How many digits stand before the point. 0.00012 gives -3, so three zeros follow "0.";
        // 1500 gives 4, so "15" gains two zeros; 123.45 gives 3 and is split.
        const int wholeCount = s.exponent + 1;
        if (wholeCount <= 0) {
            out += "0." + std::string(size_t(-wholeCount), '0') + s.digits;
        } else if (size_t(wholeCount) >= s.digits.size()) {
            out += s.digits + std::string(size_t(wholeCount) - s.digits.size(), '0');
        } else {
            out += s.digits.substr(0, size_t(wholeCount)) + "." + s.digits.substr(size_t(wholeCount));
        }
    } else {
        // 1.5e20 comes out as "1.5E+20" and 0.00001 as "1E-05", with at least two exponent digits.
        out += s.digits.substr(0, 1);
        if (s.digits.size() > 1) out += "." + s.digits.substr(1);
        out += fmt::format("E{}{:02}", s.exponent < 0 ? '-' : '+', std::abs(s.exponent));
    }
    return out;
}

std::string DefaultText(const FormatArg& a) {
    switch (a.GetKind()) {
        case FormatArg::Kind::Text:
            return std::string(a.Text());
        case FormatArg::Kind::Bool:
            // FormatArg keeps a bool in its signed field.
            return a.Signed() ? "True" : "False";
        case FormatArg::Kind::Double:
        case FormatArg::Kind::Float:
            return Shortest(a);
        default: {
            bool negative;
            std::string digits = WholeDigits(a, negative);
            return negative ? "-" + digits : digits;
        }
    }
}

// "0", "00", "#,##0", "0.0", "0.##": digit placeholders with an optional grouping comma and decimal point.
std::optional<std::string> Pattern(const FormatArg& a, std::string_view pattern) {
    size_t point = pattern.find('.');
    std::string_view whole = pattern.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    // Also refuses a second point, since everything after the first one lands in fraction.
    if (fraction.find_first_not_of("0#") != std::string_view::npos) return std::nullopt;
    if (whole.find_first_not_of("0#,") != std::string_view::npos) return std::nullopt;
    // A comma only groups between placeholders; at the end it would scale, which the game's texts never ask for.
    if (!whole.empty() && whole.back() == ',') return std::nullopt;
    bool group = whole.find(',') != std::string_view::npos;
    // Each '0' demands a digit: "#,##0" asks for at least 1 and "0,000" for 4.
    size_t firstZero = whole.find('0');
    size_t minWhole = 0;
    if (firstZero != std::string_view::npos)
        for (char c : whole.substr(firstZero))
            minWhole += c == '0';
    // The last '0' makes every place before it compulsory: "0.0#" keeps at least one decimal,
    // "0.#0" two.
    size_t lastZero = fraction.rfind('0');
    size_t minFraction = lastZero == std::string_view::npos ? 0 : lastZero + 1;

    Decimal d = ToDecimal(a, int(fraction.size()));
    // Rounding used every placeholder; now zeros in optional places go. 1.5 under "0.0##" is "500"
    // at first and ends as "5".
    while (d.fraction.size() > minFraction && d.fraction.back() == '0')
        d.fraction.pop_back();
    // A zero whole part is written only if a '0' asks for it, so 0.5 is ".5" under "#.#" and "0.5"
    // under "0.#". Zero under "#" gives empty text. Padding comes before grouping, so 5 under
    // "0,000" is "0,005".
    if (d.whole == "0") d.whole.clear();
    if (d.whole.size() < minWhole) d.whole.insert(0, minWhole - d.whole.size(), '0');
    if (AllZero(d.whole) && AllZero(d.fraction)) d.negative = false;
    std::string out = d.negative ? "-" : "";
    out += group ? Grouped(d.whole) : d.whole;
    if (!d.fraction.empty()) out += "." + d.fraction;
    return out;
}

std::optional<std::string> Hex(const FormatArg& a, bool upper, int digits) {
    if (!IsWhole(a)) return std::nullopt;
    uint64_t v;
    // Only these two kinds carry a 64-bit value to print; a Whole holds text and gets nothing.
    if (a.GetKind() == FormatArg::Kind::Unsigned) {
        v = a.Unsigned();
    } else if (a.GetKind() == FormatArg::Kind::Signed && a.Signed() >= 0) {
        v = uint64_t(a.Signed());
    } else {
        return std::nullopt;
    }
    std::string out = upper ? fmt::format("{:X}", v) : fmt::format("{:x}", v);
    if (out.size() < size_t(digits)) out.insert(0, size_t(digits) - out.size(), '0');
    return out;
}

}  // namespace

std::optional<std::string> FormatValue(const FormatArg& a, std::string_view format) {
    if (!IsNumber(a) || format.empty()) return DefaultText(a);
    if (!IsWhole(a))
        if (auto special = NonFinite(a.Double())) return special;

    const char letter = format[0];
    // No pattern can start with a letter, so the first character alone settles which family the
    // format belongs to.
    if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) {
        std::string_view digits = format.substr(1);
        int precision = -1;
        if (!digits.empty()) {
            // At most two digits, so atoi cannot overflow; "N100" is refused.
            if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
                return std::nullopt;
            precision = std::atoi(std::string(digits).c_str());
            if (precision > kMaxPrecision) return std::nullopt;
        }
        switch (letter) {
            case 'N':
            case 'n':
                return Join(ToDecimal(a, precision < 0 ? kDefaultDecimals : precision), true);
            case 'F':
            case 'f':
                return Join(ToDecimal(a, precision < 0 ? kDefaultDecimals : precision), false);
            case 'D':
            case 'd': {
                if (!IsWhole(a)) return std::nullopt;
                // The sign is kept apart from the digits, so zeros go in after it: -7 under "D3"
                // is "-007". Without a precision, the -1 counts as 0 and nothing is padded.
                Decimal d = ToDecimal(a, 0);
                if (d.whole.size() < size_t(std::max(precision, 0)))
                    d.whole.insert(0, size_t(precision) - d.whole.size(), '0');
                return Join(d, false);
            }
            case 'X':
            case 'x':
                return Hex(a, letter == 'X', std::max(precision, 0));
            case 'G':
            case 'g':
                if (precision >= 0) return std::nullopt;
                return DefaultText(a);
            default:
                return std::nullopt;
        }
    }
    return Pattern(a, format);
}

std::string FormatTextArgs(std::string_view format, std::span<const FormatArg> args) {
    // Every failure returns the original text, dropping whatever out already holds.
    const auto asItStands = [format] { return std::string(format); };
    std::string out;
    out.reserve(format.size() + 16);
    const size_t n = format.size();
    // Moves j past the digits it reads. No digit at all, or a value over the limit, gives nothing.
    auto readNumber = [&](size_t& j, int limit) -> std::optional<int> {
        size_t start = j;
        int v = 0;
        while (j < n && format[j] >= '0' && format[j] <= '9') {
            v = v * 10 + (format[j] - '0');
            if (v > limit) return std::nullopt;
            ++j;
        }
        if (j == start) return std::nullopt;
        return v;
    };
    auto skipSpaces = [&](size_t& j) {
        while (j < n && format[j] == ' ')
            ++j;
    };

    for (size_t i = 0; i < n;) {
        const char c = format[i];
        // An item's own closing brace is consumed with the item, so one met here must be doubled.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return asItStands();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Checked before an item is read: "{{{0}}}" with 5 gives "{", then "5", then "}".
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t j = i + 1;
        auto index = readNumber(j, kMaxArgumentIndex);
        if (!index || size_t(*index) >= args.size()) return asItStands();
        skipSpaces(j);
        int alignment = 0;
        if (j < n && format[j] == ',') {
            ++j;
            skipSpaces(j);
            // A minus aligns left: "ab" in "{0,-5}" is followed by three spaces, in "{0,5}"
            // preceded by them.
            bool left = j < n && format[j] == '-';
            if (left) ++j;
            auto width = readNumber(j, kMaxAlignment);
            if (!width) return asItStands();
            alignment = left ? -*width : *width;
            skipSpaces(j);
        }
        std::string_view spec;
        if (j < n && format[j] == ':') {
            size_t start = ++j;
            // Stops at an opening brace as well, so an unclosed item fails the check below instead
            // of swallowing the next one.
            while (j < n && format[j] != '}' && format[j] != '{')
                ++j;
            spec = format.substr(start, j - start);
        }
        if (j >= n || format[j] != '}') return asItStands();
        auto text = FormatValue(args[size_t(*index)], spec);
        if (!text) return asItStands();
        const size_t width = size_t(std::abs(alignment));
        // Width is measured with CountCodePoints and not in bytes. Text longer than the width is
        // kept whole; the comparison below also stops the unsigned subtraction from wrapping.
        const size_t length = width ? CountCodePoints(*text) : 0;
        const size_t padding = length < width ? width - length : 0;
        if (alignment > 0) out.append(padding, ' ');
        out += *text;
        if (alignment < 0) out.append(padding, ' ');
        i = j + 1;
    }
    return out;
}

}  // namespace engine
