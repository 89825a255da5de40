#pragma once
// The battle's pooled templates (damage numbers, marks, hits, coins and the effects the tables name), the effect
// pools made at start-up, and the interface layers the battle's pieces are shown on.

#include <vector>

#include "foundation/resources/pool_manager.h"

namespace engine {
class Object;
}
class TownManager;

/// Registers every battle effect template under its resource path.
void RegisterBattleEffectTemplates();
/// The effect pools: every effect template the tables or the battle name, with how many copies start in each.
std::vector<PoolManager::EffectList> BattleEffectPools();
/// Makes the battle's interface layers under the interface root and hands them to the screen manager; the layer
/// over the side view hides with the town, the flying coins' layer stays.
void BuildBattleLayers(engine::Object* uiRoot, TownManager& town);

namespace effect_look {
/// Effects in the side view are drawn at their pictures' interface size (the side view's world spans the screen
/// height in two units).
inline constexpr float kSideWorldScale = 1.0f / 569.0f;
/// Effects of the side view draw over its figures.
inline constexpr int kEffectSortingOrder = 100;
}  // namespace effect_look
