/*
 * Turns a rig and the time on its track into bone matrices and slot looks. Step scales the time,
 * Advance moves the current clip on, fires events and starts queued clips, and Pose then rebuilds
 * the whole pose from the setup values. Since Pose starts afresh, nothing carries over from one
 * pose to the next except the track and the attachment overrides. Track entries hold plain
 * pointers into the rig that data_ keeps alive, so a change of rig has to drop them all.
 */
#include "platform/animation/skeleton_player.h"

#include <cmath>
#include <stdexcept>

#include "platform/animation/clip_events.h"
#include "platform/core/log.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Maps the unwrapped track time into the clip. With a duration of 2, a time of 5 gives 1 when
// looping and 2 when not. The first test also keeps fmod from a zero divisor.
float ClipTime(const SkeletonClip& clip, bool loop, float time) {
    if (clip.duration <= 0) return 0;
    if (loop) return std::fmod(time, clip.duration);
    return std::min(time, clip.duration);
}

}  // namespace

glm::mat3 PlacementMatrix(const Placement& p) {
    const float a = p.rotation * kDegreesToRadians;
    const float c = std::cos(a), s = std::sin(a);
    // glm takes the values column by column: the turned and scaled x axis, the y axis, then the
    // position. With rotation 90 and scaleX 2, the point (1, 0) lands at (0, 2) before the move.
    return glm::mat3(c * p.scaleX, s * p.scaleX, 0, -s * p.scaleY, c * p.scaleY, 0, p.x, p.y, 1);
}

// Writes only the channels the clip has keys for, so out must come in sized to the rig's bones and
// filled with neutral offsets.
void SkeletonPlayer::ReadOffsets(const SkeletonClip& clip, float t, std::vector<BoneOffset>& out) {
    for (const BoneTimeline& tl : clip.bones) {
        BoneOffset& o = out[size_t(tl.bone)];
        if (!tl.rotate.empty()) o.rotate = Sample(tl.rotate, t);
        if (!tl.translate.empty()) o.translate = Sample(tl.translate, t);
        if (!tl.scale.empty()) o.scale = Sample(tl.scale, t);
    }
}

// The mixes stay, as they are keyed by clip names and not by pointers into the old rig.
void SkeletonPlayer::SetSkeleton(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    current_.reset();
    previous_.reset();
    queue_.clear();
    overrides_.clear();
    ResetPose();
}

void SkeletonPlayer::ResetPose() {
    // Clearing before resizing gives fresh elements; resize alone would keep old slot poses with
    // pointers into the former rig.
    local_.clear();
    world_.clear();
    slots_.clear();
    if (!data_) return;
    local_.resize(data_->bones.size());
    world_.resize(data_->bones.size(), glm::mat3(1));
    slots_.resize(data_->slots.size());
    Pose();
}

std::optional<SkeletonPlayer::Entry> SkeletonPlayer::MakeEntry(std::string_view clip, bool loop) const {
    const SkeletonClip* c = data_ ? data_->FindClip(clip) : nullptr;
    if (!c) {
        Log::Warningf("skeleton {} has no clip {}", data_ ? data_->name : std::string("(none)"), clip);
        return std::nullopt;
    }
    Entry e;
    e.clip = c;
    e.loop = loop;
    return e;
}

float SkeletonPlayer::MixFor(const Entry* from, const Entry& to) const {
    // With nothing to fade from, the clip shows at full strength at once.
    if (!from) return 0;
    // The pair is ordered: a mix set from walk to run does not apply from run to walk.
    auto it = mixes_.find(std::pair<std::string, std::string>(from->clip->name, to.clip->name));
    return it != mixes_.end() ? it->second : defaultMix;
}

void SkeletonPlayer::Start(Entry entry) {
    // Worked out at the start and not when queued, because only now is it known which clip is
    // being replaced.
    entry.mixDuration = MixFor(current_ ? &*current_ : nullptr, entry);
    entry.mixTime = 0;
    // The old clip keeps its own time and loop flag and goes on moving during the fade. Only one
    // clip can fade out, so a start in the middle of a fade drops the older of the two.
    if (current_ && entry.mixDuration > 0)
        previous_ = current_;
    else
        previous_.reset();
    current_ = entry;
}

bool SkeletonPlayer::SetAnimation(std::string_view clip, bool loop) {
    // Looked up before anything is changed, so an unknown clip leaves the track and the queue as
    // they were.
    auto e = MakeEntry(clip, loop);
    if (!e) return false;
    queue_.clear();
    Start(*e);
    Pose();
    return true;
}

