/*
 * Runs the flying skill effects of the side view and the numbers, marks and shakes that go with
 * their blows. FireSideSkill takes an effect from its pool, places it and calls Init, after which
 * Update moves it and tests for hits each frame. A flight ends in Remove, from Move when it has
 * expired or from HitTest when the skill vanishes on contact. The Removing routine then plays the
 * end burst, waits for it and returns the object to the pool, while isEnd keeps Update idle.
 */
#include "forge_battle/side_view/side_skill.h"

#include <algorithm>

#include "economy/skills/skill.h"
#include "economy/skills/skill_data.h"
#include "forge_battle/effects/battle_cameras.h"
#include "forge_battle/effects/damage.h"
#include "forge_battle/effects/effect_controller.h"
#include "forge_battle/effects/game_camera.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/ui/scaler.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr const char* kMissMark = "miss";
/// The mark sits a little above where a number would start.
constexpr float kMissRaise = 0.05f;
constexpr float kShakeAmount = 0.03f;
constexpr float kShakeSeconds = 0.3f;

// Squared and flat, with z left out: a gap of 0.3 by 0.4 gives 0.25, not 0.5.
float Distance2(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y;
}

engine::Routine Removing(engine::Ref<SideSkill> self) {
    self->isEnd = true;
    if (self->isShake) ShakeSideCamera(kShakeAmount, kShakeSeconds);
    float endTime = 0;
    if (auto* fx = self->effect.TryGet()) {
        fx->End();
        // Stays 0 without a controller, so there is no burst to wait for.
        endTime = fx->GetEndTime();
    }
    co_await engine::WaitSeconds{endTime};
    // The object may have been destroyed during the wait.
    if (!self) co_return;
    pooled::ReturnEffect(self->object(), self->skill ? self->skill->effect_prefab : std::string());
}

}  // namespace

void ShakeSideCamera(float amount, float duration) {
    auto* side = SideViewManager::I();
    if (auto* rig = side ? side->camera.TryGet() : nullptr) rig->Shake(amount, duration);
}

void ShowSideDamage(int64_t damage, bool onHero, bool isCritical, glm::vec3 world) {
    auto* ui = UIManager::I();
    engine::Object* layer = ui && ui->sideViewField ? ui->sideViewField.TryGet() : nullptr;
    if (!layer) return;
    if (engine::Object* o = pooled::Take(PoolManager::Kind::Damage, layer))
        if (auto* number = o->GetComponent<Damage>())
            number->SideViewDamageInit(damage, onHero, isCritical, world, SideSkill::kHitRise);
}

void ShowSideMiss(glm::vec3 world) {
    auto* ui = UIManager::I();
    engine::Object* layer = ui && ui->sideViewField ? ui->sideViewField.TryGet() : nullptr;
    if (!layer) return;
    engine::Object* mark = pooled::Take(PoolManager::Kind::ImageFont, layer);
    if (!mark) return;
    if (auto* sprite = mark->GetComponent<engine::UISprite>()) {
        sprite->SetSprite(kMissMark);
        sprite->MakePixelPerfect();
    }
    // The mark hangs in the interface layer, so the side view's point has to be carried over from
    // one camera to the other before it can be placed.
    glm::vec3 at = battle_cameras::Through(battle_cameras::SideView(), battle_cameras::Interface(), world);
    at.y += Damage::kStartRaise + kMissRaise;
    mark->SetWorldPosition(at);
}

SideSkill* FireSideSkill(SkillData& skill, glm::vec3 from, int64_t damage, bool isCritical, glm::vec3 direction,
                         bool isShake, float scale) {
    auto* side = SideViewManager::I();
    engine::Object* field = side ? side->field.TryGet() : nullptr;
    engine::Object* o = field ? pooled::TakeEffect(skill.effect_prefab, field) : nullptr;
    auto* flying = o ? o->GetComponent<SideSkill>() : nullptr;
    if (!flying) {
        // An effect built without a SideSkill, as the laser is, goes straight back to its pool
        // instead of being left in the field.
        if (o) pooled::ReturnEffect(o, skill.effect_prefab);
        return nullptr;
    }
    o->localScale *= glm::vec3(scale, scale, 1);
    // Must come before Init, which shifts the effect from this point and takes the result as the
    // origin of its range.
    o->SetWorldPosition(from);
    flying->Init(skill, damage, isCritical, direction, isShake);
    return flying;
}

void SideSkill::Awake() {
    if (!effect)
        if (auto* fx = GetObject().GetComponent<EffectController>()) effect = fx->GetRef<EffectController>();
}

