#pragma once
// Interface texts of the forge that the shared list of ids does not hold.

#include <cstdint>

enum ForgeTextKey : int32_t {
    Text_Forge_MacroTitle = 101100,
    Text_Forge_Erase = 101101,
    Text_Forge_ExpBoost = 101102,
    Text_Forge_TopLevel = 101103,
};
