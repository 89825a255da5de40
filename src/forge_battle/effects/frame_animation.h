/*
 * The items and the auto-start fields are the setup, read when the component is enabled; the
 * fields from `currentName` on are running state that the methods keep in step with each other.
 * Changing state through the methods also refreshes the picture where needed.
 */
#pragma once
// Sprite-frame animation by name and facing: each named animation holds one frame list per direction, played at a
// fixed number of frames a second, forwards or backwards, once or in a loop.

#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class SpriteRenderer;
}

enum class DIRECTION {
    UP = 0,
    DOWN = 1,
    LEFT = 2,
    RIGHT = 3,
    UP_LEFT = 4,
    UP_RIGHT = 5,
    DOWN_LEFT = 6,
    DOWN_RIGHT = 7
};

class FrameAnimation : public engine::Component {
public:
    struct Animation {
        DIRECTION direction = DIRECTION::DOWN;
        // Copied to the renderer with each frame shown, so one set of pictures can serve two
        // mirrored facings.
        bool isFilpX = false;
        std::vector<std::string> frames;  ///< sprite names
    };
    // If two entries have the same direction, the first one is used.
    struct item {
        std::string name;
        std::vector<Animation> animations;
    };

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isPlaying = false;
    // To change the speed while running, call ChangeFrameInSecond, which also updates `maxTime`.
    int frameInSecond = 8;
    // When empty, the first item is played.
    std::string autoStartAnimationName;
    DIRECTION autoStartDirection = DIRECTION::DOWN;
    bool autoStart = false, autoStartLoop = false, autoStartReverse = false;
    std::vector<item> animationItems;

    std::string currentName;
    DIRECTION currentDirection = DIRECTION::DOWN;
    // Points into `animationItems`; null until a lookup succeeds.
    const Animation* currentAnimation = nullptr;
    int currentFrame = 0;
    bool loop = false, reverse = false;
    float timer = 0;
    float maxTime = 0.125f;

    void Play(bool reverse, bool loop, bool restart);
    void Pause() { isPlaying = false; }
    void Resume() { isPlaying = true; }
    void ChangeAnimation(const std::string& name);
    void ChangeDirection(DIRECTION direction);
    void ChangeFrameInSecond(int frames);
    int FirstFrameNumber() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    const Animation* Find(const std::string& name, DIRECTION direction) const;
    void ShowFrame();
    void Step();

    std::map<std::string, const item*> animations_;
};
