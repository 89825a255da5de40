/*
 * Drives the spirit on each fixed step along one of two paths: automatic play picks a foe or the
 * back door in AutoStep, while under the stick Joystick writes moveDirection and a standing spirit
 * looks for something to strike. Both end in Attack, which hands the blow to the weapon and starts
 * a routine that holds the ATTACK state. Hit points live in currentHp during a floor and travel
 * between floors in DataManager::spirit. Timed parts run on a shared long-lived host, so ISwing
 * and IRed test their Ref again after waiting.
 */
#include "forge_battle/field/hero.h"

#include "economy/characters/character.h"
#include "economy/items/item.h"
#include "forge_battle/effects/game_camera.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/door.h"
#include "forge_battle/field/dungeon.h"
#include "forge_battle/field/field_bars.h"
#include "forge_battle/field/field_combat.h"
#include "forge_battle/field/field_figure.h"
#include "forge_battle/field/field_rules.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/stage.h"
#include "forge_battle/field/weapon.h"
#include "forge_battle/side_view/side_character.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/sound/g_sound_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

constexpr engine::Color kHurt = engine::Color::Rgba8(255, 55, 55);
constexpr const char* kWeaponSlot = "weapon";
constexpr const char* kShieldSlot = "shield";

// Turns the percent stat into a divisor for the swing times: 150 gives 1.5. Zero or less gives 1,
// so that nothing divides by zero.
float Speed(const ObjectData& stats) {
    const float s = stats.attackSpeed * 0.01f;
    return s > 0 ? s : 1.0f;
}

}  // namespace

// The order matters: a refill goes into the record first, because LoadData then copies the
// record's hit points over whatever the base Init set. The layer mask is chosen before the
// weapon's Setting, which takes it.
void Hero::Init(bool isFullHp) {
    Character& spirit = DataManager::spirit;
    BaseCreature::Init(spirit.objectData);
    if (isFullHp) spirit.currentHp = spirit.objectData.hp;
    LoadData();
    field_bars::Take(*this, field_bars::Side::Friend);
    SetLayerMask("Enemy");
    if (auto* w = weapon.TryGet())
        w->Setting(objectData.atk, objectData.normalAttackId,
                   {objectData.attackRangeWidth, objectData.attackRangeHeight}, layerMask);
    ShowGear();
    GetObject().localPosition = Global::heroPosition;
    if (auto* body = rigidbody.TryGet()) body->MovePosition(Position());
}

void Hero::ShowGear() {
    const Character& spirit = DataManager::spirit;
    if (auto* body = sprite.TryGet()) {
        const std::string& look = spirit.characterData.image;
        // A skeleton already showing this look is not set again, and an empty name keeps the
        // current one.
        if (!look.empty() && (!body->Skeleton() || body->Skeleton()->name != look)) body->SetSkeletonName(look);
        body->color = engine::Color::White();
    }
    int32_t frame = 0;
    if (auto* w = weaponSprite.TryGet(); w && spirit.weapon)
        w->SetAttachment(kWeaponSlot, SideCharacter::GetImageName(spirit.weapon.get(), frame));
    frame = 0;
    if (auto* s = shieldSprite.TryGet(); s && spirit.shield)
        s->SetAttachment(kShieldSlot, SideCharacter::GetImageName(spirit.shield.get(), frame));
    if (auto* a = animator.TryGet()) a->ResetFigure();
    equipOrder = 1;
}

// Stage::Clear calls this; Init on the next floor reads the value back unless it refills.
void Hero::SaveData() {
    DataManager::spirit.currentHp = currentHp;
}

void Hero::LoadData() {
    currentHp = DataManager::spirit.currentHp;
}

// Copies the game's switch and no more; the walking begins at the next FixedUpdate.
void Hero::AutoStart() {
    auto* game = GameManager::I();
    isAuto = game && game->autoEnable;
}

void Hero::AutoEnd() {
    isAuto = false;
    MoveEnd();
}

void Hero::LevelUp() {
    if (auto* sound = G_SoundManager::I()) sound->Play(kLevelUpSound, object());
    objectData = DataManager::spirit.objectData;
    currentHp = objectData.hp;
    ShowHp();
}

void Hero::AddUpdate() {
    auto* body = sprite.TryGet();
    if (!body) return;
    // With the body at 100 and equipOrder 1, the weapon gets 99 and the shield 101; with -1 they
    // swap.
    if (auto* w = weaponSprite.TryGet()) w->sortingOrder = body->sortingOrder - equipOrder;
    if (auto* s = shieldSprite.TryGet()) s->sortingOrder = body->sortingOrder + equipOrder;
}

void Hero::FixedUpdate() {
    if (!isAlive) return;
    if (isAuto) {
        AutoStep();
        return;
    }
    if (isMove) Move(moveDirection);
    CheckAttackRange();
}

