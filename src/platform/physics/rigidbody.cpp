/*
 * Keeps an enabled body on the physics pass's list and reads its position from its object's world
 * position.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics.h"

namespace engine {

glm::vec2 Rigidbody::Position() const {
    const glm::vec3 p = GetObject().WorldPosition();
    return {p.x, p.y};
}

void Rigidbody::OnEnable() {
    Physics::Register(this);
}
void Rigidbody::OnDisable() {
    // Drops a pending move, so it is not carried out after the body is enabled again.
    target_.reset();
    Physics::Unregister(this);
}

}  // namespace engine
