#pragma once
// A simple light: an additive glow that fades from its centre to `range`, over the full circle or, for a spot, a
// sector of `spotAngle` degrees around the object's local up. Optional flicker varies its strength.

#include "platform/graphics/drawable.h"

namespace engine {

class Light2D : public Drawable {
public:
    Color color = Color::White();
    float range = 100;      ///< radius in local units
    float spotAngle = 360;  ///< degrees; 360 is a point light
    float intensity = 1;    ///< 0 is dark; 1 and above is the full colour at the centre
    float flicker = 0;      ///< 0..1: the strength varies by up to this share, changing every `flickerInterval`
    float flickerInterval = 0.05f;
    int sortingOrder = 0;
    int renderQueue = 3000;

    void Draw(DrawList& list, const Camera& camera) override;

protected:
    void Update() override;

private:
    float flickerFactor_ = 1;
    float flickerTimer_ = 0;
    uint32_t random_ = 0x2545F491u;
};

}  // namespace engine
