/*
 * Turns a sprite name and the widget's settings into one textured mesh in world units. SetSprite
 * resolves the frame, and Fill copies that frame and the public fields into a SpriteShape for
 * BuildWidgetMesh. The vertices come back in local units, are moved to world units, then faded at
 * soft edges and added to the draw list.
 */
#include "platform/ui/ui_sprite.h"

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "platform/graphics/sprite_library.h"

namespace engine {

void UISprite::SetSprite(std::string_view name) {
    // An unchanged name is looked up again only while it has no frame, so a sprite that was not
    // found earlier can still be picked up by a later call.
    if (name == name_ && (frame_ || name.empty())) return;
    name_ = name;
    frame_ = name.empty() ? nullptr : SpriteLibrary::Find(name);
}

void UISprite::MakePixelPerfect() {
    if (frame_) SetSize(frame_->size);
}

void UISprite::Fill(WidgetCanvas& canvas) {
    if (!frame_) return;
    SpriteShape shape;
    shape.rect = LocalRect();
    shape.uvMin = frame_->uvMin;
    shape.uvMax = frame_->uvMax;
    shape.frameSize = frame_->size;
    shape.border = frame_->border;
    shape.type = type;
    shape.fillDirection = fillDirection;
    shape.fillAmount = fillAmount;
    shape.invertFill = invertFill;
    shape.fillCenter = fillCenter;
    shape.flip = flip;
    shape.color = color.WithAlpha(color.a * canvas.alpha);
    // BuildWidgetMesh appends, so without this the previous frame's geometry would be drawn again.
    mesh_.Clear();
    BuildWidgetMesh(shape, mesh_);
    if (mesh_.indices.empty()) return;
    glm::mat3 m = GetObject().WorldMatrix();
    for (Vertex& v : mesh_.vertices) {
        glm::vec3 w = m * glm::vec3(v.position, 1);
        v.position = {w.x, w.y};
    }
    if (canvas.soft) {
        // Quads stay axis-aligned only without rotation; a radial fill is triangles.
        bool quads = GetObject().localRotation == 0 &&
                     !(type == SpriteType::Filled && fillDirection == FillDirection::Radial360);
        for (const Object* o = GetObject().Parent(); o && quads; o = o->Parent())
            quads = o->localRotation == 0;
        ApplySoftClip(*canvas.soft, quads, mesh_);
    }
    Material mat;
    mat.texture = frame_->texture;
    mat.grey = grey;
    canvas.list.AddMesh(mat, canvas.order, mesh_.vertices, mesh_.indices, canvas.clip);
}

}  // namespace engine
