#pragma once
// Implemented (beside Component) by game components that want to hear of contacts on their object. Contacts are
// reported after each fixed step's physics pass, to enabled components on the collider's object, and never about a
// collider that has been switched off or destroyed in the meantime.

namespace engine {

class Collider;

class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    /// A solid collider started or stopped touching this object's collider (a moving body was involved).
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
    /// A collider entered or left a trigger: this object's trigger, or a trigger this object's collider touched.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
