#pragma once
// Plays a rig's clips and holds its pose: one track with a current clip, the clip it is fading from and clips
// queued after it. Each Update advances the track and computes every bone's transform within the rig once;
// SkeletonAnimation draws from that. Bone transforms map rig units to the rig's own space (its object's local space).

#include <glm/mat3x3.hpp>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/skeleton_data.h"
#include "platform/core/event.h"

namespace engine {

class SkeletonPlayer {
public:
    SkeletonPlayer() = default;
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;
    virtual ~SkeletonPlayer() = default;

    /// Multiplies the passing of time on the track.
    float timeScale = 1;
    /// Seconds over which a new clip fades in over the one it replaces, unless SetMix names the pair.
    float defaultMix = 0;

    /// A clip that does not loop reached its end, or a looping one finished a pass: the clip's name.
    Event<const std::string&> onComplete;
    /// A clip event passed: its name.
    Event<const std::string&> onEvent;

    /// Shows a rig in its setup pose with its default attachments; drops clips and attachment changes.
    void SetSkeleton(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Skeleton() const { return data_.get(); }
    bool HasSkeleton() const { return data_ != nullptr; }

    /// Starts the clip now, fading from the current one; clears the queue. False (and logged) for an unknown clip.
    bool SetAnimation(std::string_view clip, bool loop);
    /// Queues the clip to start `delay` seconds after the end of the clip before it (at once when nothing plays).
    bool AddAnimation(std::string_view clip, bool loop, float delay = 0);
    void SetMix(std::string_view from, std::string_view to, float seconds);
    /// Stops the track; the pose stays where it is.
    void ClearTrack();

    /// "" when nothing plays.
    const std::string& CurrentClipName() const;
    bool CurrentLoops() const;
    /// The current clip's length in seconds (its end time), 0 when nothing plays.
    float CurrentClipLength() const;
    /// Seconds the current clip has played (not wrapped for a looping clip).
    float TrackTime() const;
    void SetTrackTime(float seconds);
    /// A clip that does not loop has reached its end.
    bool IsComplete() const;

    /// Shows the rig's attachment of that name on the slot or, when the rig has none, the sprite of that name placed
    /// as the slot's own attachment and drawn at its height (weapons, shields and costumes the game supplies); ""
    /// hides the slot. The choice
    /// holds over the clips' attachment keys until the rig is set again. False for an unknown slot.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    /// Back to what the clips and the setup pose show.
    void ClearAttachment(std::string_view slot);

    /// Advances the track by `seconds` (before timeScale), fires events and completions, and poses the rig.
    void Step(float seconds);

    // The pose, as of the last Step.
    struct SlotPose {
        const AttachmentData* attachment = nullptr;  ///< null: hidden
        std::string sprite;                          ///< the sprite drawn
        /// For a sprite the game supplied: the setup attachment's sprite, whose height it is drawn at.
        std::string fitTo;
        Color color = Color::White();
    };
    const std::vector<glm::mat3>& BoneTransforms() const { return world_; }
    const std::vector<SlotPose>& Slots() const { return slots_; }
    /// A bone's transform within the rig, for attaching effects to it. Throws std::out_of_range for a missing bone.
    const glm::mat3& BoneTransform(std::string_view bone) const;

private:
    struct Entry {
        const SkeletonClip* clip = nullptr;
        bool loop = false;
        float time = 0;
        float delay = 0;        // queued entries: seconds after the previous clip's end
        float mixDuration = 0;  // seconds over which this entry fades in
        float mixTime = 0;
        bool fresh = true;  // no step has run yet: events at its start are still due
    };
    struct Override {
        std::string attachment;  // rig attachment name or sprite name; "" hides
        AttachmentData custom;   // used when the rig has no attachment of that name
        std::string fitTo;       // the setup sprite the custom one is sized to
    };

    std::optional<Entry> MakeEntry(std::string_view clip, bool loop) const;
    float MixFor(const Entry* from, const Entry& to) const;
    void Start(Entry entry);
    void Advance(float dt);
    void Pose();
    void ResetPose();

    std::shared_ptr<const SkeletonData> data_;
    std::optional<Entry> current_, previous_;
    std::deque<Entry> queue_;
    std::map<std::pair<std::string, std::string>, float, std::less<>> mixes_;
    std::map<int, Override> overrides_;
    std::vector<Placement> local_;
    std::vector<glm::mat3> world_;
    std::vector<SlotPose> slots_;
    // Scratch for Pose, kept to spare an allocation per frame.
    struct BoneOffset {  // what a clip does to a bone: degrees added, units added, scale multiplied
        float rotate = 0;
        glm::vec2 translate{0};
        glm::vec2 scale{1};
    };
    static void ReadOffsets(const SkeletonClip& clip, float t, std::vector<BoneOffset>& out);
    std::vector<BoneOffset> offsets_, fadingFrom_;
    std::vector<const std::string*> names_;
};

/// The matrix of a placement: translate, rotate, scale.
glm::mat3 PlacementMatrix(const Placement& p);

}  // namespace engine
