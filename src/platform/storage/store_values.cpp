/*
 * Merges pending store changes and applies them to a value map, where a clear takes effect before
 * the key changes held with it.
 */
#include "platform/storage/store_values.h"

namespace engine {

void StoreChanges::Absorb(StoreChanges&& later) {
    // A later clear wipes everything before it, so the earlier changes are dropped whole.
    if (later.cleared) {
        *this = std::move(later);
        return;
    }
    for (auto& [key, value] : later.changes)
        changes.insert_or_assign(key, std::move(value));
}

void StoreChanges::ApplyTo(StoredValues& values) const {
    if (cleared) values.clear();
    for (const auto& [key, value] : changes) {
        if (value) {
            values.insert_or_assign(key, *value);
        } else if (auto it = values.find(key); it != values.end()) {
            values.erase(it);
        }
    }
}

}  // namespace engine
