#pragma once
// The templates of the reward popups, the currency overview and the currency rows they list.

void RegisterRewardPopupTemplates();
