#pragma once
// What the preferences store holds: byte strings as keys, each with a text (any bytes) or an integer.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<std::string, int64_t>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Changes on top of a set of values: everything cleared first when `cleared`, then each key set or (nothing)
/// deleted.
struct StoreChanges {
    bool cleared = false;
    std::map<std::string, std::optional<StoredValue>, std::less<>> changes;

    bool Empty() const { return !cleared && changes.empty(); }
    /// Lays `later` over these changes.
    void Absorb(StoreChanges&& later);
    void ApplyTo(StoredValues& values) const;
};

}  // namespace engine
