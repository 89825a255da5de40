#pragma once
// The forge, the town's main tab: the smith hammers the selected weapon, shield or delivery item by himself while
// his stamina lasts, every tap on the anvil is a stroke of its own, and the anvil sells the level-up or rank-up that
// the item is ready for. The tab is never switched off by a tab change, so the smith works on behind the others.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "economy/inventory/money_type.h"
#include "economy/items/black_smith.h"
#include "forge_battle/forge/forge_rules.h"
#include "forge_battle/forge/smith_figure.h"
#include "foundation/ui/tab.h"
#include "platform/core/big_int.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class Animator;
class Object;
class Label;
class ParticleSystem;
class ProgressBar;
class SkeletonAnimation;
class Tween;
class UISprite;
class Widget;
}  // namespace engine
class InfoItem;
class ItemData;
class LimitedPool;
using ItemPtr = std::shared_ptr<ItemData>;

class TabReinforce : public Tab {
public:
    static constexpr const char* SELECT_ID = "SelectReinforceID";
    /// The name of a level-up or rank-up effect's part that is drawn behind the anvil item rather than over it.
    static constexpr const char* kBehindItem = "end_effect";

    /// The smith, behind the anvil, and his hammer arm, over the item on it: one rig in two layers that play
    /// "strike" for an automatic stroke, "sleep" and "wake" together.
    engine::Ref<engine::SkeletonAnimation> BlackSmith_Mid, BlackSmith_Top;
    /// The item lying on the anvil and its picture; its animator makes it swell at a tap ("player_weapon_level_up")
    /// and at a level-up ("weapon_level_up"), and rests in "weapon_idle".
    engine::Ref<engine::Object> anvilItem;
    engine::Ref<engine::Animator> MainAnimator;
    engine::Ref<engine::UISprite> anvilPicture;
    /// The bottom panel: the anvil item's name, stat and experience.
    engine::Ref<InfoItem> infoItem;
    engine::Ref<engine::Object> btnReinforce, btnRankUp, btnWakeUp, btnAutoWapeUp;
    engine::Ref<engine::Label> labelReinforceCost, labelRankUpCost;
    engine::Ref<engine::UISprite> spriteRankUpCost;
    engine::Ref<engine::Object> reinforceBtnEffect;
    /// In the buttons' place while neither is on offer: the next level-up and its price, dimmed, or the word that
    /// the item has no level left to buy.
    engine::Ref<engine::Object> nextOffer, nextOfferPrice;
    engine::Ref<engine::Label> labelNextOffer, labelNextOfferCost;
    engine::Ref<engine::UISprite> spriteNextOfferCost;
    engine::Ref<engine::ProgressBar> sliderStamina;
    engine::Ref<engine::Label> labelStamina;

    // The boosts beside the smith: per boost its icon, the ring that turns while it runs, its ON/OFF pill with the
    // word on it, its countdown, and the padlock over a boost that opens at a later stage.
    engine::Ref<engine::UISprite> iconAutoSkill, iconAutoReinforce, iconAutoWakeup;
    engine::Ref<engine::Object> aniAutoSkill, aniAutoReinforce, aniAutoWakeup;
    engine::Ref<engine::UISprite> spriteAutoSkill, spriteAutoReinforce, spriteAutoWakeup;
    engine::Ref<engine::Label> onOffAutoSkill, onOffAutoReinforce, onOffAutoWakeup;
    engine::Ref<engine::Label> labelAutoSkill, labelAutoReinforce, labelAutoWakeup;
    engine::Ref<engine::Object> lockAutoSkill, lockAutoReinforce, lockAutoWakeup;
    /// One boost's widgets together.
    struct BoostWidgets {
        engine::Ref<engine::UISprite>& icon;
        engine::Ref<engine::Object>& ani;
        engine::Ref<engine::UISprite>& sprite;
        engine::Ref<engine::Label>& onOff;
        engine::Ref<engine::Label>& label;
        engine::Ref<engine::Object>& lock;
    };
    /// By the boost's place in the shop's automation list: 0 automatic skills, 1 automatic reinforcement, 2
    /// automatic wake-up.
    BoostWidgets Boost(int place);
    engine::Ref<engine::Object> iconExpBoost;
    engine::Ref<engine::Label> labelBoostExp;

