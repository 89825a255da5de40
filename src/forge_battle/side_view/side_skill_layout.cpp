/*
 * Builds the side view's skill, aura and bomb effects in code and tells the pool manager how many
 * copies of each to keep. RegisterSideSkillTemplates ties a resource path to a builder, and the
 * builders put their objects together from the shared helpers Root, Picture, Trail, Impact and
 * Controller. SideSkillEffectPools lists the same effects by the same names, so a name changed in
 * one function must change in the other. Projectiles and aura names come from shared sources that
 * both functions read.
 */
#include "forge_battle/side_view/side_skill_layout.h"

#include <cmath>

#include "forge_battle/effects/effect.h"
#include "forge_battle/effects/effect_controller.h"
#include "forge_battle/effects/effect_templates.h"
#include "forge_battle/effects/frame_animation.h"
#include "forge_battle/side_view/side_skill.h"
#include "platform/core/templates.h"
#include "platform/graphics/color.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/tween.h"

namespace {

using effect_look::kEffectSortingOrder;
using effect_look::kSideWorldScale;
using engine::Color;
using engine::Object;

// The laser's four muzzle frames take 0.2 seconds a round at this rate; the bomb runs 6 slower, so
// its seven frames at 14 a second last 0.5 seconds.
constexpr int kFramesPerSecond = 20;
constexpr int kSkillCopies = 6;
constexpr int kMeteorCopies = 12;
constexpr int kAuraCopies = 2;
constexpr int kAuraGrades = 10;
constexpr const char* kAuraChains[] = {"ember", "tide", "gale"};
constexpr float kMeteorSize = 1.5f;
constexpr float kLaserSlant = -9;
/// The spirit's missile crosses the gap to the monsters in a few frames: it is drawn large enough to be seen.
constexpr float kMissileSize = 1.8f;

Color Hex(const char* hex) {
    // Text that is not a valid colour shows up as white instead of failing.
    return Color::FromHex(hex).value_or(Color::White());
}

Object* Root(std::string_view name, Object* parent) {
    Object* o = Object::Create(name, parent);
    // Children inherit this scale, so the sizes, speeds and offsets below are written in picture
    // units. Code that resizes a root multiplies the scale, since assigning it would lose this
    // factor.
    o->localScale = glm::vec3(kSideWorldScale, kSideWorldScale, 1);
    return o;
}

engine::SpriteRenderer* Picture(Object* parent, std::string_view name, std::string_view sprite, int order) {
    Object* o = Object::Create(name, parent);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingOrder = order;
    return r;
}

/// Sparks shed behind a flying effect.
engine::ParticleSystem* Trail(Object* parent, Color colour, float size) {
    Object* o = Object::Create("Main", parent);
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->SetSprite("fx_ember");
    // Sparks stay where they were shed, which is what draws a trail; in local space they would
    // travel along with the effect.
    p->worldSpace = true;
    // With lives of 0.2 to 0.4 seconds, about 13 sparks are alive at a time.
    p->emissionRate = 45;
    p->lifetime = {0.2f, 0.4f};
    p->startSpeed = {10, 40};
    p->spread = 180;
    p->startSize = {size * 0.6f, size};
    p->sizeEnd = 0.2f;
    p->startColor = colour;
    p->endColor = colour.WithAlpha(0);
    p->additive = true;
    // One below the picture, so the sparks pass behind it; the impact burst is one above and
    // covers it.
    p->sortingOrder = kEffectSortingOrder - 1;
    return p;
}

/// A ring of sparks and a flash where a blow lands.
engine::ParticleSystem* Impact(Object* parent, std::string_view name, Color colour, float size) {
    Object* o = Object::Create(name, parent);
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->SetSprite("fx_spark_1");
    p->loop = false;
    // Waits to be started, so a projectile taken from its pool does not burst at launch.
    p->playOnEnable = false;
    p->duration = 0.35f;
    p->emissionRate = 0;
    // All 14 sparks leave at time 0, and the zero emission rate adds none after them.
    p->bursts = {{0, 14}};
    p->spread = 180;
    p->lifetime = {0.2f, 0.35f};
    // Speed follows size, so a larger burst also spreads wider: size 26 gives speeds of 78 to 156
    // and sparks of 13 to 26.
    p->startSpeed = {size * 3, size * 6};
    p->startSize = {size * 0.5f, size};
    p->startRotation = {0, 360};
    p->sizeEnd = 0.3f;
    p->startColor = Color::White();
    p->endColor = colour.WithAlpha(0);
    p->additive = true;
    p->sortingOrder = kEffectSortingOrder + 1;
    return p;
}

// Puts an EffectController on the root and hands it the parts of the effect. A null phase is left
// unset, as the start phase is for every effect built here.
EffectController* Controller(Object* root, Object* start, Object* main, Object* end,
                             std::vector<engine::Ref<Object>> extras) {
    root->SetActive(false);  // the controller finds its phases when it wakes
    auto* fx = root->AddComponent<EffectController>();
    if (start) fx->startEffect = start->GetRef();
    if (main) fx->mainEffect = main->GetRef();
    if (end) fx->endEffect = end->GetRef();
    fx->etc = std::move(extras);
    // Only now may the controller wake, with its phases and extras already in place.
    root->SetActive(true);
    return fx;
}

/// A flying blow: its picture, a trail, and the burst where it lands.
Object* BuildProjectile(Object* parent, const std::string& name, const char* sprite, const char* colour, bool flip,
                        float size) {
    Object* o = Root(name, parent);
    o->localScale *= glm::vec3(size, size, 1);
    Color c = Hex(colour);
    engine::SpriteRenderer* picture = Picture(o, "Picture", sprite, kEffectSortingOrder);
    // Mirrors the picture only; the way the effect flies comes from the direction given to
    // SideSkill::Init.
    picture->flipX = flip;
    Object* main = &Trail(o, c, 14)->GetObject();
    Object* end = &Impact(o, "End", c, 26)->GetObject();
    Controller(o, nullptr, main, end, {picture->GetObject().GetRef()});
    // Added after the controller, because SideSkill looks for one on its own object when it wakes.
    o->AddComponent<SideSkill>();
    return o;
}

/// A meteor: a burning rock that leans into its fall, with an explosion where it lands.
Object* BuildMeteor(Object* parent) {
    Object* o = Root("skill_meteor_rain", parent);
    o->localScale *= glm::vec3(kMeteorSize, kMeteorSize, 1);
    engine::SpriteRenderer* rock = Picture(o, "Picture", "fx_skill_meteor_rain", kEffectSortingOrder);
    // Its trail streams back the way it came: up and to the left of a fall down and to the right.
    rock->GetObject().localRotation = std::atan2(0.8f, -0.5f) * 180 / 3.14159265f;
    Object* main = &Trail(o, Hex("ff8a24"), 22)->GetObject();
    Object* end = &Impact(o, "End", Hex("ff7424"), 40)->GetObject();
    Controller(o, nullptr, main, end, {rock->GetObject().GetRef()});
    o->AddComponent<SideSkill>();
    return o;
}

/// The laser: a pulsing beam from the spirit with a flare at its mouth; its end object names the burst pool.
Object* BuildLaser(Object* parent) {
    Object* o = Root("skill_atomic_ray", parent);
    // From the floating spirit the beam slants down through the monsters on the ground.
    o->localRotation = kLaserSlant;
    engine::SpriteRenderer* beam = Picture(o, "Beam", "fx_skill_atomic_ray_beam", kEffectSortingOrder);
    auto* pulse = beam->GetObject().AddComponent<engine::TweenScale>();
    // Only the height changes, from 0.7 to 1.15, so the beam throbs in thickness and keeps its
    // length.
    pulse->from = {1, 0.7f, 1};
    pulse->to = {1, 1.15f, 1};
    pulse->duration = 0.12f;
    pulse->style = engine::Tween::Style::PingPong;
    // Follows the game's time scale, so the pulse slows and stops with the battle.
    pulse->ignoreTimeScale = false;
    Object* mouth = Object::Create("Muzzle", o);
    auto* mouthPicture = mouth->AddComponent<engine::SpriteRenderer>();
    mouthPicture->sortingOrder = kEffectSortingOrder + 1;
    mouthPicture->additive = true;
    auto* flare = mouth->AddComponent<FrameAnimation>();
    flare->spriteRenderer = mouthPicture->GetRef<engine::SpriteRenderer>();
    FrameAnimation::Animation frames;
    for (int f = 0; f < 4; ++f)
        frames.frames.push_back("fx_skill_atomic_ray_muzzle_" + std::to_string(f));
    flare->animationItems.push_back({"flare", {frames}});
    flare->autoStart = flare->autoStartLoop = true;
    flare->frameInSecond = kFramesPerSecond;
    Object* main = &Trail(o, Hex("67f2ff"), 18)->GetObject();
    Object* end = Object::Create(kLaserHitEffect, o);  // its name is the pool of the bursts on struck monsters
    // Kept inactive, since it carries a name and has nothing to show.
    end->SetActive(false);
    // No SideSkill is added, so the beam neither flies nor strikes through that class.
    Controller(o, nullptr, main, end, {beam->GetObject().GetRef(), mouth->GetRef()});
    return o;
}

/// A struck monster's flash of the laser: a burst that plays once (the laser hands it back when it is over).
Object* BuildLaserHit(Object* parent) {
    Object* o = Root(kLaserHitEffect, parent);
    // Impact turns this off for bursts that a controller starts; this one has no controller, so it
    // has to start itself when it is switched on.
    Impact(o, "Burst", Hex("67f2ff"), 24)->playOnEnable = true;
    return o;
}

/// The sparkle that gathers on a monster before a cast.
Object* BuildCast(Object* parent) {
    Object* o = Root("skill_cast", parent);
    Object* glow = Object::Create("Glow", o);
    auto* p = glow->AddComponent<engine::ParticleSystem>();
    p->SetSprite("fx_twinkle");
    p->loop = false;
    p->playOnEnable = false;
    p->duration = 0.4f;
    // Over 0.4 seconds this gives about 12 sparkles.
    p->emissionRate = 30;
    p->emitRadius = 40;
    p->lifetime = {0.3f, 0.5f};
    // Negative speeds pull the sparkles inwards from the radius of 40. In their short lives they
    // cover 6 to 30, so they fade before they cross the centre.
    p->startSpeed = {-60, -20};
    p->startSize = {10, 18};
    p->startColor = Hex("bc48ff");
    p->endColor = Hex("ffffff").WithAlpha(0);
    p->additive = true;
    p->sortingOrder = kEffectSortingOrder;
    // The system neither loops nor starts by itself; the controller holds it so that it can be
    // played as a group.
    auto* group = o->AddComponent<ParticleController>();
    group->particles = {p->GetRef<engine::ParticleSystem>()};
    return o;
}

/// An aura at a grade: its tier's ring at the feet, a glowing column and motes that rise.
Object* BuildAura(Object* parent, const std::string& name, const std::string& chain, int grade) {
    // Grades 1 to 3 share the first look, 4 to 7 the second and 8 to 10 the third, so grade 7 of
    // "tide" uses the pictures that start with "fx_aura_tide_2".
    const int tier = grade <= 3 ? 1 : grade <= 7 ? 2 : 3;
    const std::string look = "fx_aura_" + chain + "_" + std::to_string(tier);
    Object* o = Root(name, parent);
    // Ring and column are drawn at -1 and the motes at 1, so whatever is drawn at 0 stands between
    // them.
    engine::SpriteRenderer* ring = Picture(o, "Ring", look + "_ring", -1);
    ring->additive = true;
    engine::SpriteRenderer* column = Picture(o, "Column", look + "_column", -1);
    column->additive = true;
    column->GetObject().localPosition = {0, 0, 0};
    auto* breathe = column->GetObject().AddComponent<engine::TweenScale>();
    breathe->from = {0.92f, 0.9f, 1};
    breathe->to = {1.05f, 1.08f, 1};
    breathe->duration = 0.9f;
    breathe->style = engine::Tween::Style::PingPong;
    breathe->ease = engine::Ease::EaseInOut;
    breathe->ignoreTimeScale = false;
    Object* motes = Object::Create("Motes", o);
    auto* p = motes->AddComponent<engine::ParticleSystem>();
    p->SetSprite(look + "_mote");
    // Higher tiers shed more motes: 8, 10 and 12 a second.
    p->emissionRate = 6.0f + 2.0f * float(tier);
    p->emitBox = {90, 10};
    p->direction = 90;
    p->lifetime = {0.8f, 1.4f};
    // With lives of 0.8 to 1.4 seconds, a mote rises between 24 and 98 before it is gone.
    p->startSpeed = {30, 70};
    p->startSize = {8, 14};
    p->sizeEnd = 0.4f;
    p->endColor = Color::White().WithAlpha(0);
    p->additive = true;
    p->sortingOrder = 1;
    return o;
}

/// A bomb of the forge bursting over the battle.
Object* BuildBoom(Object* parent, const std::string& name, int size) {
    Object* o = Root(name, parent);
    Object* body = Object::Create("Explosion", o);
    auto* picture = body->AddComponent<engine::SpriteRenderer>();
    // Above the spark burst, which is drawn at one over the effect order.
    picture->sortingOrder = kEffectSortingOrder + 2;
    auto* blast = body->AddComponent<FrameAnimation>();
    blast->spriteRenderer = picture->GetRef<engine::SpriteRenderer>();
    FrameAnimation::Animation frames;
    for (int f = 0; f < 7; ++f)
        frames.frames.push_back(name + "_" + std::to_string(f));
    blast->animationItems.push_back({"boom", {frames}});
    blast->autoStart = true;
    blast->frameInSecond = kFramesPerSecond - 6;
    Impact(o, "Sparks", Hex("ff8a24"), 20.0f + 8.0f * float(size));
    return o;
}

/// A bomb of the forge on its way to the battle.
Object* BuildBombMissile(Object* parent, const std::string& name) {
    // Holds a picture and a trail but no SideSkill or controller, so its flight has to be driven
    // from outside.
    Object* o = Root(name, parent);
    Picture(o, "Picture", name, kEffectSortingOrder);
    Trail(o, Hex("ffb052"), 14);
    return o;
}

// One flying blow. Templates and pools are both made from these rows, so a new row gets its
// builder and its copies together; it still needs a sprite of the given name.
struct ProjectileRow {
    const char* name;
    const char* sprite;
    const char* colour;
    bool leftwards;
    float size;
};
constexpr ProjectileRow kProjectiles[] = {
    {"skill_magic_missile", "fx_skill_magic_missile", "67f2ff", false, kMissileSize},
    {"enemy_spit", "enemy_spit", "7ce05c", true, 1.2f},
    {"enemy_fireball", "enemy_fireball", "ff7424", true, 1.3f},
    {"boss_bolt", "boss_bolt", "bc48ff", true, 1.2f},
};

// Used for both the template and the pool row, which keeps the two equal: "gale" at grade 4 is
// "aura_gale_4".
std::string AuraName(const char* chain, int grade) {
    return std::string("aura_") + chain + "_" + std::to_string(grade);
}

}  // namespace

