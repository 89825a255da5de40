/*
 * Keeps one table of layer names, built on first use with the two built-in names in place, and
 * turns names into layer numbers and bit masks.
 */
#include "platform/physics/layers.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kDefaultLayer = 0;
constexpr int kUiLayer = 5;

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[kDefaultLayer] = "Default";
        n[kUiLayer] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) throw std::out_of_range("no layer " + std::to_string(layer));
    Names()[size_t(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this an empty name would match the first
    // unnamed layer.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Names()[size_t(i)] == name) return i;
    return -1;
}

// The reference points into the table, so a later Define or Reset changes the text it shows.
const std::string& Layers::LayerToName(int layer) {
    static const std::string kNone;
    return layer >= 0 && layer < kCount ? Names()[size_t(layer)] : kNone;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, which MaskOf turns into 0. "Default" and "UI" together give 1 | 32
    // = 33.
    for (auto n : names)
        mask |= MaskOf(NameToLayer(n));
    return mask;
}

void Layers::Reset() {
    for (auto& n : Names())
        n.clear();
    Names()[kDefaultLayer] = "Default";
    Names()[kUiLayer] = "UI";
}

}  // namespace engine
