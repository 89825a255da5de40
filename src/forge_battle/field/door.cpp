/*
 * Opens and shuts a door by switching its collider and its leaves together, and runs the stored
 * action on a fresh touch. SetActive notes the bodies already overlapping the collider when the
 * door opens; OnCollisionEnter ignores those until OnCollisionExit has taken them off the list.
 * Each change of state also rewinds the leaves to their first picture.
 */
#include "forge_battle/field/door.h"

#include <string>

#include "platform/core/time.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

void DoorSprite::Rewind() {
    frame_ = 0;
    time_ = 0;
    Show();
}

void DoorSprite::Update() {
    if (!playing_ || frame_ >= frames - 1) return;
    time_ += engine::Time::deltaTime;
    // A long frame may step several pictures, and the remainder is kept: 0.2 s at 0.08 s a picture
    // advances two and leaves 0.04 s.
    while (time_ >= secondsPerFrame && frame_ < frames - 1) {
        time_ -= secondsPerFrame;
        ++frame_;
    }
    Show();
}

void DoorSprite::Show() {
    if (auto* s = sprite.TryGet()) s->SetSprite(prefix + std::to_string(frame_));
}

void Door::Init(std::function<void()> action) {
    callback = std::move(action);
    SetActive(false);
}

void Door::SetActive(bool isActive) {
    open_ = isActive;
    resting_.clear();
    if (auto* c = collider.TryGet()) {
        c->SetEnabled(isActive);
        if (isActive)
            for (engine::Collider* touching : engine::Physics::Overlap(c->Shape()))
                if (touching != c) resting_.push_back(touching->GetRef<engine::Collider>());
    }
    for (auto& ref : sprites)
        if (auto* s = ref.TryGet()) {
            s->Rewind();
            if (isActive)
                s->Play();
            else
                s->Pause();
        }
}

void Door::OnCollisionEnter(engine::Collider& other) {
    if (!open_ || !callback) return;
    for (auto& ref : resting_)
        if (ref.TryGet() == &other) return;
    // The action may shut this door and set up the next floor; it runs on a copy so it may replace itself.
    auto action = callback;
    action();
}

void Door::OnCollisionExit(engine::Collider& other) {
    // References to colliders that no longer exist are cleared out along with the body that left.
    std::erase_if(resting_,
                  [&other](const engine::Ref<engine::Collider>& ref) { return !ref || ref.TryGet() == &other; });
}
