/*
 * Runs a monster that can't die and takes on the next form from a list as it attacks. Setting
 * shows the first form and enters CREATE; after that Attack changes the form and hands over to the
 * usual attack routine. Each form brings its own stats, skin, cooldown and cast particles, which
 * are borrowed from an effect pool and must go back before the monster does. Hits leave the hit
 * points alone and feed the damage totals instead.
 */
#include "forge_battle/side_view/side_enemy_evolve.h"

#include "economy/achieve/achieve.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/effects/effect_controller.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/side_view/side_creature_info.h"
#include "forge_battle/side_view/side_view_layout.h"
#include "economy/characters/character.h"
#include "economy/creatures/npc.h"
#include "economy/inventory/inven.h"
#include "economy/rewards/reward.h"
#include "economy/shop/shop.h"
#include "economy/skills/skill.h"
#include "economy/stages/dungeon_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "forge_battle/side_view/side_view_sound.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/time.h"

namespace {
constexpr float kMillis = 1000;
/// Each form stands as large as a boss.
constexpr float kFormScale = 0.5f;
}  // namespace

void SideEnemyEvolve::Setting(const std::vector<int32_t>& ids) {
    objectList = ids;
    // The first id is shown but stays in the list, so the first attack takes it again. With 7 and
    // 8 the monster appears as 7, attacks as 7, then as 8, and stays 8 once the list is empty.
    Resetting(objectList.empty() ? 0 : objectList.front());
    SetState(STATE::CREATE);
}

void SideEnemyEvolve::Resetting(int32_t id) {
    if (id == 0) return;
    const ObjectData* row = DataManager::npc.Find(id);
    // An unknown id, like 0, leaves the present form untouched.
    if (!row) return;
    objectData = row->Clone(0, StageData{});
    if (auto* body = skeleton.TryGet()) body->SetSkeleton(ResourceManager::GetEnemyDataAsset(objectData.imageName));
    FitBody(kFormScale);
    auto it = DataManager::skill.skills.find(objectData.normalAttackId);
    if (it == DataManager::skill.skills.end()) {
        // A form without a known attack has no cooldown, and the particles of the form before it
        // are given back.
        attackCoolTime = 0;
        ReleaseCasting();
        return;
    }
    attackCoolTime = float(it->second.cool_time) / kMillis;
    const std::string& cast = it->second.effect_cast_prefab;
    // Forms that share a cast effect keep the particles already attached.
    if (cast.empty() || cast == castingName) return;
    engine::Object* o = pooled::TakeEffect(cast, &GetObject());
    if (!o) return;  // no such effect: the present particles stay
    ReleaseCasting();
    o->localPosition = {0, 0, 0};
    if (auto* particles = o->GetComponent<ParticleController>()) {
        // Keeps the borrowed particles still until CastingEffect plays them.
        particles->Stop();
        particleCasting = particles->GetRef<ParticleController>();
    }
    castingObject = o->GetRef();
    castingName = cast;
}

void SideEnemyEvolve::SetState(STATE s) {
    state = s;
    switch (s) {
        case STATE::CREATE:
            SideEnemy::Init();
            break;
        case STATE::IDLE:
        case STATE::MOVE:
            SetAnimation("idle", true, 1);
            break;
        case STATE::ATTACK:
            SetAnimation("atk_1", false, objectData.attackSpeed / 100);
            break;
        case STATE::DIE:
            break;
    }
}

void SideEnemyEvolve::CheckTimer() {
    if (isAttack || state == STATE::ATTACK) return;
    attackTimer -= engine::Time::fixedDeltaTime;
    if (attackTimer > 0) return;
    isAttack = true;
    // The cooldown is used as it stands here; unlike in the base class, attack speed doesn't
    // shorten it.
    attackTimer = attackCoolTime;
}

void SideEnemyEvolve::Attack() {
    // Tests what the base Attack tests, so a form is used up only when a blow really starts. The
    // change must come first, because the routine reads the attack id and speed from the new
    // record.
    if (isAttack && target && !objectList.empty()) {
        Resetting(objectList.front());
        objectList.erase(objectList.begin());
    }
    SideEnemy::Attack();
}

void SideEnemyEvolve::Hit(int64_t damage) {
    if (!objectData.be_attacked_sound.empty()) PlaySideSound(objectData.be_attacked_sound, object());
    StartHitFlash();
    if (auto* info = InfoUI.TryGet()) InfoUpdate(info);
    // The totals below receive the damage after the form's own reduction; currentHp isn't changed.
    damage = ReduceDamage(damage);
    DataManager::achieve.SetValue(engine::BigInt(damage), AchieveCategory::Damage, 0, true);
    DataManager::dungeon.damage.AddDamage(damage);
}

void SideEnemyEvolve::InfoUpdate(SideCreatureInfo* info) {
    InfoUI = info ? info->GetRef<SideCreatureInfo>() : engine::Ref<SideCreatureInfo>();
    if (info) info->UpdateInfoUndying(&objectData, objectData.face_icon);
}

void SideEnemyEvolve::ReleaseCasting() {
    // The name tells the effect pool where the particles belong, so it is cleared only after they
    // are returned.
    if (auto* shown = castingObject.TryGet()) pooled::ReturnEffect(shown, castingName);
    castingObject = {};
    castingName.clear();
    particleCasting = {};
}

void SideEnemyEvolve::ForceRemove() {
    // The particles hang under this object and would otherwise go into the monster's pool along
    // with it.
    ReleaseCasting();
    ReturnToPool();
}

void SideEnemyEvolve::Remove() {
    ReleaseCasting();
    ReturnToPool();
}
