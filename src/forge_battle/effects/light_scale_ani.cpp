/*
 * Remembers a light's own range and angle on waking, then redraws both at random at short
 * intervals.
 */
#include "forge_battle/effects/light_scale_ani.h"

#include "foundation/data/global.h"
#include "platform/core/time.h"
#include "platform/graphics/light_2d.h"

void LightScaleAni::Awake() {
    if (!light)
        if (auto* l = GetObject().GetComponent<engine::Light2D>()) light = l->GetRef<engine::Light2D>();
    if (auto* l = light.TryGet()) {
        originRange = l->range;
        originAngle = l->spotAngle;
    }
}

void LightScaleAni::Update() {
    timer += engine::Time::deltaTime;
    if (timer < updateTime) return;
    timer = 0;
    auto* l = light.TryGet();
    if (!l) return;
    auto& random = Global::Rand();
    // Taken from the original size, not the current one, so changes never add up: a range of 10
    // stays between 9.8 and 10.2.
    l->range = originRange * random.Range(1 - kSpread, 1 + kSpread);
    l->spotAngle = originAngle * random.Range(1 - kSpread, 1 + kSpread);
}
