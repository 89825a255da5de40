#pragma once
// The templates of the options, the coupon entry, the developer panel, the credits, the cloud-save preview and the
// screen saver.

inline constexpr const char* kBurnInTemplate = "Prefabs/UI/BurnIn";

void RegisterOptionsTemplates();