bool SkeletonPlayer::AddAnimation(std::string_view clip, bool loop, float delay) {
    // With no clip to wait for, the delay is ignored.
    if (!current_) return SetAnimation(clip, loop);
    auto e = MakeEntry(clip, loop);
    if (!e) return false;
    e->delay = delay;
    queue_.push_back(*e);
    return true;
}

void SkeletonPlayer::SetMix(std::string_view from, std::string_view to, float seconds) {
    mixes_[{std::string(from), std::string(to)}] = seconds;
}

void SkeletonPlayer::ClearTrack() {
    current_.reset();
    previous_.reset();
    queue_.clear();
}

const std::string& SkeletonPlayer::CurrentClipName() const {
    static const std::string kNone;
    return current_ ? current_->clip->name : kNone;
}
bool SkeletonPlayer::CurrentLoops() const {
    return current_ && current_->loop;
}
float SkeletonPlayer::CurrentClipLength() const {
    return current_ ? current_->clip->duration : 0.0f;
}
float SkeletonPlayer::TrackTime() const {
    return current_ ? current_->time : 0.0f;
}
void SkeletonPlayer::SetTrackTime(float seconds) {
    // The pose follows at the next Pose. Events in the span jumped over do not fire, since Advance
    // looks only from the new time on.
    if (current_) current_->time = seconds;
}
bool SkeletonPlayer::IsComplete() const {
    // Time runs on past the end and the clip stays current, so this holds until another clip takes
    // over or the time is set back.
    return current_ && !current_->loop && current_->time >= current_->clip->duration;
}

bool SkeletonPlayer::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int s = data_ ? data_->FindSlot(slot) : -1;
    if (s < 0) return false;
    Override o;
    o.attachment = attachment;
    // Without a setup attachment on the slot, the placement stays neutral and fitTo stays empty.
    if (!attachment.empty() && !data_->FindAttachment(s, attachment)) {
        // A sprite of the game's own goes where the slot's setup attachment sits.
        if (const AttachmentData* setup = data_->FindAttachment(s, data_->slots[size_t(s)].attachment)) {
            o.custom.placement = setup->placement;
            o.fitTo = setup->sprite;
        }
        o.custom.name = attachment;
        o.custom.sprite = attachment;
    }
    overrides_[s] = std::move(o);
    // Posing at once also renews the pointer that the slot's pose may hold into this override.
    Pose();
    return true;
}

void SkeletonPlayer::ClearAttachment(std::string_view slot) {
    if (!data_) return;
    overrides_.erase(data_->FindSlot(slot));
    // The slot's pose may still point into the erased override, so it must be rebuilt before
    // anyone reads it.
    Pose();
}

const glm::mat3& SkeletonPlayer::BoneTransform(std::string_view bone) const {
    const int b = data_ ? data_->FindBone(bone) : -1;
    if (b < 0) throw std::out_of_range("no bone " + std::string(bone));
    // Refers into world_: the next Pose overwrites the matrix, and SetSkeleton ends the
    // reference's life.
    return world_[size_t(b)];
}

void SkeletonPlayer::Step(float seconds) {
    if (!data_) return;
    Advance(seconds * timeScale);
    Pose();
}

void SkeletonPlayer::Advance(float dt) {
    // A timeScale of 0 or below freezes the track and fires nothing, though Step still poses the
    // rig.
    if (!current_ || dt <= 0) return;
    Entry& e = *current_;
    const float before = e.time;
    const bool fresh = e.fresh;
    e.time += dt;
    e.mixTime += dt;
    e.fresh = false;
    if (previous_) {
        previous_->time += dt;
        if (e.mixTime >= e.mixDuration) previous_.reset();
    }
    // Copied out because a handler may replace current_, and with it what e refers to.
    const SkeletonClip* clip = e.clip;
    const bool loop = e.loop;
    const float after = e.time;

    // Names are gathered first, so that handlers run only after the walk over the clip's events is
    // over.
    std::vector<std::string> events;
    ForEachPassedEvent(clip->events, clip->duration, loop, before, after, fresh,
                       [&](const ClipEvent& ev) { events.push_back(ev.name); });
    for (auto& name : events)
        onEvent.Invoke(name);
    const int ends = PassedEnds(clip->duration, loop, before, after);
    for (int i = 0; i < ends; ++i)
        onComplete.Invoke(clip->name);

    // The next queued clip starts once the clip before it has run its length and the queued delay; a handler above
    // may have replaced the clip or the queue.
    if (current_ && current_->clip == clip && !queue_.empty() &&
        current_->time >= clip->duration + queue_.front().delay) {
        // Copied before pop_front destroys it. For a clip of length 1 and a delay of 0.5, the next
        // starts once time reaches 1.5, also after a looping clip, whose time is not wrapped. It
        // starts at 0, without the time overshot.
        Entry next = queue_.front();
        queue_.pop_front();
        Start(next);
    }
}

