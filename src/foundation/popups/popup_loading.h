#pragma once
// Marks the panel shown while a rewarded video loads.

#include "platform/core/component.h"

class PopupLoading : public engine::Component {};
