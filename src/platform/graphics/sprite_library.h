#pragma once
// Sprites by name, from the atlases the build packs (content/atlas/<atlas>.png with <atlas>.json).
// Atlas pictures are rasterised at `scale` pixels per interface unit (2); a sprite's size is in interface units.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

struct SpriteFrame {
    std::string name;
    std::string atlas;
    const Texture* texture = nullptr;
    glm::vec2 uvMin{0}, uvMax{1};  ///< lower-left and upper-right corners in the texture, 0..1, v up
    glm::vec2 size{0};             ///< interface units
    glm::vec2 pivot{0.5f};         ///< 0..1 from the lower-left corner
    glm::vec4 border{0};           ///< nine-slice insets in interface units: left, bottom, right, top
};

class SpriteLibrary {
public:
    /// Loads every atlas in `folder` (content/atlas). Returns false and logs when the folder is unreadable.
    static bool LoadFolder(const std::string& folder);
    static const SpriteFrame* Find(std::string_view name);
    static const SpriteFrame* Find(std::string_view atlas, std::string_view name);
    /// Names asked for and not found since start (the scripted player's lint reports them).
    static const std::vector<std::string>& Missing();
    static std::vector<std::string> AtlasNames();
    /// Reads an atlas's picture and hands it to the renderer now rather than when first drawn (a loading screen can
    /// spread them over its frames). False when there is no such atlas, no renderer, or the picture is unreadable.
    static bool Preload(std::string_view atlas);
    static void Reset();
};

}  // namespace engine
