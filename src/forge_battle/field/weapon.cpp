/*
 * Carries out a fighter's blow from skill setup to damage. Setting must run first, since it fills
 * the skill, damage share, reach and layer that the later steps read. Attack starts a routine that
 * waits out the cast, aims again and hands over to Sweep, which walks the reach in steps within a
 * single call. A CIRCLE weapon strikes around each step's point through JumpAttack and deals atk;
 * the other types cast a box and deal the spirit's damage through Strike.
 */
#include "forge_battle/field/weapon.h"

#include <cmath>

#include "economy/characters/character.h"
#include "economy/skills/skill.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/base_creature.h"
#include "forge_battle/field/field_combat.h"
#include "forge_battle/field/stage.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace {

// Share of a step's length taken by the box itself; the cast's travel covers the rest.
constexpr float kSweepShare = 0.1f;
constexpr float kDegrees = 57.29578f;

void PlaySound(const std::string& id, engine::Object* at) {
    if (id.empty()) return;
    if (auto* sound = G_SoundManager::I()) sound->Play(id, at);
}

glm::vec2 Flat(const glm::vec3& p) {
    return {p.x, p.y};
}

}  // namespace

// Can be called again on the same weapon: damage_per goes back to 1 before the effects multiply
// it, so shares don't pile up. An unknown skill id leaves skill null, which the other methods read
// as a blow without skill sounds, and only an Active skill changes the share.
void Weapon::Setting(int64_t attack, int32_t skillId, glm::vec2 reach, uint32_t layerMask) {
    atk = attack;
    skill = DataManager::skill.isExist(skillId) ? &DataManager::skill.Get(skillId) : nullptr;
    range = reach * Global::SPACE_CORRECTION;
    layer = layerMask;
    damage_per = 1;
    if (skill && skill->type == SkillType::Active) {
        ApplySkillDamage(skill->effect_1_id);
        ApplySkillDamage(skill->effect_2_id);
    }
}

// Effects multiply rather than add: percentages of 150 and 200 give 1.5 × 2 = 3. An id missing
// from the table leaves the share as it was.
void Weapon::ApplySkillDamage(int32_t effectId) {
    auto it = DataManager::skill.skillEffects.find(effectId);
    if (it == DataManager::skill.skillEffects.end()) return;
    damage_per *= it->second.percentage / 100.0f;
}

void Weapon::Attack(engine::Object* owner, glm::vec2 dir, engine::Object* target, float castTime, float totalTime,
                    bool isThrough) {
    if (!owner) return;
    // The routine runs on the pooled effects' host when there is one and on this weapon otherwise,
    // so the weapon may be gone before the cast ends. That is why IAttack is static and holds
    // references.
    engine::Component* host = pooled::LongLivedHost();
    (host ? host : static_cast<engine::Component*>(this))
        ->StartRoutine(IAttack(GetRef<Weapon>(), owner->GetRef(), dir,
                               target ? target->GetRef() : engine::Ref<engine::Object>(), target != nullptr, castTime,
                               totalTime, isThrough));
}

engine::Routine Weapon::IAttack(engine::Ref<Weapon> self, engine::Ref<engine::Object> owner, glm::vec2 dir,
                                engine::Ref<engine::Object> target, bool hasTarget, float castTime, float totalTime,
                                bool isThrough) {
    if (self->skill) PlaySound(self->skill->cast_sound, owner.TryGet());
    co_await engine::WaitSeconds{castTime};
    // Either side can disappear during the wait, so both are checked again before anything is read
    // from them.
    if (!self || !owner) co_return;
    // A target that is gone or inactive by now is not followed; the blow keeps the direction given
    // at the start.
    if (hasTarget)
        if (auto* aim = target.TryGet(); aim && aim->ActiveInHierarchy()) {
            const glm::vec2 d = Flat(aim->WorldPosition()) - Flat(owner->WorldPosition());
            // Normalizing a zero vector gives no usable direction, so a target standing exactly on
            // the owner leaves dir alone.
            if (d != glm::vec2(0)) dir = glm::normalize(d);
        }
    if (auto* fighter = owner->GetComponent<BaseCreature>()) fighter->CheckDirection(dir);
    self->Sweep(*owner, dir, totalTime, isThrough);
}

