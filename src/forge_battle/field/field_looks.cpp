/*
 * Names the clips that the slimes and the spirit play, and builds the animator controllers of the
 * pickups. A pickup hops as it drops, spins while it flies and swells away at its end, with
 * triggers moving it on. The clip sets are made new for each caller, while the controllers are
 * built once and shared.
 */
#include "forge_battle/field/field_looks.h"

#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"

namespace field_looks {

namespace {

using engine::AnimatedProperty;
using engine::Key;

constexpr float kHopSeconds = 0.55f;
constexpr float kSpinSeconds = 0.6f;
constexpr float kPopSeconds = 0.3f;

// The pickup rises to 22 by 0.22 seconds, lands at 0.44, bounces to 4 at 0.5 and rests at 0.55.
engine::AnimationClip Hop(const std::string& picture) {
    engine::AnimationClip clip;
    clip.name = "drop";
    const auto ease = engine::CurveShape::Bezier(0.2f, 0.8f, 0.4f, 1);
    clip.Float(kPickupSprite, AnimatedProperty::PositionY,
               {Key<float>(0, 0, ease), Key<float>(0.22f, 22, engine::CurveShape::Bezier(0.6f, 0, 0.8f, 0.2f)),
                Key<float>(0.44f, 0), Key<float>(0.5f, 4), Key<float>(kHopSeconds, 0)});
    // Squash and stretch timed to the hop: it starts flat at 0.6, stretches to 1.15 on the way up
    // and flattens to 0.8 just after landing at 0.44. Changing the landing time means moving these
    // keys too.
    clip.Float(kPickupSprite, AnimatedProperty::ScaleY,
               {Key<float>(0, 0.6f), Key<float>(0.1f, 1.15f), Key<float>(0.44f, 1), Key<float>(0.47f, 0.8f),
                Key<float>(kHopSeconds, 1)});
    // Each clip sets the picture itself, so the controller decides what is shown in all three
    // states.
    clip.Sprites(kPickupSprite, {Key<std::string>(0, picture)});
    return clip;
}

engine::AnimationClip Spin(const std::string& picture) {
    engine::AnimationClip clip;
    clip.name = "fly";
    clip.loop = true;
    // A full turn ends at the angle where it began, so the loop has no visible jump.
    clip.Float(kPickupSprite, AnimatedProperty::Rotation, {Key<float>(0, 0), Key<float>(kSpinSeconds, -360)});
    clip.Sprites(kPickupSprite, {Key<std::string>(0, picture)});
    return clip;
}

engine::AnimationClip Pop(const std::string& picture) {
    engine::AnimationClip clip;
    clip.name = "end";
    clip.Float(kPickupSprite, AnimatedProperty::ScaleX, {Key<float>(0, 1), Key<float>(kPopSeconds, 1.8f)});
    clip.Float(kPickupSprite, AnimatedProperty::ScaleY, {Key<float>(0, 1), Key<float>(kPopSeconds, 1.8f)});
    clip.Float(kPickupSprite, AnimatedProperty::Alpha, {Key<float>(0, 1), Key<float>(kPopSeconds, 0)});
    clip.Sprites(kPickupSprite, {Key<std::string>(0, picture)});
    return clip;
}

std::shared_ptr<const engine::AnimatorController> Pickup(const std::string& name, const std::string& picture) {
    engine::AnimatorControllerBuilder b(name);
    b.Trigger("fly").Trigger("end");
    b.State("drop", Hop(picture)).State("fly", Spin(picture)).State("end", Pop(picture));
    // Both triggers work from any state, so a pickup can end without having flown. No transition
    // leads back to "drop".
    b.AnyState("fly").When("fly");
    b.AnyState("end").When("end");
    return b.Build();
}

}  // namespace

FieldFigure::Clips SlimeClips() {
    FieldFigure::Clips c;
    c.idle = "idle";
    c.move = "move";
    // The attack state keeps the idle loop, because a slime's blows are one-shots started by the
    // triggers below.
    c.attack = "idle";
    c.die = "die";
    // The left side is what callers pass to `SetTrigger`, the right side the rig's clip. A name
    // not listed here is ignored.
    c.triggers = {{"hit", "hit"}, {"attack", "atk"}, {"attack_1", "hop"}, {"attack_2", "land"}};
    return c;
}

FieldFigure::Clips SpiritClips() {
    FieldFigure::Clips c;
    c.idle = "idle";
    c.move = "run";
    // Unlike the slime, the spirit loops its attack clip for as long as "isAttack" is set.
    c.attack = "atk";
    c.die = "die";
    c.triggers = {{"hit", "hit"}};
    // `Play` then asks for names such as "run_back", and "hit_back" for the trigger. A rig lacking
    // one keeps its present clip.
    c.backViews = true;
    return c;
}

std::shared_ptr<const engine::AnimatorController> GoldController() {
    // Built on the first call; later calls share the same controller.
    static auto c = Pickup("pickup_gold", "drop_gold");
    return c;
}

std::shared_ptr<const engine::AnimatorController> RubyController() {
    static auto c = Pickup("pickup_ruby", "drop_ruby");
    return c;
}

std::shared_ptr<const engine::AnimatorController> CrystalController() {
    static auto c = Pickup("pickup_crystal", "drop_crystal");
    return c;
}

const std::vector<std::shared_ptr<const engine::AnimatorController>>& ExpControllers() {
    // Three looks in a fixed order, indexed 0 to 2. The list lives on after the call, so the
    // returned reference stays valid.
    static const std::vector<std::shared_ptr<const engine::AnimatorController>> list = {
        Pickup("pickup_exp_0", "drop_exp"), Pickup("pickup_exp_1", "drop_exp_1"), Pickup("pickup_exp_2", "drop_exp_2")};
    return list;
}

}  // namespace field_looks
