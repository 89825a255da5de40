/*
 * Keeps the hero's rigs, panels and effects in line with the shared record in
 * DataManager::character. Init loads the rigs through CheckAsset and then pushes stats out through
 * the InfoUpdate without arguments, which also serves later refreshes. Update watches the record
 * for a higher level and steps the pictures of animated gear. Health lives both in currentHp and
 * in the record, so Hit and SetFullHp write the two together. The cape, weapon and shield layers
 * repeat each clip given to the body at the body's time scale. Death hands over to a routine that
 * loads the previous stage and later restarts the hero's state.
 */
#include "forge_battle/side_view/side_character.h"

#include "forge_battle/effects/pooled.h"
#include "forge_battle/side_view/side_creature_info.h"
#include "forge_battle/side_view/side_skill.h"
#include "forge_battle/side_view/spirit.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/sprite_renderer.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/creatures/npc.h"
#include "economy/inventory/inven.h"
#include "economy/rewards/reward.h"
#include "economy/shop/shop.h"
#include "economy/skills/skill.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/resources/resource_manager.h"
#include "forge_battle/side_view/side_view_sound.h"
#include "foundation/startup/game_scene_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_library.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"

namespace {

// Attack interval in seconds, used when the hero's normal attack id has no skill row.
constexpr float kDefaultCoolTime = 0.3f;
constexpr float kMillis = 1000;
constexpr float kReturnSeconds = 2;
constexpr glm::vec3 kBombOffset{0.25f, 0, 0};
constexpr float kBombRadius = 0.8f;
constexpr float kBombLinger = 2;
constexpr int kLevelUpFrames = 6;
constexpr float kLevelUpFrameSeconds = 0.08f;

// An empty slot becomes a null pointer, which the gear code below treats as nothing worn.
ItemData* Worn(const ItemPtr& item) {
    return item ? item.get() : nullptr;
}

// The stage change comes first and the wait follows it. The hero may be gone by the end of the
// wait, so the reference is tested again before his state is set.
engine::Routine ReturnAfterDeath(engine::Ref<SideCharacter> self) {
    if (auto* manager = SideViewManager::I()) manager->LoadPrevStage();
    co_await engine::WaitSeconds(kReturnSeconds);
    if (self) self->SetState(SideCreature::STATE::CREATE);
}

// Everything depends on the pooled effect: without a hero, a field or an effect object the routine
// ends before any damage is dealt.
engine::Routine Bomb(engine::Ref<SideCharacter> self, std::string boomName, int32_t skillid) {
    auto* manager = SideViewManager::I();
    engine::Object* field = manager ? manager->field.TryGet() : nullptr;
    engine::Object* boom = self && field ? pooled::TakeEffect(boomName, field) : nullptr;
    if (!boom) co_return;
    boom->SetWorldPosition(field->WorldPosition() + kBombOffset);
    const float value = DataManager::skill.GetValue(skillid);
    // The skill value is a percentage of the spirit's attack, not the hero's: an attack of 250
    // with a value of 140 gives 350. It is worked out once, so all creatures struck by this bomb
    // take the same amount.
    const int64_t damage =
        engine::RoundToInt<int64_t>(double(DataManager::spirit.objectData.GetAttackDamage(false)) * value / 100.0);
    // The blast circle is centred on the hero, while the visible effect is placed relative to the
    // field.
    const glm::vec3 p = self->GetObject().WorldPosition();
    for (engine::Collider* hit :
         engine::Physics::OverlapCircle({p.x, p.y}, kBombRadius, engine::Layers::GetMask({"Enemy"})))
        if (auto* creature = hit->GetObject().GetComponentInParent<SideCreature>()) {
            ShowSideDamage(damage, false, false, creature->GetObject().WorldPosition());
            creature->Hit(damage);
        }
    if (auto* burst = boom->GetComponentInChildren<engine::ParticleSystem>()) burst->Play(true);
    PlaySideSound("Effect_Fight_Object_Bomb_01", boom);
    // The effect can be destroyed during the wait, so a reference is kept in place of the raw
    // pointer. It goes back under the same name it was taken with.
    engine::Ref<engine::Object> held = boom->GetRef();
    co_await engine::WaitSeconds(kBombLinger);
    if (held) pooled::ReturnEffect(held.TryGet(), boomName);
}

}  // namespace

