/*
 * Runs a pooled damage number in one of two forms. An init call sets the state, chooses the style
 * and starts the tweens; the side-view form then moves by its position tween, whose finish ends
 * it, while the field form is placed and faded by Update from its own timer. The isActive flag
 * marks a number in use and decides whether it is pooled or destroyed, so it is cleared before the
 * object is handed on.
 */
#include "forge_battle/effects/damage.h"

#include <algorithm>
#include <string>

#include "forge_battle/effects/battle_cameras.h"
#include "forge_battle/effects/pooled.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr const char* kCriticalMark = "critical_font";
/// How far above the struck point the field form's critical burst shows (field units, along its rising axis).
constexpr float kFieldCriticalLift = 20;

// The layer may be unset or already destroyed; the fallback is used then.
engine::Object* Parent(const engine::Ref<engine::Object>& layer, engine::Object* fallback) {
    return layer ? layer.TryGet() : fallback;
}

glm::vec3 Local(const engine::Object& parent, glm::vec3 world) {
    glm::vec2 p = parent.WorldToLocal({world.x, world.y});
    return {p.x, p.y, 0};
}

}  // namespace

void Damage::Awake() {
    if (!label) label = GetObject().GetComponent<engine::Label>()->GetRef<engine::Label>();
    if (auto* t = tweenPosition.TryGet()) t->onFinished.Add(*this, [this] { End(); });
    // The number pops in a flash of white; once the pop is over it takes its own colours, drawn at its exact size.
    if (auto* t = tweenScale.TryGet())
        t->onFinished.Add(*this, [this] {
            if (auto* l = label.TryGet()) l->style = look_;
        });
}

// Keeps the final style for the end of the pop and shows a stepped-size version meanwhile. The
// side view also drops the gradient, leaving the plain colour. It reads isSideView and color, so
// both must be set before the call.
void Damage::SetLook(const engine::TextStyle& style) {
    look_ = style;
    engine::TextStyle popping = style;
    popping.steppedSize = true;
    engine::TextStyle flash = popping;
    flash.gradient = false;
    if (auto* l = label.TryGet()) {
        l->style = isSideView ? flash : popping;
        l->color = color;
        l->alpha = 1;
    }
}

void Damage::ShowNumber(int64_t damage) {
    if (auto* l = label.TryGet()) l->SetText(std::to_string(damage));
}

void Damage::SideViewDamageInit(int64_t damage, bool isCharacter, bool isCritical, glm::vec3 world, float up) {
    lifeTimer = 0;
    isActive = true;
    isSideView = true;
    color = engine::Color::White();
    auto* cam = battle_cameras::SideView();
    targetCamera = cam ? cam->GetRef<engine::Camera>() : engine::Ref<engine::Camera>();

    // The hit is moved into the interface camera's world, then into the parent's local space,
    // because the tween drives localPosition. With the converted point at y 1.00 and up 0.30, the
    // number runs from 1.05 to 1.35 before the local step.
    const glm::vec3 start = battle_cameras::Through(cam, battle_cameras::Interface(), world);
    const glm::vec3 fromWorld{start.x, start.y + kStartRaise, 0};
    const glm::vec3 toWorld{fromWorld.x, fromWorld.y + up, 0};
    engine::Object* parent = GetObject().Parent();
    from = parent ? Local(*parent, fromWorld) : fromWorld;
    to = parent ? Local(*parent, toWorld) : toWorld;
    GetObject().localPosition = from;

    const DamageFonts& fonts = DamageFonts::Get();
    // A critical hit takes the critical look even when the one struck is a character.
    SetLook(isCritical ? fonts.sideCritical : isCharacter ? fonts.chDamageNormal : fonts.sideNormal);
    ShowNumber(damage);
    if (auto* t = tweenPosition.TryGet()) {
        // The ends are set before the reset, so that a reused number starts from this hit and not
        // from its last one.
        t->from = from;
        t->to = to;
        t->ResetToBeginning();
        t->PlayForward();
    }
    if (auto* t = tweenScale.TryGet()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    for (auto* fade : GetObject().GetComponents<engine::TweenAlpha>()) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }

    if (isCritical) {
        auto* ui = UIManager::I();
        engine::Object* layer = ui ? Parent(ui->sideViewField, parent) : parent;
        if (engine::Object* mark = pooled::Take(PoolManager::Kind::ImageFont, layer)) {
            if (auto* sprite = mark->GetComponent<engine::UISprite>()) {
                sprite->SetSprite(kCriticalMark);
                sprite->MakePixelPerfect();
            }
            // The mark is a separate pooled object on its own layer, so it is placed by world
            // position, at the number's start.
            mark->SetWorldPosition(fromWorld);
        }
    }
}