// Pooled copies are used again, so the state of the last flight, the list of struck fighters
// included, is reset here.
void SideSkill::Init(SkillData& s, int64_t baseDamage, bool critical, glm::vec3 dir, bool shake) {
    isEnd = false;
    // Only the address is kept, and it is read until the effect is back in its pool, so the skill
    // data has to outlive the flight.
    skill = &s;
    // The skill's value is a percentage: a base of 200 at a value of 150 deals 300.
    damage = engine::RoundToInt<int64_t>(double(baseDamage) * double(DataManager::skill.GetValue(s.id)) / 100.0);
    isCritical = critical;
    direction = dir;
    isShake = shake;
    lifeTimer = 0;
    const bool atEnemies = s.target_type == SkillTarget::Enemy;
    glm::vec3 p = GetObject().WorldPosition();
    // Starts a little ahead of the shooter: from x = 1 an effect aimed at enemies begins at 1.15,
    // and one aimed at heroes at 0.85.
    p.x += atEnemies ? kStartOffset : -kStartOffset;
    GetObject().SetWorldPosition(p);
    originPos = p;
    collisionList.clear();
    layerMask = engine::Layers::GetMask({atEnemies ? "Enemy" : "Hero"});
    if (auto* fx = effect.TryGet()) fx->Play();
}

bool SideSkill::Expired() const {
    if (lifeTimer > kMaxLifetime) return true;
    // The duration is in milliseconds, so 2000 ends the flight after 2 seconds; zero sets no limit
    // of its own and leaves kMaxLifetime.
    if (skill && skill->duration_time > 0 && lifeTimer > skill->duration_time / 1000) return true;
    if (skill && skill->luncher_range > 0 && skill->luncher_range <= Distance2(originPos, GetObject().WorldPosition()))
        return true;
    // Measured in the parent's space, so moving the whole field does not change where the ground
    // is.
    return GetObject().localPosition.y <= kGroundY;
}

void SideSkill::Update() {
    if (isEnd) return;
    Move();
    if (!isEnd) HitTest();
}

void SideSkill::Move() {
    lifeTimer += engine::Time::deltaTime;
    // Tested before the step, so an effect that has run out ends where it was last drawn.
    if (Expired()) {
        Remove();
        return;
    }
    const float speed = skill ? skill->luncher_speed : 0;
    // The direction is used as given, not normalised: a vector of length 2 flies twice as fast.
    GetObject().SetWorldPosition(GetObject().WorldPosition() + direction * speed * engine::Time::deltaTime);
}

void SideSkill::HitTest() {
    const glm::vec3 at = GetObject().WorldPosition();
    auto* side = SideViewManager::I();
    const SideCreature* hero = side ? side->character.TryGet() : nullptr;
    for (engine::Collider* c :
         engine::Physics::OverlapCircle({at.x, at.y}, kHitRadius * GameViewScaler::scale, layerMask)) {
        const engine::Object* struck = c->object();
        // The circle overlaps the same fighter for several frames, and a fighter may have more
        // than one collider; remembering the object keeps it to one blow per flight.
        if (std::find(collisionList.begin(), collisionList.end(), struck) != collisionList.end()) continue;
        collisionList.push_back(struck);
        auto* creature = struck->GetComponent<SideCreature>();
        ShowSideDamage(damage, creature && creature == hero, isCritical, struck->WorldPosition());
        if (creature) creature->Hit(damage);
        if (auto* sound = G_SoundManager::I(); sound && skill && !skill->hit_sound.empty())
            sound->Play(skill->hit_sound);
        // A removing skill stops at the first new fighter, even if the circle holds more. Its
        // burst and shake come from Removing, so the lines below serve only skills that fly on.
        if (skill && skill->collision_type == CollisionType::Remove) {
            Remove();
            return;
        }
        if (auto* fx = effect.TryGet()) fx->PlayEnd();
        if (isShake) ShakeSideCamera(kShakeAmount, kShakeSeconds);
    }
}

void SideSkill::Remove() {
    if (isEnd) return;
    // A hidden effect has no burst to show, so it goes back at once without a routine.
    if (!GetObject().ActiveInHierarchy()) {
        pooled::ReturnEffect(object(), skill ? skill->effect_prefab : std::string());
        return;
    }
    // Run on the long-lived host, so hiding the effect during its burst does not stop the routine
    // that returns it.
    engine::Component* host = pooled::LongLivedHost();
    (host ? host : this)->StartRoutine(Removing(GetRef<SideSkill>()));
}
