#pragma once
// Interface texts of the delivery and crafting pages that the shared list of ids does not hold.

#include <cstdint>

enum DeliveryTextKey : int32_t {
    /// The caption of an outfit's craft button.
    Text_Delivery_Craft = 101700,
};
