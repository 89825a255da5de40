#pragma once
// Anything a camera draws. A camera draws each enabled drawable whose object's layer is in its culling mask.

#include "platform/core/component.h"
#include "platform/graphics/draw_list.h"

namespace engine {

class Camera;

class Drawable : public Component {
public:
    /// Appends this frame's geometry, in world units, to the list.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
