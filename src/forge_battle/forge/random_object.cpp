/*
 * Carries a thrown object through its life: Init picks a row and starts the throw, IDrop brings it
 * to rest and makes it collectable, and OnRaycast collects it. Money and experience are noted in
 * `payout_`, flown to their target by IFlyObject and settled by Pay; a bomb instead starts a
 * missile on the side view. Remove ends each path and returns the object to its pool. The routines
 * hold a Ref and test it after each wait, as the object may be gone by then.
 */
#include "forge_battle/forge/random_object.h"

#include <glm/common.hpp>

#include <cmath>

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/shop/shop.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/forge/tab_reinforce.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "screens/inventory/info_item.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/pool.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/startup/game_layers.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

namespace {

// Added outwards to the random x, to keep the space around the middle free.
constexpr float kLandInner = 50;
constexpr float kLandMinX = -10, kLandMaxX = 45;
constexpr float kLandMinY = -20, kLandMaxY = 30;
// Height of the throw's control point above the start, in local units; the flight's bend below is
// in world units.
constexpr float kArcMin = 50, kArcMax = 70;
// Speeds divide the nominal duration: a 0.6 s throw takes 0.5 to 0.6 s, and a 1.3 s flight about
// 0.87 to 1.3 s.
constexpr float kThrowSpeedMin = 1, kThrowSpeedMax = 1.2f;
constexpr float kFlyBend = 0.1f;
constexpr float kFlySpeedMin = 1, kFlySpeedMax = 1.5f;
/// A bomb's missile lands this far right of the battle field's middle, in world units.
constexpr float kMissileReach = 0.25f;

struct Bomb {
    std::string missile, boom;
};
/// The missile and the blast of a bomb by its size; a small one for any other picture.
Bomb BombEffects(const std::string& image) {
    if (image == "Object_Bomb_Big") return {"player_missile_3", "player_boom_3"};
    if (image == "Object_Bomb_Middle") return {"player_missile_2", "player_boom_2"};
    return {"player_missile_1", "player_boom_1"};
}

// A quadratic curve: it starts at `a`, ends at `b` and is only pulled towards `control`. At t =
// 0.5 the point is a quarter `a`, half `control` and a quarter `b`.
glm::vec3 Bezier(glm::vec3 a, glm::vec3 control, glm::vec3 b, float t) {
    return glm::mix(glm::mix(a, control, t), glm::mix(control, b, t), t);
}

/// The row's pay in a money bag, grown with the stage the battle is on.
int64_t BagAmount(int32_t moneyValue) {
    const StageData* stage = nullptr;
    if (auto* side = SideViewManager::I()) stage = side->stageData;
    // Without a side view, or before it has a stage, the player's current stage decides; if that
    // has no row either, the rate is 1.
    if (!stage) stage = DataManager::stage.GetFieldData(DataManager::character.currentStage);
    const float rate = stage ? stage->random_object_rate : 1.0f;
    // Rounded down: a rate of 1.5 on a value of 5 pays 7.
    return int64_t(std::floor(rate * float(moneyValue)));
}

/// Runs on the side view: the bomb's missile flies into the battle; there it goes back to its pool and the hero
/// fires the bomb.
engine::Routine FlyMissile(engine::Ref<engine::Object> missile, glm::vec3 target, engine::Ref<Pool> pool,
                           engine::Ref<SideViewManager> side, std::string boom, int32_t skillId) {
    // The refs and the string are taken by value, because the routine outlives the call that
    // started it.
    engine::Random& r = Global::Rand();
    const glm::vec3 start = missile->WorldPosition();
    const glm::vec3 control{start.x + (r.Range(0, 2) == 0 ? kFlyBend : -kFlyBend),
                            start.y + r.Range(-kFlyBend, kFlyBend), 0};
    const float speed = r.Range(kFlySpeedMin, kFlySpeedMax);
    for (float v = 0; v < RandomObject::kFlySeconds;) {
        // Clamped, so the last step lands exactly on the target whatever the frame time.
        v = std::min(RandomObject::kFlySeconds, v + speed * engine::Time::deltaTime);
        if (!missile) co_return;
        const float e = engine::Evaluate(engine::Ease::EaseInCubic, v / RandomObject::kFlySeconds);
        missile->SetWorldPosition(Bezier(start, control, target, e));
        co_await engine::NextFrame();
    }
    if (missile && pool) pool->Push(missile.Get());
    if (side)
        if (auto* hero = side->character.TryGet()) hero->UseSkillBomb(boom, skillId);
}

}  // namespace

