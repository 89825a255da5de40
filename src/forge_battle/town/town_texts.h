#pragma once
// Interface texts of the town that the shared list of ids does not hold.

#include <cstdint>

enum TownTextKey : int32_t {
    Text_Town_Forge = 101001,
};
