#pragma once
// The templates of the side view's moving skills and their bursts (the spirit's missile, laser and meteors, the
// monsters' ranged blows, the forge's bombs), the casting sparkle and the auras, with the effect pools they fill.

#include <string>
#include <vector>

#include "foundation/resources/pool_manager.h"

void RegisterSideSkillTemplates();
std::vector<PoolManager::EffectList> SideSkillEffectPools();

/// The effect pool a struck monster's burst of the laser comes from (the name of the laser's end object).
inline constexpr const char* kLaserHitEffect = "skill_atomic_ray_hit";