void Weapon::Sweep(engine::Object& owner, glm::vec2 dir, float totalTime, bool isThrough) {
    const glm::vec2 start = Flat(owner.WorldPosition());
    const glm::vec2 end = start + dir * range.y;
    glm::vec2 last = start;
    float d = engine::Time::deltaTime;
    do {
        // Each step covers a share of the distance still left, not of the whole reach. With a
        // reach of 100, a totalTime of 0.05 and frames of 0.02, the first step has k = 0.4 and
        // ends at 40. A totalTime of 0 gives k = 1: one step over the full reach.
        const float k = totalTime > 0 ? std::min(1.0f, d / totalTime) : 1.0f;
        const glm::vec2 p = last + (end - last) * k;
        const float dist = glm::length(p - last);
        const float l = dist * kSweepShare;
        // The box starts half its length ahead, so its back edge touches the last point. For a
        // step of 20, l is 2, the centre lies 1 ahead and the cast travels 19, bringing the centre
        // to the step's end.
        const glm::vec2 centre = last + dir * (l * 0.5f);
        if (type == Type::CIRCLE) {
            JumpAttack(centre);
        } else {
            // The blow's box lies across its direction: its width across, its sweep along it.
            const float angle = dir == glm::vec2(0) ? 0.0f : std::atan2(dir.y, dir.x) * kDegrees - 90.0f;
            // The 90 degrees taken off above turn the box's y side along dir: a blow along (0, 1)
            // has angle 0, one along (1, 0) has -90.
            auto hits = engine::Physics::BoxCast(centre, {range.x, l}, angle, dir, dist - l * 0.5f, layer);
            for (const engine::CastHit& hit : hits) {
                auto* foe = hit.collider ? hit.collider->GetObject().GetComponent<BaseCreature>() : nullptr;
                if (!foe) continue;
                Strike(*foe, hit.point);
                // Without isThrough, only the first creature found in a step is struck; colliders
                // without a creature don't use up the blow.
                if (!isThrough) break;
            }
        }
        last = p;
        d += engine::Time::deltaTime;
    } while (d < totalTime);
}

void Weapon::Strike(BaseCreature& target, glm::vec2 point) {
    const ObjectData& spirit = DataManager::spirit.objectData;
    // The target's defence comes straight off the chance: 30 against 10 leaves 20, so a roll below
    // 20 is critical. At zero or less no roll can succeed.
    const bool critical = Global::Rand().Range(0.0f, 100.0f) < spirit.criticalPer - target.objectData.criticalDefense;
    const int64_t damage = engine::RoundToInt<int64_t>(damage_per * float(spirit.GetAttackDamage(critical)));
    target.Hit(damage);
    if (skill) PlaySound(skill->hit_sound, &target.GetObject());
    const glm::vec3 at = target.GetObject().WorldPosition();
    // A hit point of exactly (0, 0) is read as no point given, and the effect then goes to the
    // target's own position.
    const glm::vec3 effectAt = point == glm::vec2(0) ? at : glm::vec3(point.x, point.y, 0);
    field_combat::ShowHitEffect(effectAt);
    field_combat::ShowDamage(damage, critical, at);
}

void Weapon::JumpAttack(glm::vec2 pos) {
    auto found = engine::Physics::OverlapCircle(pos, range.x, layer);
    if (found.empty()) return;
    // Plays once per landing however many are hit, and not at all when the circle touches nothing.
    if (skill) PlaySound(skill->hit_sound, object());
    for (engine::Collider* c : found)
        if (auto* foe = c->GetObject().GetComponent<BaseCreature>()) foe->Hit(atk);
}
