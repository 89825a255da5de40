#pragma once
// Composite formatting as the game's texts write it: "{0}", "{1,5}", "{0:N0}", "{0:F1}", "{0:00}", with "{{" and "}}"
// for braces. Numbers come out the same under every locale: '.' for decimals and ',' between thousands.
// A text that cannot be formatted (a brace left open, an argument that is not there, a format a number cannot
// take) is returned as it stands rather than thrown, so a faulty text shows up on screen instead of stopping play.
//
// Number formats: "N" and "Nn" (thousands separators, n decimals, 2 by default), "F" and "Fn" (n decimals),
// "D" and "Dn" (whole numbers, at least n digits), "X" and "Xn" (hex of a non-negative whole number), "G" or none
// (the shortest text that reads back as the same number), and patterns of '0', '#', ',' and '.' such as "00",
// "0.0" or "#,##0". Decimals round half away from zero on the number as it reads (its shortest decimal form, so
// 0.15 gives 0.2 and 0.1f is 0.1); a result that rounds to zero never shows a minus sign.
// Texts and booleans ignore the format.

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/big_int.h"
#include "platform/core/date_time.h"

namespace engine {

class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Double, Float, Whole, Text, Bool };

    template <std::signed_integral I>
    FormatArg(I v) : kind_(Kind::Signed), signed_(v) {}  // NOLINT: implicit by design
    template <std::unsigned_integral I>
    requires(!std::same_as<I, bool>) FormatArg(I v) : kind_(Kind::Unsigned), unsigned_(v) {}    // NOLINT
    FormatArg(bool v) : kind_(Kind::Bool), signed_(v) {}                                        // NOLINT
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}                                    // NOLINT
    FormatArg(float v) : kind_(Kind::Float), double_(v) {}                                      // NOLINT
    FormatArg(const char* v) : kind_(Kind::Text), text_(v) {}                                   // NOLINT
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}                              // NOLINT
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}                            // NOLINT
    FormatArg(const BigInt& v) : kind_(Kind::Whole), owned_(v.ToString()) {}                    // NOLINT
    FormatArg(const DateTime& v) : kind_(Kind::Text), owned_(v.ToString()) { text_ = owned_; }  // NOLINT
    FormatArg(const FormatArg& o)
        : kind_(o.kind_),
          signed_(o.signed_),
          unsigned_(o.unsigned_),
          double_(o.double_),
          owned_(o.owned_),
          text_(o.owned_.empty() ? o.text_ : std::string_view(owned_)) {}
    FormatArg& operator=(const FormatArg&) = delete;

    Kind GetKind() const { return kind_; }
    int64_t Signed() const { return signed_; }
    uint64_t Unsigned() const { return unsigned_; }
    double Double() const { return double_; }
    /// The decimal digits of a Whole, with its sign.
    const std::string& WholeText() const { return owned_; }
    std::string_view Text() const { return text_; }

private:
    Kind kind_;
    int64_t signed_ = 0;
    uint64_t unsigned_ = 0;
    double double_ = 0;
    std::string owned_;
    std::string_view text_;
};

/// One value in one format ("N0", "F1", "00", "" ...); nothing when the value cannot take that format.
std::optional<std::string> FormatValue(const FormatArg& value, std::string_view format);

std::string FormatTextArgs(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string FormatText(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatTextArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatTextArgs(format, list);
    }
}

}  // namespace engine
