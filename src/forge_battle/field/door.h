#pragma once
// One of the field floor's two doors. Shut, it is part of the wall; open, its leaves swing open and it lets the
// spirit through: touching it runs the door's action (the layers let only the spirit reach it).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/collision_listener.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

/// A door picture that steps once through its frames <prefix>0 .. <prefix>N-1 and holds the last.
class DoorSprite : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    std::string prefix;
    int frames = 1;
    float secondsPerFrame = 0.08f;

    void Rewind();
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    int Frame() const { return frame_; }

protected:
    void Update() override;

private:
    void Show();
    bool playing_ = false;
    int frame_ = 0;
    float time_ = 0;
};

class Door : public engine::Component, public engine::CollisionListener {
public:
    std::vector<engine::Ref<DoorSprite>> sprites;
    engine::Ref<engine::Collider> collider;
    std::function<void()> callback;

    /// Takes the action to run when the spirit walks through, and shuts the door.
    void Init(std::function<void()> action);
    void SetActive(bool isActive);
    bool IsOpen() const { return open_; }

    /// A body walking into the open door runs the action. One already pressed against the door when it opened
    /// (pushed there by the monsters while it was shut) has walked into nothing: it must step away and come back.
    void OnCollisionEnter(engine::Collider& other) override;
    void OnCollisionExit(engine::Collider& other) override;

private:
    bool open_ = false;
    std::vector<engine::Ref<engine::Collider>> resting_;
};
