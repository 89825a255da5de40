#pragma once
// A moving skill effect of the side view: the spirit's missile and meteors, and the ranged blows of monsters. It
// flies along its direction, strikes each fighter of the opposing side once as it passes (or vanishes on the first
// with a removing skill), and ends at its range, its lifetime, the ground or half a minute at most.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class EffectController;
class SkillData;

class SideSkill : public engine::Component {
public:
    static constexpr float kMaxLifetime = 30;
    /// Below this height of the side view's ground an effect has struck the ground.
    static constexpr float kGroundY = -0.1f;
    static constexpr float kStartOffset = 0.15f;
    static constexpr float kHitRadius = 0.15f;
    static constexpr float kHitRise = 0.15f;

    engine::Ref<EffectController> effect;
    SkillData* skill = nullptr;
    bool isEnd = false;
    int64_t damage = 0;
    bool isCritical = false;
    uint32_t layerMask = 0;
    glm::vec3 direction{1, 0, 0};
    float lifeTimer = 0;
    glm::vec3 originPos{0};
    bool isShake = false;
    /// Fighters already struck (by object).
    std::vector<const engine::Object*> collisionList;

    /// Starts an effect just taken from its skill's effect pool and placed at its start point. The damage given is
    /// scaled by the skill's value.
    void Init(SkillData& skill, int64_t damage, bool isCritical, glm::vec3 direction, bool isShake);
    /// Whether an effect at this point of its flight has run its course.
    bool Expired() const;
    /// Ends the effect: its end burst plays, then it goes back to its pool.
    void Remove();

protected:
    void Awake() override;
    void Update() override;

private:
    void Move();
    void HitTest();
};

/// Shakes the side view's camera, when there is one.
void ShakeSideCamera(float amount, float duration);
/// A side-view damage number for a struck fighter, over its position.
void ShowSideDamage(int64_t damage, bool onHero, bool isCritical, glm::vec3 world);
/// The "miss" mark over a point of the side view, placed through the interface camera.
void ShowSideMiss(glm::vec3 world);
/// Starts a skill's flying effect from its pool under the side view's field at a world point; `scale` grows it
/// (a boss's blow is twice the size). Null when there is no such effect.
SideSkill* FireSideSkill(SkillData& skill, glm::vec3 from, int64_t damage, bool isCritical, glm::vec3 direction,
                         bool isShake, float scale = 1);