// Returns the record's own data by reference, so changes made elsewhere show at the next read
// without any copying.
ObjectData& SideCharacter::Stats() {
    return DataManager::character.objectData;
}

// Null, zero and an empty name are the panel's "no target" form, the same one UpdateTarget uses.
void SideCharacter::Awake() {
    if (auto* info = InfoEnemy.TryGet()) info->UpdateInfo(nullptr, 0, "");
}

void SideCharacter::Init() {
    SideCreature::Init();
    layerMask = engine::Layers::GetMask({"Enemy"});
    // Health is taken from the record and not from the maximum, so damage carries over. The level
    // is noted next so that Update greets only later gains: a hero who starts at level 12 is first
    // greeted at 13.
    currentHp = DataManager::character.currentHp;
    shownLevel_ = Stats().level;
    CheckAsset();
    InfoUpdate();
    if (auto* effect = levelupEffect.TryGet()) effect->SetActive(false);
}

// The look is the costume's picture if a costume is worn and names one, otherwise the character's
// own. The same name with "_back" selects the cape. Gear pictures and the current clip are applied
// last, because they have to land on the rigs just set.
void SideCharacter::CheckAsset() {
    const Character& hero = DataManager::character;
    std::string image = hero.characterData.image;
    if (ItemData* costume = Worn(hero.costume); costume && !costume->imageName.empty()) image = costume->imageName;
    if (auto* body = skeleton.TryGet()) body->SetSkeleton(ResourceManager::GetCharacterAsset(image));
    if (auto* cape = back.TryGet()) {
        // Only looks that wear a cape have a back layer.
        auto data =
            engine::SkeletonLibrary::Exists(image + "_back") ? ResourceManager::GetCharacterBackAsset(image) : nullptr;
        cape->GetObject().SetActive(data != nullptr);
        cape->SetSkeleton(data);
    }
    // These two rigs are the same for every look; the item's picture is put on them as an
    // attachment by UpdateGear.
    if (auto* w = weapon.TryGet()) w->SetSkeleton(ResourceManager::GetCharacterAsset("hero_weapon"));
    if (auto* s = shield.TryGet()) s->SetSkeleton(ResourceManager::GetCharacterAsset("hero_shield"));
    UpdateGear();
    ReplayState();
}

// Starts the clip of the current state again after a rig change. Speeds are percentages, so an
// attackSpeed of 150 plays at 1.5. Other states are left as they are.
void SideCharacter::ReplayState() {
    switch (state) {
        case STATE::IDLE:
            SetAnimation("idle", true, 1);
            break;
        case STATE::MOVE:
            SetMoveAnimation("run", true, Stats().moveSpeed / 100);
            break;
        case STATE::ATTACK:
            SetAnimation(isCritical ? "critical_atk" : "atk", false, Stats().attackSpeed / 100);
            break;
        default:
            break;
    }
}

void SideCharacter::InfoUpdate() {
    ObjectData& stats = Stats();
    if (auto* manager = SideViewManager::I()) manager->scrollSpeed = stats.moveSpeed * Global::SCROLL_SPEED;
    UpdateAura();
    UpdateGear();
    // Skill cool times are in milliseconds: 1500 becomes an attack interval of 1.5 seconds.
    auto it = DataManager::skill.skills.find(stats.normalAttackId);
    attackCoolTime = it != DataManager::skill.skills.end() ? float(it->second.cool_time) / kMillis : kDefaultCoolTime;
    if (auto* info = InfoCharacter.TryGet())
        info->UpdateCharacterInfo(&stats, engine::BigInt(currentHp), DataManager::character.characterData.face_icon);
    if (auto* manager = SideViewManager::I())
        if (auto* spirit = manager->spirit.TryGet()) spirit->InfoUpdate();
}

