#pragma once
// Draws one sprite at its object's transform. Sizes are local units (interface units under the usual roots).

#include <glm/vec2.hpp>

#include <string_view>

#include "platform/animation/animated_visual.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/sprite_library.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Drawable, public AnimatedVisual {
public:
    const SpriteFrame* sprite = nullptr;  ///< nothing is drawn without one
    Color color = Color::White();
    bool flipX = false, flipY = false;
    glm::vec2 size{0};  ///< drawn size; zero draws the sprite at its own size
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    int sortingOrder = 0;
    int renderQueue = 3000;
    bool grey = false;
    Color flash = Color::Clear();  ///< the sprite's silhouette in this colour over it; `flash.a` 1 paints it solid
    bool additive = false;
    /// Texture scroll speed in repeats per second of game time; a scrolling sprite wraps within its rectangle.
    glm::vec2 uvScroll{0};
    glm::vec2 uvOffset{0};  ///< current scroll position, in repeats

    /// Looks the sprite up by name; an unknown name clears it (and is reported as missing).
    void SetSprite(std::string_view name);
    /// The local rectangle drawn, around the sprite's pivot.
    void LocalRect(glm::vec2& min, glm::vec2& max) const;

    void Draw(DrawList& list, const Camera& camera) override;

    // An animator's clips switch the picture and fade or tint it.
    void SetAnimatedSprite(std::string_view name) override { SetSprite(name); }
    Color AnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }

protected:
    void Update() override;
};

}  // namespace engine
