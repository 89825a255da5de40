/*
 * Builds the battle's pooled objects in code and registers each builder under a path that begins
 * with the pool manager's prefix. A builder creates an object under the given parent, adds its
 * drawing parts and tweens, and links them to the component that runs the piece. Tweens are added
 * switched off, so a fresh copy stays still until something starts them. The table of one-shots
 * feeds both the registration and the pool list, so a row added there gets its template and its
 * pool together. The layers that show the pieces are made separately, on an interface root that
 * already exists.
 */
#include "forge_battle/effects/effect_templates.h"

#include <string>

#include "forge_battle/effects/battle_banners_layout.h"
#include "forge_battle/effects/damage.h"
#include "forge_battle/effects/effect.h"
#include "forge_battle/effects/effect_controller.h"
#include "forge_battle/effects/frame_animation.h"
#include "forge_battle/side_view/side_chest_layout.h"
#include "forge_battle/side_view/side_object.h"
#include "forge_battle/side_view/side_skill_layout.h"
#include "forge_battle/town/town_layout.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/ui/scaler.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/templates.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

namespace {

using effect_look::kSideWorldScale;
using engine::Object;

// Scale of the one-shots that have a pool kind of their own; the ones from the table use the side
// view's scale instead.
constexpr float kFieldWorldScale = 0.25f;
// Sets both the playing speed and the lifetime of a one-shot, so changing it keeps the two in
// step.
constexpr int kFramesPerSecond = 20;

// Damage numbers: a quick pop, a rise that slows, a fade at the top.
constexpr float kRiseSeconds = 0.8f;
// The pop is over long before the fade begins at 0.55 s, which leaves about 0.37 s at full size
// and full strength.
constexpr float kPopSeconds = 0.18f;
constexpr float kPopScale = 1.7f;
// The fade runs from 0.55 s to 0.55 + 0.25 = 0.8 s, the same moment the rise of a damage number
// ends; retime the three together.
constexpr float kFadeDelay = 0.55f;
constexpr float kFadeSeconds = 0.25f;
constexpr glm::vec2 kNumberBox{360, 70};
constexpr int kNumberDepth = 4;
constexpr int kMarkDepth = 6;
/// Coins fly at a little over half the size of the currency icons.
constexpr float kCoinScale = 0.6f;

// Interface layers of the battle, by panel depth.
constexpr int kSideViewFieldDepth = town_layout::kBattleHudDepth + 5;
constexpr int kCoinDepth = town_layout::kTabBarDepth + 10;
// One below the side view's layer, so the two panels never share a depth.
constexpr int kFieldDepth = town_layout::kBattleHudDepth + 4;

// The outline grows with the text, 4.08 for size 34 and 5.76 for size 48, while the shadow stays
// at 3 for every size.
engine::TextStyle NumberStyle(float size, engine::Color top, engine::Color bottom, engine::Color outline) {
    engine::TextStyle s;
    s.size = size;
    s.bold = true;
    s.outline = size * 0.12f;
    s.outlineColor = outline;
    s.gradient = true;
    s.gradientTop = top;
    s.gradientBottom = bottom;
    s.shadow = 3;
    return s;
}

template <class T>
T* Game(Object* o) {
    return o->AddComponent<T>();
}

// Scales width and height only; the z scale stays 1 because the pieces are flat.
Object* Root(std::string_view name, Object* parent, float scale) {
    Object* o = Object::Create(name, parent);
    o->localScale = glm::vec3(scale, scale, 1);
    return o;
}

/// The pop in and the fade out that a battle word or number plays on game time; the effect starts them.
engine::TweenScale* AddPopAndFade(Object* o) {
    auto* pop = o->AddComponent<engine::TweenScale>();
    pop->from = glm::vec3(kPopScale, kPopScale, 1);
    pop->to = glm::vec3(1);
    pop->duration = kPopSeconds;
    // This easing runs a little past its end value, so the piece shrinks from 1.7 to slightly
    // under 1 and then settles at 1.
    pop->ease = engine::Ease::EaseOutBack;
    pop->ignoreTimeScale = false;
    pop->SetEnabled(false);
    auto* fade = o->AddComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    // The alpha tween waits out this delay first, so the piece is fully visible during the pop and
    // the hold.
    fade->delay = kFadeDelay;
    fade->duration = kFadeSeconds;
    fade->ignoreTimeScale = false;
    fade->SetEnabled(false);
    // Only the pop is handed back, since the damage number keeps a reference to it; the fade stays
    // reachable as a component of the object.
    return pop;
}

// The rise gets its length and easing here but no end points, since these depend on where a number
// appears. The style is likewise only a starting value, the one for a normal hit in the side view.
Object* BuildDamage(Object* parent) {
    Object* o = Object::Create("Damage", parent);
    auto* label = o->AddComponent<engine::Label>();
    label->size = kNumberBox;
    label->depth = kNumberDepth;
    label->overflow = engine::Overflow::ResizeFreely;
    label->style = DamageFonts::Get().sideNormal;
    auto* rise = o->AddComponent<engine::TweenPosition>();
    rise->duration = kRiseSeconds;
    rise->ease = engine::Ease::EaseOutCubic;
    rise->ignoreTimeScale = false;
    rise->SetEnabled(false);
    engine::TweenScale* pop = AddPopAndFade(o);
    auto* damage = o->AddComponent<Damage>();
    damage->label = label->GetRef<engine::Label>();
    damage->tweenPosition = rise->GetRef<engine::TweenPosition>();
    damage->tweenScale = pop->GetRef<engine::TweenScale>();
    return o;
}

/// A picture word over the battle ("CRITICAL!", "MISS"): it pops, holds and fades, then goes back to its pool.
Object* BuildImageFont(Object* parent) {
    Object* o = Object::Create("ImageFont", parent);
    auto* sprite = o->AddComponent<engine::UISprite>();
    sprite->depth = kMarkDepth;
    sprite->SetSprite("critical_font");
    // Must follow SetSprite, because the size is taken from the picture.
    sprite->MakePixelPerfect();
    AddPopAndFade(o);
    auto* effect = o->AddComponent<Effect>();
    effect->playTween = true;
    // Comes to 0.8 s, the moment the fade reaches zero, so the word is not taken away while it can
    // still be seen.
    effect->lifetime = kFadeDelay + kFadeSeconds;
    effect->poolKind = PoolManager::Kind::ImageFont;
    return o;
}

/// A one-shot picture sequence "<prefix>_0" .. "<prefix>_<frames-1>" that goes back to its pool when done.
Object* BuildOneShot(Object* parent, std::string_view name, const std::string& prefix, int frames, float scale,
                     PoolManager::Kind kind, std::string poolName) {
    Object* o = Root(name, parent, scale);
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = effect_look::kEffectSortingOrder;
    auto* animation = o->AddComponent<FrameAnimation>();
    animation->spriteRenderer = renderer->GetRef<engine::SpriteRenderer>();
    animation->frameInSecond = kFramesPerSecond;
    FrameAnimation::Animation sequence;
    for (int f = 0; f < frames; ++f)
        sequence.frames.push_back(prefix + "_" + std::to_string(f));
    // The sequence keeps the default direction, DOWN, which is also the default start direction of
    // the animation. The two must match, or the lookup finds no frames and nothing is shown.
    animation->animationItems.push_back({"play", {sequence}});
    // No start name is set, so the first and only item plays, once and forwards. It starts again
    // from the first picture each time the object is enabled, which is what lets a pooled copy be
    // reused.
    animation->autoStart = true;
    auto* effect = o->AddComponent<Effect>();
    effect->animation2d = animation->GetRef<FrameAnimation>();
    // Five pictures at 20 a second give 0.25 s, four give 0.2 s and seven give 0.35 s.
    effect->lifetime = float(frames) / float(kFramesPerSecond);
    effect->poolKind = kind;
    effect->poolName = std::move(poolName);
    return o;
}

/// A coin of a currency flying to the bar.
Object* BuildSideGold(Object* parent) {
    Object* o = Object::Create("Side_Gold", parent);
    o->localScale = glm::vec3(kCoinScale, kCoinScale, 1);
    auto* sprite = o->AddComponent<engine::UISprite>();
    sprite->depth = kMarkDepth;
    sprite->SetSprite("icon_gold");
    sprite->MakePixelPerfect();
    o->AddComponent<SideObject>()->sprite = sprite->GetRef<engine::UISprite>();
    return o;
}

// One row of the table: `name` serves as object name, template name and pool name, `frames` is the
// prefix of the picture names, and `count` is how many pictures there are, numbered from 0. The
// prefix is separate so that two effects can share pictures under different names.
struct OneShotRow {
    const char* name;
    const char* frames;
    int count;
};
/// The one-shot effects the tables name, with their picture sequences.
constexpr OneShotRow kOneShots[] = {
    {"hit_sword", "hit_sword", 5}, {"hit_halberd", "hit_halberd", 5}, {"hit_hammer", "hit_hammer", 5},
    {"hit_round", "hit_round", 4}, {"hit_tri", "hit_tri", 4},         {"hit_tower", "hit_tower", 4},
    {"hit_spark", "hit_spark", 5}, {"enemy_dead", "enemy_dead", 7},
};

}  // namespace