void SideCharacter::UpdateAura() {
    ItemData* aura = Worn(DataManager::character.aura);
    const std::string wanted = aura ? aura->imageName : std::string();
    // The same name is not enough to stop here: if the effect object has been destroyed or could
    // not be taken earlier, the reference is empty and a new one is fetched.
    if (wanted == auraName && (wanted.empty() || auraEffect)) return;
    // The old effect must go back under the old name, so this comes before auraName is
    // overwritten.
    if (auto* shown = auraEffect.TryGet()) pooled::ReturnEffect(shown, auraName);
    auraEffect = {};
    auraName = wanted;
    if (wanted.empty()) return;
    if (engine::Object* effect = pooled::TakeEffect(wanted, &GetObject())) {
        effect->localPosition = {0, 0, 0};
        auraEffect = effect->GetRef();
        if (auto* system = effect->GetComponentInChildren<engine::ParticleSystem>()) system->Play(true);
    }
}

// Wraps the caller's frame counter as a side effect. With four frames, 3 gives "_3", and an
// incoming 4 is set to 0 and gives "_0". A null item gives an empty name and leaves the counter
// alone.
std::string SideCharacter::GetImageName(const ItemData* item, int32_t& frame) {
    if (!item) return "";
    if (!item->isAni) {
        frame = 0;
        return item->imageName;
    }
    if (frame >= item->AniFrameCount) frame = 0;
    return item->imageName + "_" + std::to_string(frame);
}

void SideCharacter::UpdateGear() {
    const Character& hero = DataManager::character;
    ItemData* w = Worn(hero.weapon);
    ItemData* s = Worn(hero.shield);
    // Update reads these flags to decide which layers to step, so they have to be refreshed
    // whenever the gear changes.
    weapon_ani = w && w->isAni;
    shield_ani = s && s->isAni;
    if (auto* player = weapon.TryGet(); player && w) player->SetAttachment("weapon", GetImageName(w, weapon_frame));
    if (auto* player = shield.TryGet(); player && s) player->SetAttachment("shield", GetImageName(s, shield_frame));
    // An empty slot and the lowest grade both switch the glow off; higher grades choose it by
    // grade and reinforcement.
    auto glow = [](engine::Animator* animator, ItemData* item) {
        if (!animator) return;
        const bool lowest = !item || item->grade == ItemGrade::LOW;
        animator->SetEnabled(!lowest);
        if (!lowest) ResourceManager::SetGradeEffect(animator, item->grade, item->reinforce);
    };
    glow(weaponAnimator.TryGet(), w);
    glow(shieldAnimator.TryGet(), s);
}

void SideCharacter::Update() {
    // The hero record levels up wherever experience comes from; the side view greets it while it is shown.
    if (Stats().level > shownLevel_) {
        // The level is stored before the greeting, so a jump from 5 to 8 is greeted once, not
        // three times.
        shownLevel_ = Stats().level;
        LevelUp();
    }
    timer += engine::Time::deltaTime;
    if (timer < MaxTimer) return;
    // The timer restarts from zero instead of carrying the remainder, so a long frame advances the
    // gear by a single picture.
    timer = 0;
    const Character& hero = DataManager::character;
    if (weapon_ani)
        if (auto* player = weapon.TryGet()) {
            ++weapon_frame;
            player->SetAttachment("weapon", GetImageName(Worn(hero.weapon), weapon_frame));
        }
    if (shield_ani)
        if (auto* player = shield.TryGet()) {
            ++shield_frame;
            player->SetAttachment("shield", GetImageName(Worn(hero.shield), shield_frame));
        }
}

void SideCharacter::UpdateTarget() {
    auto* info = InfoEnemy.TryGet();
    if (auto* t = target.TryGet())
        t->InfoUpdate(info);
    else if (info)
        info->UpdateInfo(nullptr, 0, "");
}