    // Effects.
    std::vector<engine::Ref<engine::ParticleSystem>> Sparks;
    engine::Ref<engine::ParticleSystem> ParticleLevelUp, ParticleRankUp;
    /// The glow that flashes over the anvil at each blow.
    engine::Ref<engine::Object> Effect_Attack;
    /// Where the tap effects, numbers and level-up texts are put.
    engine::Ref<engine::Object> EffectLayer;
    engine::Ref<engine::Object> RandomObjectLayer;
    /// Where thrown-out objects fly on their way to the currency bar, above the other tabs.
    engine::Ref<engine::Object> FlyLayer;
    engine::Ref<engine::Tween> Tween_GainExp;
    engine::Ref<engine::Widget> background;
    /// The anvil under the item: the effects' parts that light the item from behind are drawn just over it.
    engine::Ref<engine::Widget> anvilArt;

    ItemPtr selectItemData;
    BlackSmithData smithData;

    int32_t stamina = 1000, maxStamina = 1000;
    float staminaTimer = 0, sleepTimer = 0, sleepMaxTime = 10;
    bool isSleep = false, isHammering = false;
    float hammerSpeed = 1, autoHammeringCooltime = 0;
    bool isAutoSkill = false, isAutoReinforce = false, isAutoWakeup = false;
    float reinforceExpRate = 1, reinforceSpeedRate = 1;
    float refreshTimer = 0, refreshMaxTime = 1;
    MoneyType costType = MoneyType::None;
    engine::BigInt cost;
    forge_rules::Offer offer = forge_rules::Offer::None;
    glm::vec3 originPos{0};
    glm::vec3 anvilItemRest{0};
    bool isLoading = true;

    engine::Ref<LimitedPool> tweenReinforcePool, userReinforcePool, userReinforceAniPool, rootObjectPool,
        userHammeringPool;
    std::map<const engine::Object*, engine::RoutineId> reinforceAniCoroutine;
    forge_rules::TapRun tapRun;

    void Open() override;
    void Refresh() override;
    void InfoUpdate();
    /// Puts another owned item on the anvil and remembers it.
    void ChangeSelectItem(ItemPtr item);
    /// The same for an owned item's record; one that is not owned is ignored.
    void ChangeSelectItem(const ItemData* item);
    bool isSelect(int id) const;

    /// A press on the anvil at a world point: collects a thrown-out object under it, or else strikes.
    void OnTouchAnvil(glm::vec3 world);
    void OnClickHammering(glm::vec3 world);
    bool OnClickRooting(glm::vec3 world);
    /// Buys the level-up on offer. Nothing is charged unless the level is granted.
    void OnClickReinforce();
    /// Buys the rank-up on offer. Nothing is charged unless the successor is made.
    void OnClickRankUp();
    /// The automatic level-up artifact's period: the level-up is bought when it is on offer and affordable, and
    /// otherwise nothing happens (no warning every period).
    void AutoLevelUp();
    void OnClickOpenInven();
    void OnClickWakeUp();
    void OnClickAutoWakepUp();
    /// Opens the automation popup on the boost whose button was pressed.
    void OnClickBoost(engine::Object* button);

    /// Starts one automatic stroke unless one runs or the smith sleeps.
    bool Hammering();
    /// One stroke on the anvil item, the orders and the crafting materials; returns the anvil item's gain.
    int32_t ReinforceItem(const BlackSmithData& data, bool userHammering);
    /// Plain experience from a thrown-out orb, for the anvil item, the orders and the materials.
    void GainExp(int64_t amount);
    void WakeUp();
    void Sleep();
    void UpdateStaminaInfo();

    /// The boosts' state, once a second.
    void CheckAutoSkill();
    void CheckBoost();

    // Routines.
    static engine::Routine Wait(engine::Ref<TabReinforce> self);
    static engine::Routine IHammering(engine::Ref<TabReinforce> self, bool isSuccess);
    static engine::Routine IUserHammeringAni(engine::Ref<TabReinforce> self, engine::Ref<engine::Object> ani);
    static engine::Routine IWakeup(engine::Ref<TabReinforce> self);
    static engine::Routine IReinforce(engine::Ref<TabReinforce> self);
    static engine::Routine IShakeItem(engine::Ref<TabReinforce> self);
    static engine::Routine Shaking(engine::Ref<TabReinforce> self, float amount, float duration);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    /// Both layers of the smith make the move at `speed`; returns its length in seconds.
    float PlaySmithMove(SmithMove move, float speed);
    void ReinforceTween();
    void PlayBlow();
    /// Every particle system of the level-up and rank-up effects, and whether it is drawn behind the item.
    void ForEachBurst(const std::function<void(engine::ParticleSystem&, bool)>& action);
    void PlayAnvil(const char* state);
    void ShowOffer();
    void ShowNextOffer();
    void RedrawItem();
    void SpawnRandomObject(glm::vec3 world);
    engine::Component* LongLivedHost();
};