void SkeletonPlayer::Pose() {
    if (!data_) return;
    const SkeletonData& rig = *data_;
    std::vector<BoneOffset>& offsets = offsets_;
    offsets.assign(rig.bones.size(), BoneOffset{});
    if (current_) {
        // The new clip's weight: 0.1 s into a 0.4 s fade gives 0.25. It is below 1 only while
        // previous_ is set, which the block below relies on.
        const float alpha =
            current_->mixDuration > 0 && previous_ ? std::min(1.0f, current_->mixTime / current_->mixDuration) : 1.0f;
        ReadOffsets(*current_->clip, ClipTime(*current_->clip, current_->loop, current_->time), offsets);
        if (alpha < 1) {
            std::vector<BoneOffset>& from = fadingFrom_;
            // A bone that one of the clips does not key blends with the neutral offset and so
            // eases to or from its setup placement.
            from.assign(rig.bones.size(), BoneOffset{});
            ReadOffsets(*previous_->clip, ClipTime(*previous_->clip, previous_->loop, previous_->time), from);
            for (size_t i = 0; i < offsets.size(); ++i) {
                offsets[i].rotate = Mix(from[i].rotate, offsets[i].rotate, alpha);
                offsets[i].translate = Mix(from[i].translate, offsets[i].translate, alpha);
                offsets[i].scale = Mix(from[i].scale, offsets[i].scale, alpha);
            }
        }
    }
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        const BoneData& bone = rig.bones[i];
        Placement p = bone.setup;
        p.rotation += offsets[i].rotate;
        p.x += offsets[i].translate.x;
        p.y += offsets[i].translate.y;
        p.scaleX *= offsets[i].scale.x;
        p.scaleY *= offsets[i].scale.y;
        local_[i] = p;
        const glm::mat3 m = PlacementMatrix(p);
        // Parents come before children in the rig, so the parent's matrix is already this pose's.
        world_[i] = bone.parent >= 0 ? world_[size_t(bone.parent)] * m : m;
    }

    // Slots: the setup look, then the current clip's keys, then what the game chose.
    std::vector<const std::string*>& names = names_;
    names.assign(rig.slots.size(), nullptr);
    for (size_t s = 0; s < rig.slots.size(); ++s) {
        names[s] = &rig.slots[s].attachment;
        slots_[s].color = rig.slots[s].color;
    }
    if (current_) {
        // Slots take their keys from the current clip alone, so colours and attachments switch at
        // once while bones still fade.
        const float t = ClipTime(*current_->clip, current_->loop, current_->time);
        for (const SlotTimeline& tl : current_->clip->slots) {
            if (!tl.color.empty()) slots_[size_t(tl.slot)].color = Sample(tl.color, t);
            // Before its first key the setup attachment stays: with a first key at 0.5, a time of
            // 0.3 still shows the setup one.
            if (!tl.attachment.empty() && t >= tl.attachment.front().time)
                names[size_t(tl.slot)] = &tl.attachment[KeyAt(tl.attachment, t)].value;
        }
    }
    for (size_t s = 0; s < rig.slots.size(); ++s) {
        SlotPose& pose = slots_[s];
        const AttachmentData* a = nullptr;
        const std::string* fitTo = nullptr;
        // An override shuts out the clip's choice altogether; with an empty name a stays null and
        // the slot is hidden.
        if (auto o = overrides_.find(int(s)); o != overrides_.end()) {
            if (!o->second.attachment.empty()) a = rig.FindAttachment(int(s), o->second.attachment);
            if (!a && !o->second.attachment.empty()) {
                a = &o->second.custom;
                fitTo = &o->second.fitTo;
            }
        } else if (!names[s]->empty()) {
            a = rig.FindAttachment(int(s), *names[s]);
        }
        pose.attachment = a;
        // Assigned only on a change, which spares a string copy for slots that keep their sprite.
        if (a && pose.sprite != a->sprite) pose.sprite = a->sprite;
        if (!a) pose.sprite.clear();
        if (fitTo) {
            if (pose.fitTo != *fitTo) pose.fitTo = *fitTo;
        } else {
            pose.fitTo.clear();
        }
    }
}

}  // namespace engine
