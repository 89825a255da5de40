#pragma once
// Draws a cut-out rig at its object: each slot's sprite at its bone, slots in the rig's order (back first), all in
// one sorting order. Plays clips through SkeletonPlayer; the pose is advanced once per frame in LateUpdate.
// Tint, grey and flash apply to every slot (the hit flash sets `flash`).

#include <string>
#include <vector>

#include "platform/animation/animated_visual.h"
#include "platform/animation/skeleton_player.h"
#include "platform/graphics/drawable.h"

namespace engine {

struct SpriteFrame;

class SkeletonAnimation : public Drawable, public SkeletonPlayer, public AnimatedVisual {
public:
    Color color = Color::White();
    bool grey = false;
    Color flash = Color::Clear();  ///< added on top; `flash.a` is its strength
    int sortingOrder = 0;
    int renderQueue = 3000;
    /// Advances on real time instead of game time (figures inside interface screens that play while paused).
    bool unscaledTime = false;

    /// Loads the named rig from the skeleton library and shows it (null when it is missing: nothing is drawn).
    bool SetSkeletonName(std::string_view rig);

    void Draw(DrawList& list, const Camera& camera) override;

    // AnimatedVisual: an animator may fade the whole figure.
    void SetAnimatedSprite(std::string_view) override {}
    Color AnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }

protected:
    void LateUpdate() override;

private:
    struct CachedSprite {
        std::string name;
        const SpriteFrame* frame = nullptr;
    };
    const SpriteFrame* Frame(std::vector<CachedSprite>& cache, size_t slot, const std::string& sprite);
    std::vector<CachedSprite> sprites_, fitSprites_;
};

}  // namespace engine
