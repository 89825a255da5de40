#pragma once
// Interface texts of the side view that the shared list of ids does not hold.

#include <cstdint>

#include "foundation/text/ui_text_key.h"

enum SideViewTextKey : int32_t {
    Text_SideView_FallBack = 101300,
    Text_SideView_BossWarning = 101301,
};

inline constexpr UITextKey kSideViewStageCaption = Text_UI_Stage;
inline constexpr UITextKey kSideViewFallBack = static_cast<UITextKey>(Text_SideView_FallBack);
inline constexpr UITextKey kSideViewBossWarning = static_cast<UITextKey>(Text_SideView_BossWarning);
