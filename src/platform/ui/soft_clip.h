#pragma once
// Soft clip edges for meshes: geometry fades to nothing across a band inside the clip rectangle. Quads are cut at the
// band's inner lines so the fade follows the band, not the quad's size.

#include <glm/vec2.hpp>

#include "platform/graphics/draw_list.h"
#include "platform/ui/widget_mesh.h"

namespace engine {

/// A clip rectangle with fading bands, in world units.
struct SoftClip {
    ClipRect rect;
    glm::vec2 band{0};
    /// 1 well inside, falling to 0 at the rectangle's edge.
    float Visibility(glm::vec2 p) const;
};

/// Fades the mesh's vertices by the clip. When `quads` is set the mesh is a list of axis-aligned quads (four vertices
/// lower-left, lower-right, upper-right, upper-left, six indices each), which are cut at the bands first.
void ApplySoftClip(const SoftClip& clip, bool quads, WidgetMesh& mesh);

}  // namespace engine