// The set is built on the first call and shared afterwards, so the returned reference stays valid
// for the rest of the run.
const DamageFonts& DamageFonts::Get() {
    static const DamageFonts fonts = [] {
        namespace theme = engine::theme;
        DamageFonts f;
        f.sideNormal = NumberStyle(34, engine::Color::White(), engine::Color::Rgba8(0xE8, 0xEC, 0xF4), theme::kOutline);
        f.sideCritical = NumberStyle(48, engine::Color::Rgba8(0xFF, 0xF6, 0x90), engine::Color::Rgba8(0xFF, 0x90, 0x20),
                                     engine::Color::Rgba8(0x5C, 0x1C, 0x0C));
        f.chDamageNormal = NumberStyle(34, engine::Color::Rgba8(0xFF, 0xB0, 0xA0),
                                       engine::Color::Rgba8(0xFF, 0x3C, 0x3C), engine::Color::Rgba8(0x3C, 0x0C, 0x0C));
        // These two are copies, so they have to come after the side view styles are filled in.
        f.damageNormal = f.sideNormal;
        f.damageCritical = f.sideCritical;
        return f;
    }();
    return fonts;
}

void RegisterBattleEffectTemplates() {
    using engine::Templates;
    const std::string prefabs = PoolManager::path;
    Templates::Register(prefabs + "Game/Damage", BuildDamage);
    Templates::Register(prefabs + "Game/ImageFont", BuildImageFont);
    Templates::Register(prefabs + "Game/Critical", [](Object* parent) {
        return BuildOneShot(parent, "Critical", "fx_hit_critical", 5, kFieldWorldScale, PoolManager::Kind::Critical,
                            "");
    });
    // Shows the same pictures as the table's hit_spark, but at field scale and with a pool kind of
    // its own.
    Templates::Register(prefabs + "Effects/Hit/Hit_Effect", [](Object* parent) {
        return BuildOneShot(parent, "Hit_Effect", "hit_spark", 5, kFieldWorldScale, PoolManager::Kind::HIT, "");
    });
    // Shares its pictures with Critical; only the object's name and the pool it returns to differ.
    Templates::Register(prefabs + "Effects/Hit/fx_Hit_Explosion", [](Object* parent) {
        return BuildOneShot(parent, "fx_Hit_Explosion", "fx_hit_critical", 5, kFieldWorldScale,
                            PoolManager::Kind::HIT_2, "");
    });
    Templates::Register(prefabs + "SideView/Side_Gold", BuildSideGold);
    Templates::Register(prefabs + "SideView/Side_Chest", BuildSideChest);
    RegisterSideSkillTemplates();
    RegisterBattleBannerTemplates();
    for (const OneShotRow& row : kOneShots) {
        // Copied out of the row and captured by value, because the lambda is called after this
        // loop has ended.
        std::string name = row.name, frames = row.frames;
        int count = row.count;
        Templates::Register(prefabs + "Effects/" + name, [name, frames, count](Object* parent) {
            // Kind NONE has no pool, so the effect also carries its name, by which its pool can be
            // found.
            return BuildOneShot(parent, name, frames, count, kSideWorldScale, PoolManager::Kind::NONE, name);
        });
    }
}

