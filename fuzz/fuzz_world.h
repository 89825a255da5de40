#pragma once
// What the fuzz targets share: a saved-state store in a temporary folder on a virtual clock, attached as the game
// attaches it, and, for the targets that read through the game's rules, the shipped tables loaded as the game
// loads them. Made once per process and kept; each input must leave it as it found it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ManualClock;
class PreferencesStore;
class World;
}  // namespace engine

namespace fuzz {

class FuzzWorld {
public:
    /// The one world of this process; `withTables` loads every table and saved container on first use.
    static FuzzWorld& Get(bool withTables);

    engine::PreferencesStore& Store() { return *store_; }
    /// Commits what the last input wrote, so that the next one starts clean.
    void Commit();
    /// Whether anything was written since the last commit (a value written as it stood does not count).
    bool Wrote() const;
    /// The whole save as its cloud text.
    std::string SaveText() const;
    /// Puts the save back as it was when the world was made.
    void RestoreSave();

private:
    FuzzWorld(bool withTables);
    std::unique_ptr<engine::ManualClock> clock_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::PreferencesStore> store_;
    std::string baseline_;
};

/// The input as text (any bytes, NUL included).
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the process with a message when a property of the target does not hold: the fuzzer keeps the input.
[[noreturn]] void Broken(const std::string& what);

}  // namespace fuzz
