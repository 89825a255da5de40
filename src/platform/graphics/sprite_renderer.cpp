/*
 * Gathers the component's fields into a SpritePlacement and a Material on each draw and hands them
 * to the SpriteMesh routine for the draw mode. Update advances uvOffset by game time, and Draw
 * reads it as the tiling shift.
 */
#include "platform/graphics/sprite_renderer.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/graphics/sprite_mesh.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name) {
    sprite = SpriteLibrary::Find(name);
}

void SpriteRenderer::LocalRect(glm::vec2& min, glm::vec2& max) const {
    if (!sprite) {
        // Without a sprite there is no pivot, so the rectangle is centred on the origin.
        min = -0.5f * size;
        max = 0.5f * size;
        return;
    }
    SpriteMesh::PivotRect(*sprite, size, min, max);
}

void SpriteRenderer::Update() {
    if (uvScroll == glm::vec2(0)) return;
    uvOffset += uvScroll * Time::deltaTime;
    // Only the fraction matters; keeping it small keeps it precise.
    uvOffset -= glm::floor(uvOffset);
}

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
    if (!sprite || color.a <= 0) return;
    SpritePlacement p;
    p.toWorld = GetObject().WorldMatrix();
    LocalRect(p.min, p.max);
    p.color = color;
    p.flipX = flipX;
    p.flipY = flipY;
    p.order = {renderQueue, sortingOrder};
    Material m;
    m.blend = additive ? BlendMode::Additive : BlendMode::Normal;
    m.grey = grey;
    m.flash = flash;
    // A leftover offset still needs tiling once the speed is zero, or the picture would jump back.
    // The tile is the whole rectangle, so an offset of 0.25 across gives two columns.
    const bool scrolling = uvScroll != glm::vec2(0) || uvOffset != glm::vec2(0);
    switch (drawMode) {
        case SpriteDrawMode::Sliced:
            SpriteMesh::Sliced(list, m, *sprite, p);
            break;
        case SpriteDrawMode::Tiled:
            SpriteMesh::Tiled(list, m, *sprite, p, sprite->size, uvOffset);
            break;
        case SpriteDrawMode::Simple:
            if (scrolling)
                SpriteMesh::Tiled(list, m, *sprite, p, p.max - p.min, uvOffset);
            else
                SpriteMesh::Simple(list, m, *sprite, p);
            break;
    }
}

}  // namespace engine
