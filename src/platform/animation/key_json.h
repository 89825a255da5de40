#pragma once
// Reading keyed tracks from JSON, for the animation file formats: a key is [time, values..., curve] where the curve
// is absent (linear), "stepped", or [cx1, cy1, cx2, cy2]. Only the animation loaders include this.

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/graphics/color.h"

namespace engine::keyjson {

/// A member of an object, or an empty list when it is absent (so it can be looped over without a temporary).
inline const nlohmann::json& Member(const nlohmann::json& j, const char* name) {
    static const nlohmann::json kEmpty = nlohmann::json::array();
    auto it = j.find(name);
    return it == j.end() ? kEmpty : *it;
}

inline std::runtime_error Error(const std::string& what) {
    return std::runtime_error(what);
}

/// "rrggbb" or "rrggbbaa", as the animation files write colours.
inline Color ParseColor(const nlohmann::json& v) {
    const std::string hex = v.is_string() ? v.get<std::string>() : std::string();
    if (hex.size() != 6 && hex.size() != 8) throw Error("not a colour: " + v.dump());
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair = hex.substr(i, 2);
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
            throw Error("not a colour: " + hex);
        bytes[i / 2] = static_cast<uint8_t>(std::stoi(pair, nullptr, 16));
    }
    return Color::Rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

/// The curve after `valueCount` values, if any.
inline CurveShape ParseCurve(const nlohmann::json& key, size_t valueCount) {
    if (key.size() <= 1 + valueCount) return CurveShape::Linear();
    const auto& c = key[1 + valueCount];
    if (c.is_string() && c.get<std::string>() == "stepped") return CurveShape::Stepped();
    if (c.is_array() && c.size() == 4)
        return CurveShape::Bezier(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
    throw Error("a key's curve must be \"stepped\" or four numbers");
}

/// Keys of `valueCount` values each, read by `read(key, firstValueIndex)`.
template <class T, class Read>
std::vector<Key<T>> ParseKeys(const nlohmann::json& keys, size_t valueCount, Read read) {
    if (!keys.is_array()) throw Error("keys must be a list");
    std::vector<Key<T>> out;
    for (const auto& k : keys) {
        if (!k.is_array() || k.size() < 1 + valueCount || !k[0].is_number())
            throw Error("a key must be [time, values..., curve]");
        out.push_back({k[0].get<float>(), read(k), ParseCurve(k, valueCount)});
    }
    std::stable_sort(out.begin(), out.end(), [](const Key<T>& a, const Key<T>& b) { return a.time < b.time; });
    return out;
}

inline std::vector<Key<float>> FloatKeys(const nlohmann::json& keys) {
    return ParseKeys<float>(keys, 1, [](const nlohmann::json& k) { return k[1].get<float>(); });
}
inline std::vector<Key<glm::vec2>> Vec2Keys(const nlohmann::json& keys) {
    return ParseKeys<glm::vec2>(
        keys, 2, [](const nlohmann::json& k) { return glm::vec2(k[1].get<float>(), k[2].get<float>()); });
}
inline std::vector<Key<Color>> ColorKeys(const nlohmann::json& keys) {
    return ParseKeys<Color>(keys, 1, [](const nlohmann::json& k) { return ParseColor(k[1]); });
}
/// Names switch at their keys; `null` reads as "" (nothing shown).
inline std::vector<Key<std::string>> NameKeys(const nlohmann::json& keys) {
    auto out = ParseKeys<std::string>(
        keys, 1, [](const nlohmann::json& k) { return k[1].is_null() ? std::string() : k[1].get<std::string>(); });
    for (auto& k : out)
        k.curve = CurveShape::Stepped();
    return out;
}

/// Events as [[time, name], ...], sorted by time.
template <class E>
std::vector<E> Events(const nlohmann::json& events) {
    std::vector<E> out;
    if (events.is_null() || events.empty()) return out;
    if (!events.is_array()) throw Error("events must be a list");
    for (const auto& e : events) {
        if (!e.is_array() || e.size() != 2) throw Error("an event must be [time, name]");
        out.push_back({e[0].get<float>(), e[1].get<std::string>()});
    }
    std::stable_sort(out.begin(), out.end(), [](const E& a, const E& b) { return a.time < b.time; });
    return out;
}

}  // namespace engine::keyjson