void RegisterSideSkillTemplates() {
    using engine::Templates;
    // The pool rows start at "Effects/" without this leading path; from there on the names have to
    // agree.
    const std::string effects = std::string(PoolManager::path) + "Effects/";
    for (const ProjectileRow& row : kProjectiles) {
        std::string name = row.name, sprite = row.sprite, colour = row.colour;
        bool left = row.leftwards;
        float size = row.size;
        // The builder runs long after this loop has ended, so it captures its values by copy;
        // references to these locals would dangle.
        Templates::Register(effects + name, [name, sprite, colour, left, size](Object* parent) {
            return BuildProjectile(parent, name, sprite.c_str(), colour.c_str(), left, size);
        });
    }
    // Has the look of the magic missile but lies outside the effects folder, and is the one
    // template here without a row in SideSkillEffectPools.
    Templates::Register(std::string(PoolManager::path) + "SideView/Side_Skill", [](Object* parent) {
        return BuildProjectile(parent, "Side_Skill", "fx_skill_magic_missile", "67f2ff", false, kMissileSize);
    });
    Templates::Register(effects + "skill_meteor_rain", BuildMeteor);
    Templates::Register(effects + "skill_atomic_ray", BuildLaser);
    Templates::Register(effects + kLaserHitEffect, BuildLaserHit);
    Templates::Register(effects + "skill_cast", BuildCast);
    // Three chains of ten grades make 30 templates, each remembering its own grade.
    for (const char* chain : kAuraChains)
        for (int g = 1; g <= kAuraGrades; ++g) {
            std::string name = AuraName(chain, g), c = chain;
            Templates::Register(effects + name, [name, c, g](Object* parent) { return BuildAura(parent, name, c, g); });
        }
    for (int size = 1; size <= 3; ++size) {
        std::string boom = "player_boom_" + std::to_string(size), missile = "player_missile_" + std::to_string(size);
        Templates::Register(effects + boom, [boom, size](Object* parent) { return BuildBoom(parent, boom, size); });
        Templates::Register(effects + missile, [missile](Object* parent) { return BuildBombMissile(parent, missile); });
    }
}