// Invincibility turns the damage into zero but still runs the base hit. The record is written
// after that call, so it receives the health the hit left behind.
void SideCharacter::Hit(int64_t damage) {
    if (Global::isInvincible) damage = 0;
    SideCreature::Hit(damage);
    DataManager::character.currentHp = currentHp;
    if (auto* info = InfoCharacter.TryGet())
        info->UpdateCharacterInfo(&Stats(), engine::BigInt(currentHp), DataManager::character.characterData.face_icon);
}

// The scene manager runs the routine when there is one, so the wait does not hang on the hero's
// own object; he is the fallback host.
void SideCharacter::Death() {
    engine::Component* host = GameSceneManager::I();
    (host ? host : this)->StartRoutine(ReturnAfterDeath(GetRef<SideCharacter>()));
}

void SideCharacter::LevelUp() {
    PlaySideSound("Effect_Event_Up_Level", object());
    if (auto* effect = levelupEffect.TryGet()) {
        effect->SetActive(true);
        StartRoutine(PlayLevelUp(effect->GetRef()));
    }
    // Healing does not wait for the animation, and it also refreshes the panels and speeds for the
    // new level.
    SetFullHp();
}

// Shows six pictures at 0.08 seconds each, about half a second in all. The sprite pointer is valid
// only while the effect lives, hence the test after each wait. Without a sprite the effect is
// hidden at once.
engine::Routine SideCharacter::PlayLevelUp(engine::Ref<engine::Object> effect) {
    auto* sprite = effect ? effect->GetComponent<engine::SpriteRenderer>() : nullptr;
    for (int frame = 0; sprite && frame < kLevelUpFrames; ++frame) {
        sprite->SetSprite("fx_levelup_" + std::to_string(frame));
        co_await engine::WaitSeconds(kLevelUpFrameSeconds);
        if (!effect) co_return;
    }
    if (effect) effect->SetActive(false);
}

// Health is set before the refresh so that the hero's panel already shows the full value.
void SideCharacter::SetFullHp() {
    currentHp = Stats().hp;
    DataManager::character.currentHp = currentHp;
    InfoUpdate();
}

void SideCharacter::UseSkillBomb(const std::string& boomName, int32_t skillid) {
    auto it = DataManager::skill.skills.find(skillid);
    // An unknown skill stops here, before it is used or a bomb is started.
    if (it == DataManager::skill.skills.end()) return;
    it->second.UseSkill(1);
    StartRoutine(Bomb(GetRef<SideCharacter>(), boomName, skillid));
}

// The base call must come first because the layers copy the time scale the body has after it;
// otherwise cape and gear would drift from the body. Layers without a skeleton, such as the cape
// of a look that has none, are skipped.
void SideCharacter::SetAnimation(const char* name, bool loop, float speed) {
    SideCreature::SetAnimation(name, loop, speed);
    auto* body = skeleton.TryGet();
    for (auto* layer : {back.TryGet(), weapon.TryGet(), shield.TryGet()})
        if (layer && layer->HasSkeleton()) {
            layer->SetAnimation(name, loop);
            if (body) layer->timeScale = body->timeScale;
        }
}

// Same layering as SetAnimation, but through the base's movement version, which decides the body's
// speed.
void SideCharacter::SetMoveAnimation(const char* name, bool loop, float speed) {
    SideCreature::SetMoveAnimation(name, loop, speed);
    auto* body = skeleton.TryGet();
    for (auto* layer : {back.TryGet(), weapon.TryGet(), shield.TryGet()})
        if (layer && layer->HasSkeleton()) {
            layer->SetAnimation(name, loop);
            if (body) layer->timeScale = body->timeScale;
        }
}

// Remembers the given panel as the hero's current one and fills it; null forgets the panel.
void SideCharacter::InfoUpdate(SideCreatureInfo* info) {
    InfoUI = info ? info->GetRef<SideCreatureInfo>() : engine::Ref<SideCreatureInfo>();
    if (info)
        info->UpdateCharacterInfo(&Stats(), engine::BigInt(currentHp), DataManager::character.characterData.face_icon);
}
