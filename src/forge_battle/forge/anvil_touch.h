#pragma once
// The anvil's touch area: a press is a stroke (or a collection) at once, in the frame it lands, without waiting
// for the release that a button's click needs.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handler.h"

class TabReinforce;

class AnvilTouch : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<TabReinforce> forge;
    void OnPointerDown(glm::vec2 world) override;
};
