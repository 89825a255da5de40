/*
 * Moves the spirit between idling, walking and casting, and carries each skill request through to
 * its effect. A request enters Cast, which turns it away while another cast runs; ICast then plays
 * the clip, sets off the missile, laser or meteor rain partway through, and puts the spirit back
 * to idle. These routines may run on a host other than the spirit, so they hold a Ref and test it
 * after a wait before using the spirit again. Skill effects come from pools and stand under the
 * side view's field, while InfoUpdate separately keeps the rig and the aura in step with the
 * spirit's data.
 */
#include "forge_battle/side_view/spirit.h"

#include "economy/characters/character.h"
#include "economy/skills/skill.h"
#include "economy/skills/skill_data.h"
#include "forge_battle/effects/effect_controller.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/side_view/side_creature.h"
#include "forge_battle/side_view/side_skill.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"

namespace {

/// Where the aura sits on the spirit.
constexpr glm::vec3 kAuraOffset{0.09f, 0, 0};
/// A cast whose clip is missing still takes this long.
constexpr float kCastFallback = 0.8f;
constexpr float kShakeAmount = 0.03f;
constexpr float kShakeSeconds = 0.3f;
constexpr glm::vec3 kMissileDirection{1, 0, 0};
constexpr glm::vec3 kMeteorDirection{0.5f, -0.8f, 0};

/// The side view's field, or else whatever the spirit stands in.
engine::Object* Field(const SideSpirit& spirit) {
    auto* side = SideViewManager::I();
    engine::Object* field = side ? side->field.TryGet() : nullptr;
    return field ? field : spirit.GetObject().Parent();
}

// Read afresh at each call: the missile and every meteor take the attack as it stands at their
// launch, while the laser takes it once for the whole beam.
int64_t SpiritDamage() {
    return DataManager::spirit.objectData.GetAttackDamage(false);
}

float CoolDownOf(int index) {
    const ObjectData& s = DataManager::spirit.objectData;
    return index == 1 ? s.cooldown_1 : index == 2 ? s.cooldown_2 : s.cooldown_3;
}

// The routines prefer the long-lived host, so that they do not hang on the spirit's own component;
// the spirit itself is the fallback.
engine::Component* Host(SideSpirit* spirit) {
    engine::Component* host = pooled::LongLivedHost();
    return host ? host : spirit;
}

/// A skill effect from its pool under the side view's field, at a world point.
engine::Object* TakeSkillEffect(const SideSpirit& spirit, const SkillData& skill, glm::vec3 world) {
    engine::Object* field = Field(spirit);
    engine::Object* o = field ? pooled::TakeEffect(skill.effect_prefab, field) : nullptr;
    if (o) o->SetWorldPosition(world);
    return o;
}

/// A struck monster's burst: it plays where the monster was and goes back to its pool once it has played out.
engine::Routine BurstThenReturn(engine::Ref<engine::Object> burst, std::string pool) {
    // The pool name is taken by value because the routine goes on after the caller's string may be
    // gone. The loop waits a frame before it first asks whether the system is playing, and looks
    // the system up again after each wait, since the burst can vanish meanwhile. A burst without a
    // particle system goes back after one frame.
    auto* system = burst ? burst->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
    if (system) system->Play(true);
    do {
        co_await engine::NextFrame();
        if (!burst) co_return;
        system = burst->GetComponentInChildren<engine::ParticleSystem>();
    } while (system && system->isPlaying());
    pooled::ReturnEffect(burst.TryGet(), pool);
}

}  // namespace

// Any index other than 1 or 2 selects the third skill. The pointer leads to the registry's own
// entry, not to a copy.
SkillData* ActiveSkill(int index) {
    const int id = index == 1   ? Global::T_Active_Skill_1_ID
                   : index == 2 ? Global::T_Active_Skill_2_ID
                                : Global::T_Active_Skill_3_ID;
    return DataManager::skill.isExist(id) ? &DataManager::skill.Get(id) : nullptr;
}

// Steps through time just as IMeteor does, so the two must change together. A rain of 2 seconds at
// 4 per second has an interval of 0.25 and counts 8 meteors, the last at 1.75. With no rate given,
// IMeteor uses the whole duration as its interval, hence a single meteor here.
int SideSpirit::MeteorCount(float durationSeconds, int perSecond) {
    if (perSecond <= 0) return durationSeconds > 0 ? 1 : 0;
    const float interval = 1.0f / float(perSecond);
    int count = 0;
    for (float elapsed = 0; elapsed < durationSeconds; elapsed += interval)
        ++count;
    return count;
}

