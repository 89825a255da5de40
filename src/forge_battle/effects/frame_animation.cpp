/*
 * Steps a sprite renderer through lists of sprite names. Enabling indexes the animations by name
 * and may start one; changing the animation or direction picks a frame list, Play sets how it
 * runs, and Update moves it on when a frame's time has passed. The index and the current animation
 * both point into `animationItems`, so that vector must not be altered while they are in use.
 */
#include "forge_battle/effects/frame_animation.h"

#include "platform/core/time.h"
#include "platform/graphics/sprite_renderer.h"

void FrameAnimation::OnEnable() {
    // Rebuilt on each enabling; when two items share a name, the later one wins.
    animations_.clear();
    for (const item& i : animationItems)
        animations_[i.name] = &i;
    if (!spriteRenderer)
        if (auto* r = GetObject().GetComponent<engine::SpriteRenderer>())
            spriteRenderer = r->GetRef<engine::SpriteRenderer>();
    ChangeFrameInSecond(frameInSecond);
    if (!autoStart || animationItems.empty()) return;
    // Set before the animation is chosen, because the lookup uses the current direction.
    currentDirection = autoStartDirection;
    ChangeAnimation(autoStartAnimationName.empty() ? animationItems.front().name : autoStartAnimationName);
    // The restart works out the first frame again now that `reverse` is set: for five frames, 4 in
    // reverse and 0 otherwise.
    Play(autoStartReverse, autoStartLoop, true);
}

const FrameAnimation::Animation* FrameAnimation::Find(const std::string& name, DIRECTION direction) const {
    auto it = animations_.find(name);
    if (it == animations_.end()) return nullptr;
    for (const Animation& a : it->second->animations)
        if (a.direction == direction) return &a;
    return nullptr;
}

void FrameAnimation::ChangeFrameInSecond(int frames) {
    frameInSecond = frames;
    // 20 frames a second give 0.05 s each; zero or less gives 0, which means a new frame on every
    // update that time passes.
    maxTime = frames > 0 ? 1.0f / float(frames) : 0;
}

int FrameAnimation::FirstFrameNumber() const {
    if (!reverse || !currentAnimation || currentAnimation->frames.empty()) return 0;
    return int(currentAnimation->frames.size()) - 1;
}

void FrameAnimation::ChangeAnimation(const std::string& name) {
    const Animation* a = Find(name, currentDirection);
    if (!a) return;
    currentName = name;
    currentAnimation = a;
    currentFrame = FirstFrameNumber();
    ShowFrame();
}

void FrameAnimation::ChangeDirection(DIRECTION direction) {
    const Animation* a = Find(currentName, direction);
    if (!a) return;
    currentDirection = direction;
    currentAnimation = a;
    // A turn keeps the place in the sequence when the new list is long enough; frame 5 in a list
    // of four starts over.
    if (currentFrame >= int(a->frames.size())) currentFrame = FirstFrameNumber();
    ShowFrame();
}

void FrameAnimation::Play(bool reversed, bool looping, bool restart) {
    reverse = reversed;
    loop = looping;
    if (restart) {
        currentFrame = FirstFrameNumber();
        timer = 0;
        ShowFrame();
    }
    isPlaying = true;
}

void FrameAnimation::ShowFrame() {
    auto* r = spriteRenderer.TryGet();
    if (!r || !currentAnimation || currentAnimation->frames.empty()) return;
    r->SetSprite(currentAnimation->frames[size_t(currentFrame)]);
    r->flipX = currentAnimation->isFilpX;
}

void FrameAnimation::Step() {
    const int count = currentAnimation ? int(currentAnimation->frames.size()) : 0;
    if (count == 0) return;
    const int next = currentFrame + (reverse ? -1 : 1);
    if (next >= 0 && next < count) {
        currentFrame = next;
    } else if (loop) {
        currentFrame = reverse ? count - 1 : 0;
    } else {
        currentFrame = 0;
        isPlaying = false;
    }
    ShowFrame();
}

void FrameAnimation::Update() {
    if (!isPlaying) return;
    timer += engine::Time::deltaTime;
    if (timer <= maxTime) return;
    // The surplus is dropped, so a long frame advances one picture at most.
    timer = 0;
    Step();
}
