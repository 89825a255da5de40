/*
 * Works out the forge's numbers and decisions from table rows, skill bonuses and times passed in.
 * Apart from TapRun, which remembers its last accepted tap and the start of its run, nothing here
 * keeps state, so callers may ask as often as they like.
 */
#include "forge_battle/forge/forge_rules.h"

#include <cmath>

#include "economy/items/black_smith.h"
#include "economy/items/item_data.h"
#include "economy/shop/shop_data.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/numbers.h"

namespace forge_rules {
namespace {

constexpr float kPercent = 0.01f;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

float MainSkill(SkillEffectType type) {
    return DataManager::skill.GetSkillEffectValue(type, SkillTarget::None, SkillEffectStat::NONE);
}

// Rounds down and turns negative spans into 0, so the clocks below never show a minus sign.
int64_t WholeSeconds(double seconds) {
    return seconds <= 0 ? 0 : int64_t(std::floor(seconds));
}

}  // namespace

// A kind other than these three gets no skill bonus. A row speed of 100 with a bonus of 20 gives
// 1.2.
float HammerSpeed(ItemKind kind, const BlackSmithData& smith) {
    float bonus = 0;
    if (kind == ItemKind::WEAPON) bonus = MainSkill(SkillEffectType::REINFORCE_WEAPON_SPEED);
    if (kind == ItemKind::SHIELD) bonus = MainSkill(SkillEffectType::REINFORCE_SHIELD_SPEED);
    if (kind == ItemKind::DELIVERY) bonus = MainSkill(SkillEffectType::REINFORCE_DELIVERY_SPEED);
    return (bonus + smith.hammering_speed) * kPercent;
}

// A stamina of 50 with a 5 percent bonus adds 2.5, rounded to 2, giving 52. The addition saturates
// instead of overflowing.
int32_t MaxStamina(const BlackSmithData& smith) {
    float bonus = MainSkill(SkillEffectType::REINFORCE_STAMINA_MAX) * kPercent * float(smith.stamina);
    return engine::SaturatingAdd(smith.stamina, engine::RoundToInt<int32_t>(bonus));
}

// A drain of 10 with 25 percent endurance saves 2.5, rounded to 2, so 8 is taken.
int32_t StaminaDrop(int32_t perTime, float endurancePercent) {
    return perTime - engine::RoundToInt<int32_t>(endurancePercent * kPercent * float(perTime));
}

Offer OfferOf(const ItemData& item) {
    const int32_t top = item.MaxLevel();
    if (item.reinforce < top) {
        bool full = item.isLevelUpAble && item.exp >= item.needExp;
        return full ? Offer::LevelUp : Offer::None;
    }
    // A successor id of 0 means there is none, so the item table isn't searched for it.
    bool successor = item.rankup_item_id != 0 && DataManager::item.FindItem(item.rankup_item_id) != nullptr;
    return item.isRankupAble && successor ? Offer::RankUp : Offer::None;
}

// A wind-up of 0.5 s at a rate of 20 gives 0.6 s; with autoReinforce set there is no pause.
float CooldownAfterStroke(float windUp, bool autoReinforce, int32_t cooltimeRatePercent) {
    if (autoReinforce) return 0;
    return windUp * (1 + float(cooltimeRatePercent) * kPercent);
}

std::string MinutesSeconds(double seconds) {
    int64_t s = WholeSeconds(seconds);
    return engine::FormatText("{0:00}:{1:00}", (s % kSecondsPerHour) / kSecondsPerMinute, s % kSecondsPerMinute);
}

// Hours don't wrap at a day: 90000 seconds reads 25:00:00.
std::string BoostClock(double seconds) {
    int64_t s = WholeSeconds(seconds);
    return engine::FormatText("{0:00}:{1:00}:{2:00}", s / kSecondsPerHour, (s % kSecondsPerHour) / kSecondsPerMinute,
                              s % kSecondsPerMinute);
}

// 90000 seconds hold one whole day, so 2 is shown.
int32_t BoostDays(double seconds) {
    return int32_t(WholeSeconds(seconds) / kSecondsPerDay) + 1;
}

// The permanent goods override both the stage lock and the timer. Otherwise a boost is on only
// when its stage is reached and CheckTime returns false.
BoostState ReadBoost(const ShopData& row, bool forever, int32_t highStage) {
    BoostState state;
    state.locked = !forever && highStage < row.open_stage_num;
    state.on = forever || (!state.locked && !row.CheckTime());
    return state;
}

TapRun::Tap TapRun::Accept(double now) {
    const double gap = now - hammeringLastTime;
    // An ignored tap doesn't move hammeringLastTime, so fast tapping is thinned out rather than
    // blocked: of taps at 0, 0.04 and 0.08 s, the first and third are accepted.
    if (gap < inputSpeed) return Tap::Ignored;
    Tap result = Tap::Accepted;
    if (gap >= macroCheckInterval) {
        // The starting value of -100 makes the first tap's gap long enough to land here, which
        // gives the run a real start time.
        hammeringStartTime = now;
    } else if (now - hammeringStartTime >= macroCheckTime) {
        result = Tap::AskQuestion;
        hammeringStartTime = now;
    }
    hammeringLastTime = now;
    return result;
}

}  // namespace forge_rules
