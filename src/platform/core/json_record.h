#pragma once
// Plain records to and from JSON text, for saved state and other small documents.
//
// The JSON library is slow to compile, so include this header only in the .cpp files that read or write records,
// never in a header that many files include. Declare a record's members once, at namespace scope in the record's
// namespace, in one .cpp (or one small *_json.h that only such .cpp files include):
//
//     KELVAND_JSON_RECORD(ItemSave, id, reinforce, exp)
//
// Reading into an existing object keeps the values of members the text does not mention, so a save written by an
// older version merges into a record built from the tables. Lists are read whole: their elements start from default
// records. Members that the text holds as null also keep their values.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/big_int.h"
#include "platform/core/date_time.h"

namespace engine {

/// Objects keep their members in the order written.
using Json = nlohmann::ordered_json;

namespace json_detail {
template <class T>
void Take(const Json& j, const char* name, T& field) {
    auto it = j.find(name);
    if (it != j.end() && !it->is_null()) it->get_to(field);
}
}  // namespace json_detail

/// Parses a document; nothing (with the reason in *error) when the text is not JSON.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

template <class T>
std::string WriteJson(const T& record) {
    return Json(record).dump();
}

/// Overwrites target with what the text holds. Empty text leaves target as it is and succeeds. On a failure target
/// stays as far as it was filled and the reason goes to *error.
template <class T>
bool ReadJsonInto(std::string_view text, T& target, std::string* error = nullptr) {
    if (text.empty()) return true;
    auto doc = ParseJson(text, error);
    if (!doc) return false;
    try {
        doc->get_to(target);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

/// A new record from the text; nothing for empty or unreadable text.
template <class T>
std::optional<T> ReadJson(std::string_view text, std::string* error = nullptr) {
    if (text.empty()) return std::nullopt;
    T record{};
    if (!ReadJsonInto(text, record, error)) return std::nullopt;
    return record;
}

}  // namespace engine

#define KELVAND_JSON_PUT_MEMBER(member) j[#member] = record.member;
#define KELVAND_JSON_TAKE_MEMBER(member) ::engine::json_detail::Take(j, #member, record.member);

/// Defines the JSON form of a plain record: one member per listed field, under the field's own name.
#define KELVAND_JSON_RECORD(Type, ...)                                                    \
    inline void to_json(::engine::Json& j, const Type& record) {                          \
        j = ::engine::Json::object();                                                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KELVAND_JSON_PUT_MEMBER, __VA_ARGS__))   \
    }                                                                                     \
    inline void from_json(const ::engine::Json& j, Type& record) {                        \
        if (!j.is_object()) throw std::invalid_argument("expected an object for " #Type); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KELVAND_JSON_TAKE_MEMBER, __VA_ARGS__))  \
    }

// Big whole numbers are written as decimal text (a JSON number would lose digits in other readers) and read from
// text or from a JSON number. Dates are written in the one date form.
namespace nlohmann {
template <>
struct adl_serializer<engine::BigInt> {
    template <class J>
    static void to_json(J& j, const engine::BigInt& v) {
        j = v.ToString();
    }
    template <class J>
    static void from_json(const J& j, engine::BigInt& v) {
        if (j.is_number_integer()) {
            v = j.is_number_unsigned() ? engine::BigInt(j.template get<uint64_t>())
                                       : engine::BigInt(j.template get<int64_t>());
        } else if (j.is_number_float()) {
            v = engine::BigInt::FromDouble(j.template get<double>());
        } else {
            auto parsed = engine::BigInt::Parse(j.template get<std::string>());
            if (!parsed) throw std::invalid_argument("not a whole number: " + j.template get<std::string>());
            v = *parsed;
        }
    }
};
template <>
struct adl_serializer<engine::DateTime> {
    template <class J>
    static void to_json(J& j, const engine::DateTime& v) {
        j = v.ToString();
    }
    template <class J>
    static void from_json(const J& j, engine::DateTime& v) {
        auto parsed = engine::DateTime::Parse(j.template get<std::string>());
        if (!parsed) throw std::invalid_argument("not a date: " + j.template get<std::string>());
        v = *parsed;
    }
};
}  // namespace nlohmann
