#pragma once
// A light that breathes: every few hundredths of a second its range and spot angle take a new size close to their
// own.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Light2D;
}

class LightScaleAni : public engine::Component {
public:
    static constexpr float kSpread = 0.02f;

    engine::Ref<engine::Light2D> light;
    float originRange = 0, originAngle = 0;
    float timer = 0;
    float updateTime = 0.03f;

protected:
    void Awake() override;
    void Update() override;
};
