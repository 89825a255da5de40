/*
 * Keeps the drawable registered with GraphicsSystem for as long as it is enabled.
 */
#include "platform/graphics/drawable.h"

#include "platform/graphics/graphics_system.h"

namespace engine {

void Drawable::OnEnable() {
    GraphicsSystem::AddDrawable(this);
}
void Drawable::OnDisable() {
    GraphicsSystem::RemoveDrawable(this);
}

}  // namespace engine
