#pragma once
// What a cloud save text holds for its preview, read into records of their own: the live game is never touched.

#include <memory>
#include <string_view>

#include "economy/characters/character.h"

namespace cloud_preview {

struct Preview {
    int32_t highStage = 0;
    Character hero;
    ItemPtr weapon, shield, aura, ring, costume;
};

/// Reads the achievements, the hero and the four equipment lists from the text. A key that cannot be read is logged
/// and the rest is still shown; a hero weapon or shield that the game no longer has falls back to the first one.
Preview Read(std::string_view cloudText);

}  // namespace cloud_preview
