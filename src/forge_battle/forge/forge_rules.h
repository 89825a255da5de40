#pragma once
// The forge's rules, apart from its screen: what a stroke costs and gives, when the smith tires, what the anvil
// offers for sale, how long a boost still runs, and the tap run that asks the anti-macro question.

#include <cstdint>
#include <string>

#include "economy/items/item_enums.h"

struct BlackSmithData;
class ItemData;
class ShopData;

namespace forge_rules {

/// The smith's stroke speed factor for an item of a kind: (speed skill + the row's speed) × 0.01.
float HammerSpeed(ItemKind kind, const BlackSmithData& smith);
/// The row's stamina with the stamina skill's bonus (percent of it, halves to even).
int32_t MaxStamina(const BlackSmithData& smith);
/// How much stamina one drain takes: the row's drain less the endurance skill's share (halves to even).
int32_t StaminaDrop(int32_t perTime, float endurancePercent);

/// What the anvil sells for the item in front of it.
enum class Offer { None, LevelUp, RankUp };
/// A level-up while the item can level, its experience is full and it is below its grade's top level; at the top
/// level a rank-up while the item can rank up and its successor is in the item table.
Offer OfferOf(const ItemData& item);

/// The pause after an automatic stroke whose wind-up took `windUp` seconds.
float CooldownAfterStroke(float windUp, bool autoReinforce, int32_t cooltimeRatePercent);

/// Minutes and seconds of a span, "mm:ss"; whole hours are dropped (1 h 5 min reads 05:00).
std::string MinutesSeconds(double seconds);
/// The experience boost's time left: null when it holds a whole day (the caller shows that many days, counting
/// today), else "hh:mm:ss" with the total hours.
std::string BoostClock(double seconds);
/// Days to show for a span of a whole day or more: the whole days plus one.
int32_t BoostDays(double seconds);

/// One automation boost as the forge reads it each second.
struct BoostState {
    bool locked = false;
    bool on = false;
};
/// `forever` is the permanent automation goods; `highStage` the best stage reached.
BoostState ReadBoost(const ShopData& row, bool forever, int32_t highStage);

/// The tap guard and the unbroken tap run, on real seconds since start-up.
struct TapRun {
    /// The least gap between two accepted taps.
    double inputSpeed = 0.0625;
    /// A gap this long or longer ends the run.
    double macroCheckInterval = 1;
    /// How long an unbroken run lasts before the question is asked.
    double macroCheckTime = 3600;
    double hammeringStartTime = -1;
    double hammeringLastTime = -100;

    enum class Tap { Ignored, Accepted, AskQuestion };
    /// A tap closer than the guard to the last accepted one is ignored and changes nothing; an accepted tap after a
    /// gap of a second or more starts a new run; one that finds the run an hour long asks the question and starts
    /// a new run.
    Tap Accept(double now);
};

}  // namespace forge_rules