void SideSpirit::SetState(STATE s) {
    // The state is stored before the rig is checked, so casting and walking work without a
    // skeleton, and CheckAsset can replay the state once a rig is loaded.
    state = s;
    auto* rig = skeleton.TryGet();
    if (!rig || !rig->HasSkeleton()) return;
    switch (s) {
        case STATE::IDLE:
            rig->SetAnimation("idle", true);
            break;
        case STATE::MOVE:
            rig->SetAnimation("run", true);
            break;
        case STATE::ATTACK:
            rig->SetAnimation("skill", false);
            break;
    }
}

void SideSpirit::FixedUpdate() {
    auto* side = SideViewManager::I();
    // A cast is left alone so that walking does not cut its clip short; once ICast sets IDLE, the
    // next step here picks up the scrolling again.
    if (!side || state == STATE::ATTACK) return;
    if (side->isScroll && state == STATE::IDLE) SetState(STATE::MOVE);
    if (!side->isScroll && state == STATE::MOVE) SetState(STATE::IDLE);
}

void SideSpirit::UseActiveSkill_1() {
    Cast(1);
}
void SideSpirit::UseActiveSkill_2() {
    Cast(2);
}
void SideSpirit::UseActiveSkill_3() {
    Cast(3);
}

void SideSpirit::Cast(int index) {
    // A press during a cast ends here, before UseSkill is called.
    if (state == STATE::ATTACK) return;
    SkillData* skill = ActiveSkill(index);
    if (!skill) return;
    // CoolDownOf is a percentage: 25 passes 0.75 to UseSkill, and 0 passes 1.
    skill->UseSkill(1 - CoolDownOf(index) / 100);
    Host(this)->StartRoutine(ICast(GetRef<SideSpirit>(), index));
}

engine::Routine SideSpirit::ICast(engine::Ref<SideSpirit> self, int index) {
    // The state has to change first, so that the length read below belongs to the skill clip and
    // not to the idle or run clip.
    self->SetState(STATE::ATTACK);
    auto* rig = self->skeleton.TryGet();
    float clip = rig ? rig->CurrentClipLength() : 0;
    if (clip <= 0) clip = kCastFallback;
    // The two waits add up to the whole clip: the fallback of 0.8 seconds splits into 0.48 before
    // the skill goes off and 0.32 after it.
    co_await engine::WaitSeconds{clip * kCastPoint};
    if (!self) co_return;
    // The skill is looked up again because time has passed since Cast. The laser and the meteors
    // get routines of their own, so the spirit returns to idle on the clip's time, however long
    // they last.
    if (SkillData* skill = ActiveSkill(index)) {
        if (index == 1) self->FireMissile(*skill);
        if (index == 2) Host(self.TryGet())->StartRoutine(ILaser(self, skill));
        if (index == 3) Host(self.TryGet())->StartRoutine(IMeteor(self, skill));
    }
    co_await engine::WaitSeconds{clip * (1 - kCastPoint)};
    if (self) self->SetState(STATE::IDLE);
}

void SideSpirit::FireMissile(SkillData& skill) {
    if (engine::Object* o = TakeSkillEffect(*this, skill, GetObject().WorldPosition()))
        if (auto* missile = o->GetComponent<SideSkill>())
            missile->Init(skill, SpiritDamage(), false, kMissileDirection, true);
}

