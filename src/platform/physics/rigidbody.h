#pragma once
// A body that the physics pass moves. The game asks for a position with MovePosition during a fixed step; the pass
// after that step's FixedUpdate carries the body there. A kinematic body goes straight through everything; a body
// that is not kinematic cannot go deeper into a solid collider (it slides along it or stops) and reports the contact;
// another such body in its way is pushed along by half the move, and the pusher follows.
// The body moves its object's world x and y; z is left alone.

#include <glm/vec2.hpp>

#include <optional>

#include "platform/core/component.h"

namespace engine {

class Rigidbody : public Component {
public:
    bool isKinematic = false;

    void MovePosition(glm::vec2 worldPosition) { target_ = worldPosition; }
    glm::vec2 Position() const;
    /// Where MovePosition asked to go, until the next physics pass takes it.
    const std::optional<glm::vec2>& PendingMove() const { return target_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    std::optional<glm::vec2> target_;
};

}  // namespace engine
