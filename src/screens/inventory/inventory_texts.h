#pragma once
// Interface texts of the inventory, the item panel and the stage picker that the shared list of ids does not hold.

#include <cstdint>

enum InventoryTextKey : int32_t {
    Text_Inven_ToAnvil = 101200,
    Text_Inven_Exp = 101201,
    Text_Inven_Collection = 101202,
    Text_Inven_Choose = 101203,
    Text_Inven_SpiritGear = 101204,
    Text_Inven_ChanceForging = 101205,
    Text_Inven_TrainSkill = 101206,
    Text_Inven_SuccessRate = 101207,
    Text_Inven_Success = 101208,
    Text_Inven_Failure = 101209,
    Text_Inven_Attempt = 101210,
    Text_Inven_NoRuneWorn = 101290,
    Text_Inven_ChosenRuneWorn = 101291,
};