engine::Routine SideSpirit::ILaser(engine::Ref<SideSpirit> self, SkillData* skill) {
    // The skill's value is a percentage of the spirit's damage: 200 damage at a value of 150 gives
    // 300. The figure is fixed here for the whole beam.
    const int64_t damage =
        engine::RoundToInt<int64_t>(double(SpiritDamage()) * double(DataManager::skill.GetValue(skill->id)) / 100.0);
    const glm::vec3 at = self->GetObject().WorldPosition();
    engine::Object* laser = TakeSkillEffect(*self, *skill, {at.x + kLaserOffset, at.y, 0});
    if (!laser) co_return;
    engine::Ref<engine::Object> beam = laser->GetRef();
    std::string burstPool;
    // The end effect's name doubles as the name of the pool from which the bursts on struck
    // monsters are taken.
    if (auto* fx = laser->GetComponent<EffectController>()) {
        fx->Play();
        if (auto* end = fx->endEffect.TryGet()) burstPool = end->Name();
    }
    const uint32_t enemies = engine::Layers::GetMask({"Enemy"});
    // The circle is tested anew each frame, so this list is what limits a monster to one hit per
    // beam. Its pointers are compared and not followed.
    std::vector<const engine::Object*> struck;
    // The duration is held in milliseconds, so 2000 makes a beam of 2 seconds.
    const float duration = skill->duration_time / 1000;
    float timer = 0, shakeTimer = 0;
    while (timer < duration) {
        if (!self || !beam) co_return;
        // The circle follows the spirit's present position, while the beam was placed once, a
        // little to the right of where the spirit then stood.
        const glm::vec3 centre = self->GetObject().WorldPosition();
        for (engine::Collider* c : engine::Physics::OverlapCircle({centre.x, centre.y}, kLaserRadius, enemies)) {
            const engine::Object* o = c->object();
            if (std::find(struck.begin(), struck.end(), o) != struck.end()) continue;
            struck.push_back(o);
            if (engine::Object* burst = pooled::TakeEffect(burstPool, Field(*self))) {
                burst->SetWorldPosition(o->WorldPosition());
                Host(self.TryGet())->StartRoutine(BurstThenReturn(burst->GetRef(), burstPool));
            }
            // The hit comes last, after the burst and the damage number have read the monster's
            // position.
            ShowSideDamage(damage, false, false, o->WorldPosition());
            if (auto* creature = o->GetComponent<SideCreature>()) creature->Hit(damage);
        }
        // The timer starts at zero, so the camera shakes on the first frame and then about every
        // 0.3 seconds while the beam lasts.
        if (shakeTimer <= 0) {
            shakeTimer = kLaserShakePeriod;
            ShakeSideCamera(kShakeAmount, kShakeSeconds);
        }
        co_await engine::NextFrame();
        timer += engine::Time::deltaTime;
        shakeTimer -= engine::Time::deltaTime;
    }
    if (beam) pooled::ReturnEffect(beam.TryGet(), skill->effect_prefab);
}

engine::Routine SideSpirit::IMeteor(engine::Ref<SideSpirit> self, SkillData* skill) {
    const float duration = skill->duration_time / 1000;
    const int perSecond = Global::T_Skill_CPS_Meteor;
    const float interval = perSecond > 0 ? 1.0f / float(perSecond) : duration;
    auto& random = Global::Rand();
    for (float elapsed = 0; elapsed < duration; elapsed += interval) {
        if (!self) co_return;
        // Each meteor starts at a random point of the span and falls down and to the right.
        const glm::vec3 from{random.Range(kMeteorLeft, kMeteorRight), kMeteorHeight, 0};
        if (engine::Object* o = TakeSkillEffect(*self, *skill, from))
            if (auto* meteor = o->GetComponent<SideSkill>())
                meteor->Init(*skill, SpiritDamage(), false, kMeteorDirection, true);
        co_await engine::WaitSeconds{interval};
    }
}

void SideSpirit::CheckAsset() {
    auto* rig = skeleton.TryGet();
    const std::string& look = DataManager::spirit.characterData.image;
    // The skeleton's name tells which look is loaded, so repeated calls load nothing new. If the
    // asset cannot be had, the old rig stays.
    if (!rig || look.empty() || (rig->Skeleton() && rig->Skeleton()->name == look)) return;
    if (auto data = ResourceManager::GetCharacterAsset(look)) {
        rig->SetSkeleton(data);
        SetState(state);
    }
}

void SideSpirit::InfoUpdate() {
    CheckAsset();
    const ItemPtr& worn = DataManager::spirit.aura;
    const std::string wanted = worn ? worn->imageName : std::string();
    // An unchanged name is enough only if no aura is wanted or the effect still exists; an aura
    // that was lost or could not be taken is tried again on the next call.
    if (wanted == auraName && (wanted.empty() || auraEffect)) return;
    // The old effect must go back under its old name, so this comes before auraName is
    // overwritten.
    if (auto* shown = auraEffect.TryGet()) pooled::ReturnEffect(shown, auraName);
    auraEffect = {};
    auraName = wanted;
    if (wanted.empty()) return;
    if (engine::Object* aura = pooled::TakeEffect(wanted, object())) {
        aura->localPosition = kAuraOffset;
        auraEffect = aura->GetRef();
        if (auto* system = aura->GetComponentInChildren<engine::ParticleSystem>()) system->Play(true);
    }
}