void Hero::AutoStep() {
    if (!isAttackReady) return;
    Stage* stage = Stage::Current();
    if (!stage) return;
    const glm::vec2 at = Position();
    BaseCreature* nearest = nullptr;
    float nearestDistance = 0;
    // The first living foe within reach is struck, even if a later one is closer. The nearest one
    // matters as a goal to walk to when the loop finds none in reach.
    for (auto& ref : stage->checkList) {
        BaseCreature* foe = ref.TryGet();
        if (!foe || !foe->isAlive) continue;
        const float d = glm::length(foe->Position() - at);
        if (d <= attackCheckRange) {
            MoveEnd();
            Attack(&foe->GetObject());
            break;
        }
        if (!nearest || d < nearestDistance) {
            nearest = foe;
            nearestDistance = d;
        }
    }
    MoveStart();
    glm::vec2 goal = at;
    if (nearest) {
        goal = nearest->Position();
    } else if (auto* game = GameManager::I(); game && game->backDoor) {
        const glm::vec3 door = game->backDoor->GetObject().WorldPosition();
        goal = {door.x, door.y};
    }
    const glm::vec2 d = goal - at;
    // Normalizing a zero vector would give NaN, so standing exactly on the goal yields no
    // direction.
    moveDirection = d == glm::vec2(0) ? glm::vec2(0) : glm::normalize(d);
    Move(moveDirection);
}

void Hero::Move(glm::vec2 dir) {
    // A swing holds the spirit in place and keeps it turned the way Attack set.
    if (!isMove || state == STATE::ATTACK) return;
    BaseCreature::Move(dir);
    if (state == STATE::MOVE) CheckDirection(dir);
}

void Hero::CheckDirection(glm::vec2 dir) {
    // Level movement is grouped with upward movement: (1, 0) gives -1, (0.6, -0.8) gives 1.
    // AddUpdate turns the result into sorting orders.
    equipOrder = dir.y >= 0 ? -1 : 1;
    BaseCreature::CheckDirection(dir);
}

void Hero::CheckAttackRange() {
    if (!isAttackReady || isMove) return;
    auto found = engine::Physics::OverlapCircle(Position(), attackCheckRange, layerMask);
    if (found.empty()) return;
    auto* foe = found.front()->GetObject().GetComponent<BaseCreature>();
    if (foe && foe->isAlive) Attack(&foe->GetObject());
}

// The direction falls back to straight down without a target, or when both stand on the same
// point. The times shrink together with speed: at 2 the weapon is given 0.3 / 2 = 0.15 s and the
// swing lasts 0.55 / 2 = 0.275 s.
void Hero::Attack(engine::Object* target) {
    glm::vec2 dir{0, -1};
    if (target) {
        const glm::vec3 d = target->WorldPosition() - GetObject().WorldPosition();
        if (glm::vec2(d.x, d.y) != glm::vec2(0)) dir = glm::normalize(glm::vec2(d.x, d.y));
    }
    const float speed = Speed(objectData);
    if (auto* w = weapon.TryGet()) w->Attack(object(), dir, target, kCastShare / speed, 0, true);
    isAttackReady = false;
    CheckDirection(dir);
    if (engine::Component* host = pooled::LongLivedHost()) host->StartRoutine(ISwing(GetRef<Hero>(), speed));
}

engine::Routine Hero::ISwing(engine::Ref<Hero> self, float speed) {
    self->SetState(STATE::ATTACK);
    if (auto* a = self->animator.TryGet()) {
        a->SetSpeed(speed);
        a->SetBool("isAttack", true);
    }
    co_await engine::WaitSeconds{kSwingShare / speed};
    // The spirit may have gone or died during the wait; going on would replace DIE with IDLE or
    // MOVE.
    if (!self || !self->isAlive || self->state == STATE::DIE) co_return;
    if (auto* a = self->animator.TryGet()) {
        a->SetSpeed(1);
        a->SetBool("isAttack", false);
    }
    self->SetState(self->isMove ? STATE::MOVE : STATE::IDLE);
}

void Hero::HitShake() {
    if (auto* camera = GameManager::Camera()) camera->Shake(kShake, kShakeSeconds);
}

void Hero::Hit(int64_t damage) {
    // Invincibility zeroes the incoming damage, but the shake and the shown number still follow.
    if (Global::isInvincible) damage = 0;
    HitShake();
    damage = field_rules::ReduceDamage(damage, objectData.hit_datame);
    currentHp -= damage;
    ShowHp();
    field_combat::ShowDamage(damage, false, GetObject().WorldPosition());
    if (currentHp <= 0) {
        SetState(STATE::DIE);
        Death();
        return;
    }
    HitCoroutine();
}

void Hero::HitCoroutine() {
    if (engine::Component* host = pooled::LongLivedHost()) host->StartRoutine(IRed(GetRef<Hero>()));
}

engine::Routine Hero::IRed(engine::Ref<Hero> self) {
    if (auto* body = self->sprite.TryGet()) body->color = kHurt;
    co_await engine::WaitSeconds{kHitFlashSeconds};
    if (!self) co_return;
    if (auto* body = self->sprite.TryGet()) body->color = engine::Color::White();
}

// The isAlive check lets the fall start once, however many fatal blows land. Clearing the flag
// also stops FixedUpdate.
void Hero::Death() {
    if (!isAlive) return;
    isAlive = false;
    ReleaseHpBar();
    if (engine::Component* host = pooled::LongLivedHost()) host->StartRoutine(IFall(GetRef<Hero>()));
}

// The floor is failed at once and the result popup follows two seconds later. The game is looked
// up again after the wait, and the spirit is not touched any more, so it may be gone by then.
engine::Routine Hero::IFall(engine::Ref<Hero> self) {
    self->SetState(STATE::DIE);
    if (auto* game = GameManager::I())
        if (auto* dungeon = game->dungeon.TryGet()) dungeon->FailStage();
    co_await engine::WaitSeconds{kFallSeconds};
    if (auto* game = GameManager::I()) game->ShowRunResult();
}
