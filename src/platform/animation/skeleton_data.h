#pragma once
// A cut-out rig as loaded from skeleton/<rig>.json: bones with parent-relative transforms, slots that draw one
// attachment (a sprite placed on a bone) each in list order, and keyed clips. Shared read-only by every
// SkeletonAnimation that shows the rig.

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/curve.h"
#include "platform/graphics/color.h"
#include "platform/graphics/draw_list.h"

namespace engine {

/// A parent-relative placement: translate, then rotate (degrees counter-clockwise), then scale.
struct Placement {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;
    Placement setup;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< "" shows nothing
    Color color = Color::White();
    BlendMode blend = BlendMode::Normal;
};

struct AttachmentData {
    std::string name;
    std::string sprite;
    Placement placement;  ///< on the slot's bone
};

struct BoneTimeline {
    int bone = 0;
    std::vector<Key<float>> rotate;         ///< degrees added to the setup rotation
    std::vector<Key<glm::vec2>> translate;  ///< units added to the setup position
    std::vector<Key<glm::vec2>> scale;      ///< multiplies the setup scale
};

struct SlotTimeline {
    int slot = 0;
    std::vector<Key<std::string>> attachment;  ///< "" hides the slot
    std::vector<Key<Color>> color;
};

struct SkeletonClip {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<ClipEvent> events;
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;  ///< parents before their children
    std::vector<SlotData> slots;  ///< in drawing order, back first
    /// attachments[slot]: the attachments the rig defines for that slot.
    std::vector<std::vector<AttachmentData>> attachments;
    std::vector<SkeletonClip> clips;

    int FindBone(std::string_view bone) const;
    int FindSlot(std::string_view slot) const;
    const SkeletonClip* FindClip(std::string_view clip) const;
    const AttachmentData* FindAttachment(int slot, std::string_view attachment) const;

    /// Reads a rig; throws std::runtime_error naming what is wrong (bad JSON, a bone before its parent, a slot
    /// on a missing bone, a timeline for a missing bone or slot).
    static std::shared_ptr<const SkeletonData> FromJson(std::string_view json);
    static std::shared_ptr<const SkeletonData> LoadFile(const std::string& path);
};

}  // namespace engine
