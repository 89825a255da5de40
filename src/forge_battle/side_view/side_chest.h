#pragma once
// The lucky-box chest of the side view: it flies in from the right edge, hovers, and opens on a tap (or by itself
// when the player owns the automatic lucky box), paying its currency; unopened it slides away after half a minute.

#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

#include "economy/rewards/lucky_box.h"
#include "foundation/input/input_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
class TweenPosition;
}  // namespace engine
struct StageData;

class SideChest : public engine::Component, public IRaycast {
public:
    static constexpr float kLifetime = 30;
    static constexpr const char* kDefaultLook = "box";

    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::ParticleSystem> particleOpen;
    /// Bobs the chest; its start point is where the chest rests.
    engine::Ref<engine::TweenPosition> tweenIdle;
    LuckyBoxData luckyboxData;
    std::function<void()> onRemove;
    glm::vec2 pos{0};
    /// Opening or leaving: no longer tappable.
    bool opened = false;
    float lifetime = 0;
    /// The stage's multiplier for every currency but gold.
    float rate = 1;

    void Setting(const LuckyBoxData& data, const StageData& stage, int32_t stageNum, std::function<void()> remove);
    bool OnRaycast() override;
    void Open();
    void Despawn();
    /// Back to the pool; unless forced, the owner is told first.
    void Remove(bool force);

    /// What an opening pays of a row: gold as it stands, any other currency times `rate`, rounded down.
    static int64_t Payout(const LuckyBoxData& data, float rate, bool doubled);
    /// The side camera's size, in the side view's own units: the chest comes in past the right edge at this x.
    static float ViewSize();

protected:
    void Update() override;
    void OnDisable() override;
};
