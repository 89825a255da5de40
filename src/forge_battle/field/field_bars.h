#pragma once
// The bars of the field: a hit-point bar over each fighter (green for the spirit, red for a monster) and the boss
// bar under the currencies, which shows what is left of all the floor's bosses.

class BaseCreature;

namespace field_bars {

enum class Side { Friend, Foe };

/// Gives the fighter a bar from the bar pool (or sets the one it has) showing its hit points.
void Take(BaseCreature& creature, Side side);
/// Shows a share of hit points on the fighter's bar, when it has one.
void Show(BaseCreature& creature, float value);
/// The bar goes back to its pool and the fighter forgets it.
void Release(BaseCreature& creature);

/// Shows or hides the boss bar; showing it plays its entrance.
void SetBossShown(bool shown);
void ShowBoss(float ratio);
/// The boss bar leaves (its entrance played backwards).
void HideBoss();

}  // namespace field_bars
