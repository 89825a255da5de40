/*
 * Holds keyed tracks and named events, and writes their values for a given time onto objects. The
 * chained adders append in whatever order they are called; Finish then sorts the lists and settles
 * the length, and the sampling relies on that order. Resolve turns the track paths into references
 * once, and Apply walks the tracks in the same sequence, so the two are tied together by position
 * alone. Neither of them changes the clip, so several animators can share one while each keeps its
 * own targets.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/animation/animated_visual.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
namespace {

// Stable, so keys with the same time keep the order in which they were given.
template <class T>
void SortKeys(std::vector<Key<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key<T>& a, const Key<T>& b) { return a.time < b.time; });
}

// Reads the last element, so the keys must be sorted already; a track without keys counts as 0.
template <class T>
float LastKeyTime(const std::vector<Key<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

// A path that finds nothing gives an empty Ref instead of being left out, which keeps later tracks
// at their own positions.
Ref<Object> Target(Object& root, const std::string& path) {
    Object* o = path.empty() ? &root : root.Find(path);
    return o ? o->GetRef() : Ref<Object>();
}

void ApplyFloat(Object& o, AnimatedProperty property, float v) {
    switch (property) {
        case AnimatedProperty::PositionX:
            o.localPosition.x = v;
            break;
        case AnimatedProperty::PositionY:
            o.localPosition.y = v;
            break;
        case AnimatedProperty::PositionZ:
            o.localPosition.z = v;
            break;
        case AnimatedProperty::ScaleX:
            o.localScale.x = v;
            break;
        case AnimatedProperty::ScaleY:
            o.localScale.y = v;
            break;
        case AnimatedProperty::Rotation:
            o.localRotation = v;
            break;
        case AnimatedProperty::Active:
            // SetActive is called just when the state really changes, not at every frame the track
            // is applied.
            if (o.ActiveSelf() != (v >= 0.5f)) o.SetActive(v >= 0.5f);
            break;
        case AnimatedProperty::Alpha:
            // Red, green and blue are kept. Colour tracks are applied after the float tracks, so
            // one on the same object overwrites this alpha.
            if (auto* visual = o.GetComponent<AnimatedVisual>())
                visual->SetAnimatedColor(visual->AnimatedColor().WithAlpha(v));
            break;
    }
}

}  // namespace

AnimationClip& AnimationClip::Float(std::string path, AnimatedProperty property, std::vector<Key<float>> keys) {
    floats.push_back({std::move(path), property, std::move(keys)});
    return *this;
}
AnimationClip& AnimationClip::Colors(std::string path, std::vector<Key<Color>> keys) {
    colors.push_back({std::move(path), std::move(keys)});
    return *this;
}
AnimationClip& AnimationClip::Sprites(std::string path, std::vector<Key<std::string>> keys) {
    sprites.push_back({std::move(path), std::move(keys)});
    return *this;
}
AnimationClip& AnimationClip::Event(float time, std::string eventName) {
    events.push_back({time, std::move(eventName)});
    return *this;
}

// Must run before the clip is played. A length above 0 is kept even if keys lie beyond it;
// otherwise the latest key or event decides: keys ending at 1.0 and an event at 1.5 give 1.5.
// Because a filled-in length is kept too, a second call does not extend it for keys added since.
void AnimationClip::Finish() {
    float last = 0;
    for (auto& t : floats)
        SortKeys(t.keys), last = std::max(last, LastKeyTime(t.keys));
    for (auto& t : colors)
        SortKeys(t.keys), last = std::max(last, LastKeyTime(t.keys));
    for (auto& t : sprites)
        SortKeys(t.keys), last = std::max(last, LastKeyTime(t.keys));
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    if (!events.empty()) last = std::max(last, events.back().time);
    if (length <= 0) length = last;
}

std::vector<Ref<Object>> AnimationClip::Resolve(Object& root) const {
    std::vector<Ref<Object>> out;
    out.reserve(floats.size() + colors.size() + sprites.size());
    for (auto& t : floats)
        out.push_back(Target(root, t.path));
    for (auto& t : colors)
        out.push_back(Target(root, t.path));
    for (auto& t : sprites)
        out.push_back(Target(root, t.path));
    return out;
}

// `targets` must come from Resolve on this same clip, with its tracks unchanged since, because the
// list is indexed without a bounds check.
void AnimationClip::Apply(const std::vector<Ref<Object>>& targets, float time) const {
    size_t i = 0;
    for (auto& t : floats) {
        // The index has to advance even when the object is gone or the track has no keys, or the
        // tracks after it would write to the wrong objects.
        Object* o = targets[i++].TryGet();
        if (o && !t.keys.empty()) ApplyFloat(*o, t.property, Sample(t.keys, time));
    }
    for (auto& t : colors) {
        Object* o = targets[i++].TryGet();
        if (!o || t.keys.empty()) continue;
        if (auto* visual = o->GetComponent<AnimatedVisual>()) visual->SetAnimatedColor(Sample(t.keys, time));
    }
    for (auto& t : sprites) {
        Object* o = targets[i++].TryGet();
        if (!o || t.keys.empty()) continue;
        if (auto* visual = o->GetComponent<AnimatedVisual>())
            visual->SetAnimatedSprite(t.keys[KeyAt(t.keys, time)].value);
    }
}

}  // namespace engine
