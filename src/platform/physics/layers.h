#pragma once
// Named object layers (0..31). Physics queries take a mask with bit n for layer n; cameras cull by the same bits.
// Layer 0 is "Default" and 5 is "UI"; the game names its own layers at start-up.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr uint32_t kEverything = 0xffffffffu;

    /// Names a layer; throws std::out_of_range for a number outside 0..31.
    static void Define(int layer, std::string name);
    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    /// "" for a layer with no name.
    static const std::string& LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static uint32_t MaskOf(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
    /// Back to the two built-in names.
    static void Reset();
};

}  // namespace engine
