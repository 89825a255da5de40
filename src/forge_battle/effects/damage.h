#pragma once
// A floating damage number, pooled. The side-view form pops and rises over the fighter it struck; the field form
// rises and fades over the field dungeon's camera. A number that is switched off early, or that has been shown for
// more than five seconds, is destroyed rather than pooled, so a broken tween cannot leave numbers on screen.

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/color.h"
#include "platform/graphics/text.h"

namespace engine {
class Camera;
class Label;
class TweenPosition;
class TweenScale;
}  // namespace engine

/// The looks of the numbers: one per kind of hit.
struct DamageFonts {
    engine::TextStyle sideNormal, sideCritical, chDamageNormal, damageNormal, damageCritical;
    static const DamageFonts& Get();
};

class Damage : public engine::Component {
public:
    static constexpr float maxTime = 2;
    static constexpr float kStuckSeconds = 5;
    /// How far above the struck point a side-view number starts (world units).
    static constexpr float kStartRaise = 0.05f;
    /// The field form reaches its end point at this share of its ease, then only fades.
    static constexpr float kFieldRiseSpeed = 1.8f;

    engine::Ref<engine::Label> label;
    engine::Ref<engine::TweenPosition> tweenPosition;
    engine::Ref<engine::TweenScale> tweenScale;
    glm::vec3 from{0}, to{0};
    engine::Color color = engine::Color::White();
    engine::Ref<engine::Camera> targetCamera;
    bool isActive = false;
    bool isSideView = false;
    float lifeTimer = 0;
    float timer = 0;

    /// Shows a hit of the side view at a point of its world; `up` is how far it rises (world units).
    void SideViewDamageInit(int64_t damage, bool isCharacter, bool isCritical, glm::vec3 world, float up);
    /// Shows a hit of the field dungeon at a point of its world.
    void DungeonInit(int64_t damage, bool isCritical, glm::vec3 world, float up);
    /// The field form's place (in the field camera's world) and alpha after `seconds`.
    static glm::vec3 FieldPoint(glm::vec3 from, glm::vec3 to, float seconds);
    static float FieldAlpha(float seconds);
    /// Ends the number: back to its pool.
    void End();

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void SetLook(const engine::TextStyle& style);
    void ShowNumber(int64_t damage);
    void PlaceField();

    engine::TextStyle look_;
};
