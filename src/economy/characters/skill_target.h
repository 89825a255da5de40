#pragma once
// Whom a skill acts on.

#include <cstdint>

enum class SkillTarget : int32_t { None = 0, Enemy = 1, Character = 2, All = 3, Reinforce = 4, Spirit = 5 };
