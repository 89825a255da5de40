/*
 * Advances a rig's pose once per frame and turns it into textured quads. LateUpdate steps the
 * inherited player; Draw then reads the resulting bone transforms and slot poses and emits one
 * quad per visible slot, in slot order. Sprite lookups go through Frame, which remembers the last
 * result for each slot.
 */
#include "platform/animation/skeleton_animation.h"

#include "platform/animation/skeleton_library.h"
#include "platform/core/time.h"
#include "platform/graphics/sprite_library.h"

namespace engine {
namespace {

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    const glm::vec3 q = m * glm::vec3(p, 1);
    return {q.x, q.y};
}

}  // namespace

// The result is set even when null, so a missing name also replaces the rig shown before.
bool SkeletonAnimation::SetSkeletonName(std::string_view rig) {
    auto data = SkeletonLibrary::Find(rig);
    SetSkeleton(data);
    return data != nullptr;
}

void SkeletonAnimation::LateUpdate() {
    // A completion handler may destroy the object; its memory lasts to the end of the frame.
    Step(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

const SpriteFrame* SkeletonAnimation::Frame(std::vector<CachedSprite>& cache, size_t slot, const std::string& sprite) {
    if (cache.size() <= slot) cache.resize(slot + 1);
    CachedSprite& c = cache[slot];
    // A non-empty name whose lookup gave null is looked up again on each call, so a sprite that
    // becomes available later still appears.
    if (c.name != sprite || (!c.frame && !sprite.empty())) {
        c.name = sprite;
        c.frame = sprite.empty() ? nullptr : SpriteLibrary::Find(sprite);
    }
    return c.frame;
}

void SkeletonAnimation::Draw(DrawList& list, const Camera&) {
    const SkeletonData* rig = Skeleton();
    if (!rig || color.a <= 0) return;
    const glm::mat3 toWorld = GetObject().WorldMatrix();
    const auto& bones = BoneTransforms();
    const auto& slots = Slots();
    const DrawOrder order{renderQueue, sortingOrder};
    for (size_t s = 0; s < slots.size(); ++s) {
        const SlotPose& pose = slots[s];
        if (!pose.attachment) continue;
        const SpriteFrame* f = Frame(sprites_, s, pose.sprite);
        if (!f) continue;
        // A picture the game supplied is drawn at the height of the one the rig was made with.
        float fit = 1;
        // With a setup sprite 200 high and a supplied one 400 high, fit is 0.5 and scales width
        // and height alike. If either height is unusable, fit stays 1.
        if (!pose.fitTo.empty())
            if (const SpriteFrame* setup = Frame(fitSprites_, s, pose.fitTo); setup && f->size.y > 0)
                fit = setup->size.y / f->size.y;
        const Color tint = pose.color * color;
        if (tint.a <= 0) continue;
        // Applied right to left: attachment placement, then bone, then object to world.
        const glm::mat3 m = toWorld * bones[size_t(rig->slots[s].bone)] * PlacementMatrix(pose.attachment->placement);
        // The pivot lands on the local origin: size (100, 200) with pivot (0.5, 0) spans (-50, 0)
        // to (50, 200).
        const glm::vec2 size = f->size * fit, lo = -f->pivot * size, hi = lo + size;
        const Vertex quad[4] = {{Apply(m, lo), f->uvMin, tint},
                                {Apply(m, {hi.x, lo.y}), {f->uvMax.x, f->uvMin.y}, tint},
                                {Apply(m, hi), f->uvMax, tint},
                                {Apply(m, {lo.x, hi.y}), {f->uvMin.x, f->uvMax.y}, tint}};
        Material material;
        material.texture = f->texture;
        material.blend = rig->slots[s].blend;
        material.grey = grey;
        material.flash = flash;
        list.AddQuad(material, order, quad);
    }
}

}  // namespace engine