// Eight table rows with four copies each make 32 one-shots, followed by the rows of the side
// skills. Names here leave out the prefix that the registration puts in front.
std::vector<PoolManager::EffectList> BattleEffectPools() {
    constexpr int kOneShotCopies = 4;
    std::vector<PoolManager::EffectList> rows;
    for (const OneShotRow& row : kOneShots)
        rows.push_back({std::string("Effects/") + row.name, kOneShotCopies});
    for (auto& row : SideSkillEffectPools())
        rows.push_back(std::move(row));
    return rows;
}

// The root must already carry a UIManager, since it is used without a check. The layers are stored
// in it before the banners are built, so the banner code receives a manager whose layers are set.
void BuildBattleLayers(Object* uiRoot, TownManager& town) {
    auto* ui = uiRoot->GetComponent<UIManager>();
    auto layer = [uiRoot](std::string_view name, int depth) {
        Object* o = Object::Create(name, uiRoot);
        Scaler::Attach(o, Scaler::Pin::Centre);  // numbers and coins find their places through the world
        o->AddComponent<engine::Panel>()->depth = depth;
        return o->GetRef();
    };
    ui->sideViewField = layer("SideViewField", kSideViewFieldDepth);
    ui->Field = layer("FieldLayer", kFieldDepth);
    ui->otherField = layer("OtherField", kCoinDepth);
    town.townObjects.push_back(ui->sideViewField);
    BuildBattleBanners(uiRoot, *ui, town);
}