// Gives one row per effect with its number of copies. That makes 44 rows and 116 copies: 24
// projectiles, 12 meteors, 1 laser, 6 laser hits, 1 cast, 60 auras and 12 bomb effects.
std::vector<PoolManager::EffectList> SideSkillEffectPools() {
    const std::string effects = "Effects/";
    std::vector<PoolManager::EffectList> rows;
    for (const ProjectileRow& row : kProjectiles)
        rows.push_back({effects + row.name, kSkillCopies});
    // Meteors get twice the copies of a projectile, as many of them can be in the air at once.
    rows.push_back({effects + "skill_meteor_rain", kMeteorCopies});
    rows.push_back({effects + "skill_atomic_ray", 1});
    // The laser's end object bears this same name, so the bursts on struck monsters are found in
    // this pool.
    rows.push_back({effects + kLaserHitEffect, kSkillCopies});
    rows.push_back({effects + "skill_cast", 1});
    for (const char* chain : kAuraChains)
        for (int g = 1; g <= kAuraGrades; ++g)
            rows.push_back({effects + AuraName(chain, g), kAuraCopies});
    for (int size = 1; size <= 3; ++size) {
        rows.push_back({effects + "player_boom_" + std::to_string(size), 2});
        rows.push_back({effects + "player_missile_" + std::to_string(size), 2});
    }
    return rows;
}