void Damage::DungeonInit(int64_t damage, bool isCritical, glm::vec3 world, float up) {
    isActive = true;
    isSideView = false;
    lifeTimer = timer = 0;
    color = engine::Color::White();
    from = world;
    // The field lies on the world's x-y plane, its depth axis drawn upwards: a number rises along it.
    to = {world.x, world.y + up, world.z};
    const DamageFonts& fonts = DamageFonts::Get();
    SetLook(isCritical ? fonts.damageCritical : fonts.damageNormal);
    ShowNumber(damage);
    if (auto* t = tweenScale.TryGet()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    auto* cam = battle_cameras::Field();
    targetCamera = cam ? cam->GetRef<engine::Camera>() : engine::Ref<engine::Camera>();
    if (isCritical) {
        auto* ui = UIManager::I();
        engine::Object* layer = ui ? Parent(ui->Field, GetObject().Parent()) : GetObject().Parent();
        if (engine::Object* burst = pooled::Take(PoolManager::Kind::Critical, layer))
            burst->SetWorldPosition({world.x, world.y + kFieldCriticalLift, world.z});
    }
    // Placed at once, so the number does not show at its previous spot until the next Update. It
    // needs the camera, the end points and the timer set above.
    PlaceField();
}

// A cubic ease-out sped up 1.8 times and capped at 1. At 0.2 s, s is 0.1, e is 0.271 and k about
// 0.49, so nearly half the rise is done; the end is reached at about 0.47 s of the 2.
glm::vec3 Damage::FieldPoint(glm::vec3 from, glm::vec3 to, float seconds) {
    const float s = seconds / maxTime;
    const float e = 1 + (s - 1) * (s - 1) * (s - 1);
    const float k = std::min(1.0f, e * kFieldRiseSpeed);
    return from + (to - from) * k;
}

// Equals (1 - s) cubed: 1 at the start, 0.125 after 1 s, 0 after 2 s.
float Damage::FieldAlpha(float seconds) {
    const float s = seconds / maxTime;
    return 1 - (1 + (s - 1) * (s - 1) * (s - 1));
}

void Damage::PlaceField() {
    const glm::vec3 p =
        battle_cameras::Through(targetCamera.TryGet(), battle_cameras::Interface(), FieldPoint(from, to, timer));
    GetObject().SetWorldPosition(p);
    if (auto* l = label.TryGet()) l->alpha = FieldAlpha(timer);
}

void Damage::Update() {
    if (!isActive || isSideView) return;
    timer += engine::Time::deltaTime;
    if (timer > maxTime) {
        End();
        return;
    }
    PlaceField();
}

// Covers both forms. A field number normally ends at 2 s, well before this limit.
void Damage::FixedUpdate() {
    if (!isActive) return;
    lifeTimer += engine::Time::fixedDeltaTime;
    if (lifeTimer > kStuckSeconds) {
        isActive = false;
        engine::Object::Destroy(object());
    }
}

void Damage::End() {
    if (!isActive) return;
    // Cleared before the return, so that if pooling switches the object off, OnDisable does not
    // destroy it. It also makes a second End harmless.
    isActive = false;
    pooled::Return(object(), PoolManager::Kind::Damage);
}

// Still being active here means that something other than End switched the number off.
void Damage::OnDisable() {
    if (!isActive) return;
    isActive = false;
    pooled::DestroyLater(object());
}