glm::vec3 RandomObject::LandingPoint() {
    engine::Random& r = Global::Rand();
    float x = r.Range(kLandMinX, kLandMaxX);
    // Yields x from 50 to 95 on the right or from -60 to -50 on the left; exactly 0 goes left.
    x += x > 0 ? kLandInner : -kLandInner;
    return {x, r.Range(kLandMinY, kLandMaxY), 0};
}

// Objects are reused from a pool, so this resets all state an earlier use may have left.
// `counted_` keeps a second call from counting the same object twice.
void RandomObject::Init(TabReinforce* forge) {
    forge_ = forge ? forge->GetRef<TabReinforce>() : engine::Ref<TabReinforce>();
    if (!counted_) ++totalCount;
    counted_ = true;
    removing_ = false;
    payout_ = Payout::None;
    data = DataManager::randomobject.GetRandomObject();
    active = false;
    // Runs from here, so the throw uses up part of it.
    lifetime = float(Global::T_User_Hammering_Random_Object_Disappearance_Time_S);
    if (auto* s = sprite.TryGet()) s->SetSprite(data.image);
    GetObject().layer = kLayerRandomObject;
    GetObject().localScale = glm::vec3(1);
    if (auto* sound = G_SoundManager::I()) sound->Play("Effect_Event_Random_Object_Pop");
    StartRoutine(IDrop(GetRef<RandomObject>(), LandingPoint(), kThrowSeconds));
}

engine::Routine RandomObject::IDrop(engine::Ref<RandomObject> self, glm::vec3 target, float duration) {
    engine::Random& r = Global::Rand();
    const glm::vec3 start = self->GetObject().localPosition;
    // Halfway across and 50 to 70 above the start, which makes the path rise first and then fall
    // to the target.
    const glm::vec3 control{(start.x + target.x) * 0.5f, start.y + r.Range(kArcMin, kArcMax), 0};
    const float speed = r.Range(kThrowSpeedMin, kThrowSpeedMax);
    float v = 0;
    while (v < duration) {
        v = std::min(duration, v + speed * engine::Time::deltaTime);
        if (!self) co_return;
        self->GetObject().localPosition = Bezier(start, control, target, v / duration);
        // One full turn during the throw, from 360 degrees through 180 at half time to 0.
        self->GetObject().localRotation = 360.0f * (1 - v / duration);
        co_await engine::NextFrame();
    }
    if (!self) co_return;
    self->GetObject().localRotation = 0;
    // Set only now, since OnRaycast refuses an object that is not active.
    self->active = true;
    if (DataManager::shop.CheckPermanentGoods(GoodsType::AutoRandomObject)) {
        co_await engine::NextFrame();
        // The player may have tapped during the frame waited; OnRaycast then returns false and
        // nothing is collected twice.
        if (self) self->OnRaycast();
    }
}

void RandomObject::FixedUpdate() {
    // Collected objects are on their way to pay; only a resting or thrown one runs out of time.
    if (payout_ != Payout::None) return;
    lifetime -= engine::Time::fixedDeltaTime;
    // An object that runs out uncollected pays nothing.
    if (lifetime <= 0) Remove();
}

bool RandomObject::OnRaycast() {
    if (!active) return false;
    // Cleared before anything is paid, so a second tap on the same object is refused.
    active = false;
    if (auto* sound = G_SoundManager::I()) sound->Play(data.sound);
    switch (data.type) {
        case ObjectType::Gold:
        case ObjectType::Ruby:
        case ObjectType::Crystal:
        case ObjectType::Jelly:
        case ObjectType::Medal:
        case ObjectType::Divine:
            // The cast needs ObjectType and MoneyType to use the same numbers for these six
            // currencies; renumbering one alone would pay the wrong currency.
            GainMoney(MoneyType(int(data.type)), BagAmount(data.money_value));
            break;
        case ObjectType::Skill:
            GainSkill(data.skill_id);
            break;
        case ObjectType::Exp:
            GainExp(data.exp_value);
            break;
    }
    return true;
}

void RandomObject::Fly(glm::vec3 target, engine::Ease curve) {
    // Moved under the fly layer when the forge has one; otherwise it flies under its present
    // parent.
    if (forge_ && forge_->FlyLayer) GetObject().SetParent(forge_->FlyLayer.Get(), true);
    StartRoutine(IFlyObject(GetRef<RandomObject>(), target, curve, kFlySeconds));
}

void RandomObject::GainMoney(MoneyType type, int64_t amount) {
    payout_ = Payout::Money;
    moneyType_ = type;
    amount_ = amount;
    // Stored now, so that quitting while the bag flies loses nothing; the bar counts it when the bag lands.
    if (DataManager::inven.money.contains(type)) {
        Money& money = DataManager::inven.GetMoney(type);
        money.AddInFlight(amount);
        money.SaveData();
    }
    // Falls back to the object's own position when the currency has no slot on screen: the flight
    // then ends where it began, but still pays.
    glm::vec3 target = GetObject().WorldPosition();
    if (auto* ui = UIManager::I())
        if (auto* slot = ui->Slot(type); slot && slot->sprite) target = slot->sprite->GetObject().WorldPosition();
    Fly(target, engine::Ease::EaseInOutCubic);
}

