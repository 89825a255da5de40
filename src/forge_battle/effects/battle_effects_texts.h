#pragma once
// Interface texts of the battle's banners that the shared list of ids does not hold.

#include "foundation/text/ui_text_key.h"

inline constexpr UITextKey Text_BattleFx_Mission = static_cast<UITextKey>(101400);
inline constexpr UITextKey Text_BattleFx_Clear = static_cast<UITextKey>(101401);
inline constexpr UITextKey Text_BattleFx_GameOver = static_cast<UITextKey>(101402);
