#pragma once
// A keyed animation of objects below an animator: each track names an object by its path from the animator's object
// ("" is that object itself) and one of its properties. Clips are built in code or loaded with a controller.

#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/core/ref.h"
#include "platform/graphics/color.h"

namespace engine {

class Object;

/// Number-valued properties a track can drive.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    Rotation,  ///< degrees
    Active,    ///< on while the value is 0.5 or more
    Alpha,     ///< the visual's colour alpha
};

struct FloatTrack {
    std::string path;
    AnimatedProperty property;
    std::vector<Key<float>> keys;
};
struct ColorTrack {
    std::string path;
    std::vector<Key<Color>> keys;
};
/// Sprite names switch at their keys (they are never blended).
struct SpriteTrack {
    std::string path;
    std::vector<Key<std::string>> keys;
};

struct ClipEvent {
    float time;
    std::string name;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  ///< seconds; a clip with no length set takes its last key's time
    bool loop = false;
    std::vector<FloatTrack> floats;
    std::vector<ColorTrack> colors;
    std::vector<SpriteTrack> sprites;
    std::vector<ClipEvent> events;  ///< sorted by time

    AnimationClip& Float(std::string path, AnimatedProperty property, std::vector<Key<float>> keys);
    AnimationClip& Colors(std::string path, std::vector<Key<Color>> keys);
    AnimationClip& Sprites(std::string path, std::vector<Key<std::string>> keys);
    AnimationClip& Event(float time, std::string eventName);
    /// Sorts keys and events and fills in the length; called by the controller builder.
    void Finish();

    /// Where track i (floats, then colours, then sprites) points, resolved from `root`; null when missing.
    std::vector<Ref<Object>> Resolve(Object& root) const;
    /// Writes the clip's values at `time` (seconds, not wrapped) onto the resolved targets.
    void Apply(const std::vector<Ref<Object>>& targets, float time) const;
};

}  // namespace engine
