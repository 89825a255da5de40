/*
 * Turns elapsed game time into a frame number and sets the sprite only when that number changes.
 */
#include "forge_battle/forge/frame_cycle.h"

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/ui_sprite.h"

void FrameCycle::Update() {
    if (frames <= 0 || secondsPerFrame <= 0) return;
    time_ += engine::Time::deltaTime;
    // At 0.1 s a frame with 4 frames, 0.55 s is step 5, which wraps to frame 1.
    const int frame = int(time_ / secondsPerFrame) % frames;
    if (frame == frame_) return;
    frame_ = frame;
    if (auto* sprite = GetComponent<engine::UISprite>())
        sprite->SetSprite(prefix + std::to_string(frame));
    else if (auto* world = GetComponent<engine::SpriteRenderer>())
        world->SetSprite(prefix + std::to_string(frame));
}
