/*
 * Dresses a pooled monster from a stat record, carries it along with the scrolling world, and pays
 * out and removes it when it dies. Setting leads through the CREATE state to Init, which resets
 * what the former life left behind. The fixed step moves the root object, while LateUpdate shifts
 * just the drawn body so that it glides between steps. Death pays at once, but the removal waits
 * for the death clip.
 */
#include "forge_battle/side_view/side_enemy.h"

#include <cmath>

#include "economy/achieve/achieve.h"
#include "forge_battle/side_view/side_view_layout.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/ui/ui_manager.h"
#include "economy/characters/character.h"
#include "economy/creatures/npc.h"
#include "economy/inventory/inven.h"
#include "economy/rewards/reward.h"
#include "economy/shop/shop.h"
#include "economy/skills/skill.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"

namespace {

constexpr float kDefaultCoolTime = 0.3f;
constexpr float kMillis = 1000;
constexpr float kNormalScale = 0.25f;
constexpr float kBossScale = 0.5f;
constexpr int kBossType = 2;

}  // namespace

void SideEnemy::Setting(const ObjectData& data) {
    objectData = data;
    if (auto* body = skeleton.TryGet()) body->SetSkeleton(ResourceManager::GetEnemyDataAsset(objectData.imageName));
    FitBody(objectData.type == kBossType ? kBossScale : kNormalScale);
    auto it = DataManager::skill.skills.find(objectData.normalAttackId);
    // The table holds milliseconds: 1500 becomes 1.5 s. A monster whose attack isn't in the table
    // gets the default.
    attackCoolTime = it != DataManager::skill.skills.end() ? float(it->second.cool_time) / kMillis : kDefaultCoolTime;
    // Must come last: Init takes the hit points from the record and works out the attack range
    // from the box that FitBody has just sized.
    SetState(STATE::CREATE);
}

void SideEnemy::FitBody(float scale) {
    const float size = scale * side_view_layout::kMonsterScaleUnit;
    // The rigs face right; monsters face the hero on their left.
    if (auto* body = skeleton.TryGet()) body->GetObject().localScale = {-size, size, 1};
    if (auto* box = collider.TryGet()) {
        box->size = {side_view_layout::kMonsterBoxWidth * size, side_view_layout::kMonsterBoxHeight * size};
        // Lifts the box by half its height so that it stands on the object's origin: a height of 2
        // gives an offset of 1 and a span from 0 to 2.
        box->offset = {0, box->size.y * 0.5f};
    }
}

void SideEnemy::LateUpdate() {
    auto* body = skeleton.TryGet();
    auto* manager = SideViewManager::I();
    if (!body || !manager) return;
    // After a step from 5.0 to 4.9, a blend of 0.25 draws the body 0.075 to the right of its root;
    // at a blend of 1 it sits exactly on it.
    const float behind = (shownFrom.x - pos.x) * (1 - manager->StepBlend());
    body->GetObject().localPosition.x = behind;
}

void SideEnemy::SetReward(MoneyType type, int64_t num) {
    rewardType = type;
    rewardNum = num;
}

void SideEnemy::Init() {
    SideCreature::Init();
    layerMask = engine::Layers::GetMask({"Hero"});
    pos = {GetObject().localPosition.x, GetObject().localPosition.y};
    // Without this a reused monster would be drawn gliding in from where its former life ended.
    shownFrom = pos;
    currentHp = objectData.hp;
    isAttack = false;
    attackTimer = 0;
    const float width = collider ? std::fabs(collider->size.x * collider->GetObject().LossyScale().x) : 0;
    // The range is a percentage of the box's width in the world, averaged from two stats. A width
    // of 2 with stats of 100 and 50 gives 2 * 75 / 100 = 1.5.
    attackRange = width * ((objectData.attackRangeWidth + objectData.attackRangeHeight) * 0.5f) / 100;
    // Lets go of the former life's panel, or hits on this monster would write to it.
    InfoUI = {};
}

void SideEnemy::SetState(STATE s) {
    state = s;
    switch (s) {
        case STATE::CREATE:
            Init();
            break;
        case STATE::IDLE:
        case STATE::MOVE:
            SetAnimation("idle", true, 1);
            break;
        case STATE::ATTACK:
            // IAttack divides the clip's length by this same speed, so the two must agree for the
            // blow to match the motion.
            SetAnimation("atk", false, objectData.attackSpeed / 100);
            break;
        case STATE::DIE:
            SetAnimation("die", false, 1);
            Death();
            break;
    }
}

void SideEnemy::Move() {
    // Set before the early return, so that once scrolling stops the two positions are equal and
    // the body rests on its root.
    shownFrom = pos;
    auto* manager = SideViewManager::I();
    if (!manager || !manager->isScroll) return;
    pos.x -= engine::Time::fixedDeltaTime * manager->scrollSpeed;
    GetObject().localPosition = {pos.x, pos.y, GetObject().localPosition.z};
}

void SideEnemy::Death() {
    if (rewardType == MoneyType::Gold) {
        const float bonus =
            DataManager::skill.GetSkillEffectValue(SkillEffectType::GOLD, SkillTarget::None, SkillEffectStat::NONE);
        // The skill bonus is a percentage rounded down: 15 percent of 150 is 22.5, so 22 is added
        // and 172 is paid.
        rewardNum += engine::FloorToInt<int64_t>(bonus / 100 * float(rewardNum));
    }
    // The coins fly from the monster to the bar; the wallet holds them from the moment they set off.
    UIManager::PayFlying(rewardType, rewardNum, GetObject().WorldPosition());
    // Emptied once paid, so the same reward can't be paid out again.
    rewardNum = 0;
    DataManager::achieve.AddValue(
        1, objectData.type == 1 ? AchieveCategory::NormalMonster : AchieveCategory::BossMonster, 0, true);
    // A hidden monster has no death clip to wait for, so it leaves at once and no routine is
    // started.
    if (!GetObject().ActiveInHierarchy()) {
        if (auto* manager = SideViewManager::I()) manager->RemoveEnemy(this);
        return;
    }
    StartRoutine(RemoveAfterDeath(GetRef<SideEnemy>(), Life()));
}

engine::Routine SideEnemy::RemoveAfterDeath(engine::Ref<SideEnemy> self, uint32_t life) {
    // With its box off, the body no longer counts as a foe in range while the death clip plays.
    if (auto* box = self->collider.TryGet()) box->SetEnabled(false);
    co_await engine::WaitSeconds(self->CurrentClipEnd());
    // If the monster was switched off during the clip, it may already be serving a new life, which
    // must not be removed.
    if (!self || self->Life() != life) co_return;
    if (auto* manager = SideViewManager::I())
        manager->RemoveEnemy(self.TryGet());
    else
        self->Remove();
}

void SideEnemy::ForceRemove() {
    // A dying monster is left to RemoveAfterDeath; returning it here as well would put it in the
    // pool twice.
    if (state != STATE::DIE) ReturnToPool();
}

void SideEnemy::Remove() {
    ReturnToPool();
}

void SideEnemy::ReturnToPool() {
    if (auto* pools = PoolManager::I())
        if (Pool* pool = (*pools)[PoolKind()]) {
            pool->Push(&GetObject());
            return;
        }
    GetObject().SetActive(false);
}
