/*
 * Builds the chest object in code: rig, tap area, bobbing tween and opening sparkles, all wired
 * into a SideChest component. The parts are created in a resting state, with the tween disabled
 * and the sparkles not playing, because SideChest starts them when it needs them.
 */
#include "forge_battle/side_view/side_chest_layout.h"

#include "forge_battle/effects/effect_templates.h"
#include "forge_battle/side_view/side_chest.h"
#include "foundation/startup/game_layers.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/ui/tween.h"

namespace {

/// Where the chest hovers, in the side view's units: above the fight, right of the middle.
constexpr glm::vec3 kRest{0.22f, 0.46f, 0};
// The bob rises from y 0.46 to 0.485 and back.
constexpr float kBob = 0.025f;
constexpr float kBobSeconds = 1.1f;
/// The tap area around the rig, in its own (interface) units: a little larger than the chest and its wings.
constexpr glm::vec2 kTapArea{190, 150};
constexpr glm::vec2 kTapOffset{0, 50};

void AddSparkles(engine::Object* chest) {
    engine::Object* o = engine::Object::Create("OpenBurst", chest);
    // Measured in the chest's own units, which the root's scale shrinks to the side view.
    o->localPosition = {0, 60, 0};
    o->layer = chest->layer;
    auto* burst = o->AddComponent<engine::ParticleSystem>();
    burst->SetSprite("fx_twinkle");
    burst->loop = false;
    // Opening starts the burst itself after activating the object, so it must not play merely
    // because it is enabled.
    burst->playOnEnable = false;
    burst->duration = 0.6f;
    // No steady stream: the particles come from the two bursts below, 18 at once and 10 more after
    // 0.15 seconds.
    burst->emissionRate = 0;
    burst->bursts = {{0, 18}, {0.15f, 10}};
    burst->emitRadius = 20;
    burst->spread = 180;
    burst->lifetime = {0.5f, 0.9f};
    burst->startSpeed = {120, 260};
    burst->startSize = {14, 26};
    burst->gravity = {0, -260};
    burst->sizeEnd = 0.3f;
    burst->endColor = engine::Color{1, 0.85f, 0.4f, 0};
    burst->additive = true;
    // Above the rig, which sits one step below the common effect order, so the sparkles draw over
    // the chest.
    burst->sortingOrder = effect_look::kEffectSortingOrder + 1;
}

}  // namespace

engine::Object* BuildSideChest(engine::Object* parent) {
    engine::Object* o = engine::Object::Create("Side_Chest", parent);
    o->layer = kLayerChest;  // the side view's tap test looks for chests on their own layer
    o->localScale = glm::vec3(effect_look::kSideWorldScale, effect_look::kSideWorldScale, 1);
    o->localPosition = kRest;
    auto* rig = o->AddComponent<engine::SkeletonAnimation>();
    rig->sortingOrder = effect_look::kEffectSortingOrder - 1;
    auto* tap = o->AddComponent<engine::BoxCollider>();
    tap->size = kTapArea;
    tap->offset = kTapOffset;
    tap->isTrigger = true;
    auto* bob = o->AddComponent<engine::TweenPosition>();
    // Also the point Arrive flies to, so moving the chest's place means changing this and not just
    // the object's position.
    bob->from = kRest;
    bob->to = kRest + glm::vec3(0, kBob, 0);
    bob->duration = kBobSeconds;
    bob->style = engine::Tween::Style::PingPong;
    bob->ease = engine::Ease::EaseInOut;
    bob->ignoreTimeScale = false;
    // Arrive starts the bob after the flight; running earlier, it would fight over the position.
    bob->SetEnabled(false);
    AddSparkles(o);
    auto* chest = o->AddComponent<SideChest>();
    chest->skeleton = rig->GetRef<engine::SkeletonAnimation>();
    chest->tweenIdle = bob->GetRef<engine::TweenPosition>();
    // The name has to match the one in AddSparkles, which must already have run, because the child
    // is used without a null test.
    chest->particleOpen =
        o->FindChild("OpenBurst")->GetComponent<engine::ParticleSystem>()->GetRef<engine::ParticleSystem>();
    return o;
}