void RandomObject::GainSkill(int32_t skillId) {
    // The bomb leaves at once as a missile of its size, flying into the battle, where the hero fires it.
    const auto [missileName, boomName] = BombEffects(data.image);
    auto* side = SideViewManager::I();
    auto* pools = PoolManager::I();
    auto pool = pools ? pools->skills.find(missileName) : decltype(pools->skills)::iterator{};
    engine::Object* field = side ? side->field.TryGet() : nullptr;
    if (side && field && pool != pools->skills.end() && pool->second) {
        if (engine::Object* missile = pool->second->Get(field)) {
            missile->SetWorldPosition(GetObject().WorldPosition());
            const glm::vec3 target = field->WorldPosition() + glm::vec3(kMissileReach, 0, 0);
            // Started on the side view and not on this object, which is given back right below
            // while the missile is still in the air.
            side->StartRoutine(FlyMissile(missile->GetRef(), target, pool->second->GetRef<Pool>(),
                                          side->GetRef<SideViewManager>(), boomName, skillId));
        }
    }
    // A bomb leaves `payout_` at None, so there is nothing to settle before the object goes back.
    Remove();
}

// Unlike money, experience is not stored in advance: it is credited by Pay, on landing or when the
// object is switched off on the way.
void RandomObject::GainExp(int64_t amount) {
    payout_ = Payout::Exp;
    amount_ = amount;
    glm::vec3 target = GetObject().WorldPosition();
    // Into the anvil item's picture in the forge's item panel.
    if (auto* info = forge_ ? forge_->infoItem.TryGet() : nullptr)
        if (auto* icon = info->SpriteIcon.TryGet()) target = icon->GetObject().WorldPosition();
    Fly(target, engine::Ease::EaseInOutCubic);
}

engine::Routine RandomObject::IFlyObject(engine::Ref<RandomObject> self, glm::vec3 target, engine::Ease curve,
                                         float duration) {
    engine::Random& r = Global::Rand();
    const glm::vec3 start = self->GetObject().WorldPosition();
    // Bends the path slightly to a random side, so that objects collected together do not follow
    // one line.
    const glm::vec3 control{start.x + (r.Range(0, 2) == 0 ? kFlyBend : -kFlyBend),
                            start.y + r.Range(-kFlyBend, kFlyBend), 0};
    const float speed = r.Range(kFlySpeedMin, kFlySpeedMax);
    float v = 0;
    while (v < duration) {
        v = std::min(duration, v + speed * engine::Time::deltaTime);
        if (!self) co_return;
        self->GetObject().SetWorldPosition(Bezier(start, control, target, engine::Evaluate(curve, v / duration)));
        co_await engine::NextFrame();
    }
    if (!self) co_return;
    // Pay comes before Remove: it clears `payout_`, so OnDisable finds nothing left to pay if the
    // pool switches the object off.
    self->Pay();
    self->Remove();
}

void RandomObject::Pay() {
    const Payout payout = payout_;
    // Cleared before paying, so a call that comes back here during the payment finds None.
    payout_ = Payout::None;
    switch (payout) {
        case Payout::Money:
            if (DataManager::inven.money.contains(moneyType_)) DataManager::inven.GetMoney(moneyType_).Land(amount_);
            break;
        case Payout::Exp:
            if (forge_) forge_->GainExp(amount_);
            break;
        case Payout::None:
            break;
    }
}

void RandomObject::OnDisable() {
    // Switched off on the way (the town hidden, the game closing): what was collected is paid now.
    if (payout_ != Payout::None) Pay();
    // While Remove is running the count is already settled, so only a switch-off from outside is
    // handled here.
    if (counted_ && !removing_) {
        // Switched off with its parent: it leaves the count now and its pool at its next step.
        counted_ = false;
        --totalCount;
        // With `payout_` at None, the next FixedUpdate sees the time run out and calls Remove.
        lifetime = 0;
    }
}

void RandomObject::Remove() {
    if (removing_) return;
    // Set before the object is pushed or destroyed, as either may trigger OnDisable; Init clears
    // it for the next use.
    removing_ = true;
    active = false;
    if (counted_) {
        counted_ = false;
        --totalCount;
    }
    auto* pools = PoolManager::I();
    Pool* pool = pools ? (*pools)[PoolManager::Kind::RandomObject] : nullptr;
    if (pool)
        pool->Push(object());
    else
        engine::Object::Destroy(object());
}
