// The forge's strokes as the player sees and hears them: the smith's swing, the blow with its sparks, the ring and
// the shake, the tap's little hammer and rising number, and the level-up burst.

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

#include "economy/creatures/t_random_object.h"
#include "economy/items/grade.h"
#include "economy/items/item_data.h"
#include "forge_battle/forge/random_object.h"
#include "forge_battle/forge/tab_reinforce.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/input/input_manager.h"
#include "foundation/resources/pool.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/startup/game_layers.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "economy/achieve/achieve.h"
#include "screens/tutorial/tutorial_manager.h"

namespace {

constexpr const char* kSoundSmith = "Effect_Event_Blacksmith_Hammering";
constexpr const char* kSoundTap = "Effect_Event_User_Hammering";
// Shake amounts are radii in local units: each frame the tab is moved by a random offset of at
// most this length. The level-up shake reaches further, 5 against 3, for the same 0.1 seconds.
constexpr float kBlowShake = 3;
constexpr float kBlowShakeSeconds = 0.1f;
constexpr float kLevelUpShake = 5;
constexpr float kLevelUpShakeSeconds = 0.1f;
// IHammering pauses this long on a successful stroke, and IReinforce ends with the same wait, so
// the two stay in step only while they share the constant.
constexpr float kLevelUpHold = 0.15f;
constexpr float kItemJitterSeconds = 0.2f;
constexpr float kItemJitter = 3;
// Sideways shift of the tap hammer from the tapped point. IUserHammeringAni subtracts the same
// value to put the burst back on that point, so both uses must change together.
constexpr float kTapObjectStep = 12;
// The rising number starts 100 above the tap and ends 145 above it, so it travels 45 units.
constexpr float kGainRise = 100;
constexpr float kGainRiseEnd = 145;
constexpr float kRootRadius = 0.0002f;
/// Parts of the tap hammer's swing: the blow lands after the first, the anvil answers after the second.
constexpr float kTapBlowShare = 0.15f;
// The three shares add up to 1 (0.15 + 0.25 + 0.6), which makes the waits in IUserHammeringAni
// span exactly one swing. Changing one means adjusting another.
constexpr float kTapRingShare = 0.25f;
constexpr float kTapRestShare = 0.6f;
constexpr const char* kAnvilIdle = "weapon_idle";
constexpr const char* kAnvilLevelUp = "weapon_level_up";
constexpr const char* kAnvilTap = "player_weapon_level_up";
/// Render queues above the widget a figure follows: the smith just over the back wall, effects over the item.
constexpr int kSmithQueueOffset = 5;
constexpr int kEffectQueueOffset = 5;
constexpr int kArmQueueOffset = 3;
constexpr int kBehindItemQueueOffset = 1;

/// A random point of the unit disc.
glm::vec2 InsideUnitCircle() {
    // Draws points in the square from -1 to 1 and rejects those outside the circle, which keeps
    // the spread even instead of crowding the centre. Roughly four draws in five are accepted, so
    // the number of values taken from the shared generator varies from call to call.
    engine::Random& r = Global::Rand();
    for (;;) {
        glm::vec2 p{r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1) return p;
    }
}

// Pooled objects come back with their tweens wherever the last use left them, so each tween is
// rewound before it plays.
void PlayFromStart(engine::Object& o) {
    for (auto* tween : o.GetComponents<engine::Tween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void PlayParticles(engine::Object& o) {
    for (auto* p : o.GetComponentsInChildren<engine::ParticleSystem>(false)) {
        p->Stop(false, true);
        p->Play(false);
    }
}

}  // namespace

// Holds the tab in its loading state until the background has been drawn once, because the render
// orders used below come from drawing. As in the file's other routines, self is tested again after
// each wait, since the tab may be gone by then.
engine::Routine TabReinforce::Wait(engine::Ref<TabReinforce> self) {
    while (self && !(self->background && self->background->WasDrawn()))
        co_await engine::NextFrame();
    if (!self) co_return;
    // The smith and the effects are drawn between the forge's widgets: the smith behind the anvil, the sparks and
    // bursts over the item. The widgets' orders move as other screens come and go, so they follow each draw.
    TabReinforce* tab = self.Get();
    // The handlers capture the raw tab pointer, so they must not outlive the tab. Each run of this
    // routine calls Add again, so it is meant to run once per tab.
    tab->background->onDrawn.Add(*tab, [tab](int q) {
        if (auto* smith = tab->BlackSmith_Mid.TryGet()) smith->renderQueue = q + kSmithQueueOffset;
    });
    if (auto* widget = tab->anvilPicture.TryGet())
        widget->onDrawn.Add(*tab, [tab](int q) {
            // With the anvil picture drawn at 3010, the smith's arm goes to 3013 and the sparks to
            // 3015, so sparks cover the arm and the arm covers the picture.
            if (auto* arm = tab->BlackSmith_Top.TryGet()) arm->renderQueue = q + kArmQueueOffset;
            for (auto& s : tab->Sparks)
                if (auto* p = s.TryGet()) p->renderQueue = q + kEffectQueueOffset;
            // Burst systems are split by the flag: those in front follow the picture here, those
            // marked as behind follow the anvil art below. Each system therefore has a single
            // handler setting its queue.
            tab->ForEachBurst([q](engine::ParticleSystem& p, bool behind) {
                if (!behind) p.renderQueue = q + kEffectQueueOffset;
            });
        });
    if (auto* widget = tab->anvilArt.TryGet())
        widget->onDrawn.Add(*tab, [tab](int q) {
            tab->ForEachBurst([q](engine::ParticleSystem& p, bool behind) {
                if (behind) p.renderQueue = q + kBehindItemQueueOffset;
            });
        });
    // The background was already drawn before its handler was added, so the smith's queue is set
    // once by hand and does not wait for the next draw.
    if (auto* smith = tab->BlackSmith_Mid.TryGet())
        smith->renderQueue = tab->background->RenderOrder() + kSmithQueueOffset;
    if (auto* b = tab->btnWakeUp.TryGet()) b->SetActive(false);
    if (auto* b = tab->btnAutoWapeUp.TryGet()) b->SetActive(false);
    tab->stamina = tab->maxStamina;
    tab->CheckAutoSkill();
    // Cleared last, once the handlers, the buttons and the stamina are all in place.
    tab->isLoading = false;
}

// One full smith stroke: swing, blow at the halfway point, then the gain at the end. With a length
// of 1 second the blow falls at 0.5 and a plain stroke ends at about 1.0; a successful one ends
// about 0.15 seconds and a frame later. The caller decides isSuccess beforehand; here it only
// selects the effects and the extra hold.
engine::Routine TabReinforce::IHammering(engine::Ref<TabReinforce> self, bool isSuccess) {
    if (!self) co_return;
    self->isHammering = true;
    // The floor of 0.01 keeps the speed above zero even when either factor is 0.
    const float v = std::max(0.01f, self->hammerSpeed * self->reinforceSpeedRate);
    const float length = self->PlaySmithMove(SmithMove::Strike, v);
    const float windUp = length * 0.5f;
    co_await engine::WaitSeconds(windUp);
    if (!self) co_return;

    self->PlayBlow();
    if (isSuccess) {
        auto* host = self->LongLivedHost();
        host->StartRoutine(IReinforce(self));
        // IReinforce spends one frame on the idle state before its own hold, so the last frame's
        // time is added here to cover it.
        co_await engine::WaitSeconds(kLevelUpHold + engine::Time::deltaTime);
    } else {
        self->LongLivedHost()->StartRoutine(Shaking(self, kBlowShake, kBlowShakeSeconds));
    }
    if (!self) co_return;

    co_await engine::WaitSeconds(std::max(0.0f, length - windUp));
    if (!self) co_return;
    // The smith's gain is booked only after the whole swing, not at the blow. A stroke whose tab
    // disappears earlier returns above and adds nothing.
    self->ReinforceItem(self->smithData, false);
    for (auto* smith : {self->BlackSmith_Mid.TryGet(), self->BlackSmith_Top.TryGet()})
        if (smith) smith->timeScale = 1;
    self->isHammering = false;
    // The cooldown is worked out from the wind-up, half the swing, and not from the full length.
    self->autoHammeringCooltime =
        forge_rules::CooldownAfterStroke(windUp, self->isAutoReinforce, Global::T_Auto_Hammering_Cooltime_Rate);
}

// Visits every particle system under the two bursts, inactive ones included, and tells the action
// whether the system's object bears the kBehindItem name. Renaming such an object in the layout
// moves it in front of the item. A burst that is not set is skipped.
void TabReinforce::ForEachBurst(const std::function<void(engine::ParticleSystem&, bool)>& action) {
    for (auto* burst : {ParticleLevelUp.TryGet(), ParticleRankUp.TryGet()})
        if (burst)
            for (auto* p : burst->GetObject().GetComponentsInChildren<engine::ParticleSystem>(true))
                action(*p, p->GetObject().Name() == kBehindItem);
}

void TabReinforce::PlayBlow() {
    for (auto& s : Sparks)
        if (auto* p = s.TryGet()) {
            // The object is switched on before its system is restarted, as an inactive object
            // would show nothing.
            p->GetObject().SetActive(true);
            p->Stop(true, false);
            p->Play(true);
        }
    if (auto* flash = Effect_Attack.TryGet()) {
        flash->SetActive(true);
        PlayFromStart(*flash);
    }
    if (auto* sound = G_SoundManager::I()) sound->Play(kSoundSmith);
    // The item's jitter runs on the tab itself and so needs it active, unlike the shakes started
    // on LongLivedHost.
    if (IsActiveAndEnabled()) StartRoutine(IShakeItem(GetRef<TabReinforce>()));
}

// Collecting comes first: a tap that hits a thrown object is used up by it and gives no hammer
// blow.
void TabReinforce::OnTouchAnvil(glm::vec3 world) {
    if (OnClickRooting(world)) return;
    OnClickHammering(world);
}

// Handles one tap of the player. Ignored taps leave before any gain or effect, while a tap that
// brings up the popup still goes on and counts as a blow. The hammer and the number are optional:
// with a pool unset, the gain is booked all the same.
void TabReinforce::OnClickHammering(glm::vec3 world) {
    const auto tap = tapRun.Accept(engine::Time::RealtimeSinceStartup());
    if (tap == forge_rules::TapRun::Tap::Ignored) return;
    if (tap == forge_rules::TapRun::Tap::AskQuestion)
        if (auto* ui = UIManager::I()) ui->ShowMacroPopup();

    engine::Object* layer = EffectLayer ? EffectLayer.Get() : object();
    engine::Object* ani = nullptr;
    if (auto* pool = userReinforceAniPool.TryGet()) ani = pool->Get(layer);
    if (ani) ani->SetWorldPosition(world);
    // Taps count towards the hammering goal only while a tutorial plays.
    if (TutorialManager::IsPlaying()) DataManager::achieve.AddValue(1, AchieveCategory::Hammering, 0);

    const int32_t gain = ReinforceItem(DataManager::blacksmith.user, true);

    if (auto* pool = userHammeringPool.TryGet())
        if (engine::Object* number = pool->Get(layer)) {
            number->SetWorldPosition(world);
            // The world position must be set before this read, because the tween runs in the
            // parent's space. A number landing at local y 20 rises from 120 to 165.
            glm::vec3 at = number->localPosition;
            if (auto* rise = number->GetComponent<engine::TweenPosition>()) {
                rise->from = at + glm::vec3(0, kGainRise, 0);
                rise->to = at + glm::vec3(0, kGainRiseEnd, 0);
            }
            if (auto* label = number->GetComponent<engine::Label>()) label->SetText("+" + std::to_string(gain));
            PlayFromStart(*number);
        }

    if (ani) {
        ani->localPosition.x += kTapObjectStep;
        // The pool may hand out a hammer whose earlier routine is still listed. That routine is
        // stopped first, or it would hide the hammer in the middle of the new swing.
        if (auto it = reinforceAniCoroutine.find(ani); it != reinforceAniCoroutine.end()) StopRoutine(it->second);
        reinforceAniCoroutine[ani] = StartRoutine(IUserHammeringAni(GetRef<TabReinforce>(), ani->GetRef()));
        SpawnRandomObject(ani->WorldPosition());
    }
}

void TabReinforce::SpawnRandomObject(glm::vec3 world) {
    // The cap is tested before the chance, so no roll is made once enough objects are out.
    if (RandomObject::totalCount >= Global::T_User_Hammering_Random_Object_Max_Quantity) return;
    if (!Global::IsSuccessPer(float(Global::T_User_Hammering_Random_Object_Appearance_Percentage))) return;
    auto* pools = PoolManager::I();
    Pool* pool = pools ? (*pools)[PoolManager::Kind::RandomObject] : nullptr;
    if (!pool || !RandomObjectLayer) return;
    engine::Object* o = pool->Get(RandomObjectLayer.Get());
    if (!o) return;
    o->SetWorldPosition(world);
    if (auto* thrown = o->GetComponent<RandomObject>()) thrown->Init(this);
}

// Plays one tap hammer in real seconds. For a swing of 0.4 seconds the burst and sound come at
// 0.06, the anvil answers at 0.16 and the hammer is hidden at 0.4.
engine::Routine TabReinforce::IUserHammeringAni(engine::Ref<TabReinforce> self, engine::Ref<engine::Object> ani) {
    if (!ani) co_return;
    ani->SetActive(false);
    co_await engine::NextFrame();
    if (!ani || !self) co_return;
    ani->SetActive(true);
    auto* swing = ani->GetComponent<engine::TweenRotation>();
    if (!swing) co_return;
    PlayFromStart(*ani);
    const float length = swing->duration;
    co_await engine::WaitRealSeconds(length * kTapBlowShare);
    if (!ani || !self) co_return;

    // The burst is taken under the hammer's own parent, so their local positions can be compared
    // directly.
    if (auto* pool = self->userReinforcePool.TryGet())
        if (engine::Object* burst = pool->Get(ani->Parent())) {
            burst->localPosition = ani->localPosition - glm::vec3(kTapObjectStep, 0, 0);
            PlayParticles(*burst);
        }
    if (auto* sound = G_SoundManager::I()) sound->Play(kSoundTap, nullptr, false, false);
    co_await engine::WaitRealSeconds(length * kTapRingShare);
    if (!ani || !self) co_return;

    self->PlayAnvil(kAnvilTap);
    co_await engine::WaitRealSeconds(length * kTapRestShare);
    if (!ani || !self) co_return;
    ani->SetActive(false);
    // Dropping the entry tells the next tap with this hammer that there is nothing left to stop.
    self->reinforceAniCoroutine.erase(ani.Get());
}

void TabReinforce::PlayAnvil(const char* state) {
    if (auto* animator = MainAnimator.TryGet()) animator->Play(state);
}

// Returns true whenever an object is hit, even if no burst can be shown, so the caller still
// treats the tap as used. The world point only places the burst; the hit test does not receive it.
bool TabReinforce::OnClickRooting(glm::vec3 world) {
    auto* root = engine::UIRoot::Current();
    if (!root || !root->camera) return false;
    if (!InputManager::Raycast2D(*root->camera, kRootRadius, {"RandomObject"})) return false;
    if (auto* pool = rootObjectPool.TryGet())
        if (engine::Object* burst = pool->Get(EffectLayer ? EffectLayer.Get() : object())) {
            burst->SetWorldPosition(world);
            PlayParticles(*burst);
        }
    return true;
}

engine::Routine TabReinforce::IWakeup(engine::Ref<TabReinforce> self) {
    if (!self) co_return;
    self->PlaySmithMove(SmithMove::Wake, 1);
    // The move's length is read from the skeleton one frame after the move was started. Without a
    // smith the length stays 0, and isSleep is cleared almost at once.
    co_await engine::NextFrame();
    if (!self) co_return;
    float length = 0;
    if (auto* smith = self->BlackSmith_Mid.TryGet()) length = SmithMoveLength(*smith);
    co_await engine::WaitSeconds(length);
    if (self) self->isSleep = false;
}

void TabReinforce::ReinforceTween() {
    if (!selectItemData) return;
    auto* pool = tweenReinforcePool.TryGet();
    engine::Object* text = pool ? pool->Get(EffectLayer ? EffectLayer.Get() : object()) : nullptr;
    if (!text) return;
    const GradeData* grade = DataManager::grade.Find(selectItemData->grade);
    auto* texts = LocalizationManager::I();
    auto* label = text->GetComponent<engine::Label>();
    if (grade && texts && label) {
        // Shields show the grade's health increase and weapons its attack increase; an
        // increase_atk of 12 reads as the attack name followed by +12.
        if (selectItemData->type == ItemKind::SHIELD)
            label->SetText(engine::FormatText("{0} +{1}", texts->LoadText(Text_UI_Stat_HP), grade->increase_hp));
        if (selectItemData->type == ItemKind::WEAPON)
            label->SetText(engine::FormatText("{0} +{1}", texts->LoadText(Text_UI_Stat_Attack), grade->increase_atk));
    }
    PlayFromStart(*text);
}

engine::Routine TabReinforce::IReinforce(engine::Ref<TabReinforce> self) {
    if (!self) co_return;
    if (auto* p = self->ParticleLevelUp.TryGet()) {
        p->GetObject().SetActive(true);
        p->Stop(true, true);
        p->Play(true);
    }
    // One frame of idle in between lets the level-up state be entered afresh, even when the
    // previous one is still playing.
    self->PlayAnvil(kAnvilIdle);
    co_await engine::NextFrame();
    if (!self) co_return;
    self->PlayAnvil(kAnvilLevelUp);
    self->LongLivedHost()->StartRoutine(Shaking(self, kLevelUpShake, kLevelUpShakeSeconds));
    co_await engine::WaitSeconds(kLevelUpHold);
}

engine::Routine TabReinforce::IShakeItem(engine::Ref<TabReinforce> self) {
    engine::Object* item = self && self->anvilItem ? self->anvilItem.Get() : nullptr;
    if (!item) co_return;
    engine::Ref<engine::Object> icon = item->GetRef();
    const glm::vec3 origin{icon->localPosition.x, icon->localPosition.y, 0};
    for (float t = 0; t < kItemJitterSeconds; t += engine::Time::deltaTime) {
        // The sine makes the jitter swell and fade: the radius is 0 at the start, about 2.1 at
        // 0.05 seconds, the full 3 at 0.1 and back towards 0 at 0.2.
        glm::vec2 d = InsideUnitCircle() * std::sin(t * glm::pi<float>() / kItemJitterSeconds) * kItemJitter;
        icon->localPosition = origin + glm::vec3(d, 0);
        co_await engine::NextFrame();
        // From here on only the item matters; the tab is not used again after the start.
        if (!icon) co_return;
    }
    icon->localPosition = origin;
}

// Offsets are taken from originPos and not from the current position, so overlapping shakes do not
// add up or make the tab drift. While the tab is inactive the time runs on without moving it.
engine::Routine TabReinforce::Shaking(engine::Ref<TabReinforce> self, float amount, float duration) {
    for (float t = 0; self && t <= duration; t += engine::Time::deltaTime) {
        if (self->IsActiveAndEnabled())
            self->GetObject().localPosition = self->originPos + glm::vec3(InsideUnitCircle() * amount, 0);
        co_await engine::NextFrame();
    }
    if (self) self->GetObject().localPosition = self->originPos;
}
