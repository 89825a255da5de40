#pragma once
// Fits the portrait layout to the screen: the interface shrinks on screens narrower than 9:16, and the side view is
// scaled from its camera's visible width.

#include "platform/core/component.h"

namespace engine {
class Camera;
}

class Scaler : public engine::Component {
public:
    static constexpr float baseRatio = 0.5625f;  // 9:16, width over height
    static inline float scale = 1;

    /// The factor for a screen of that size: below 9:16 the interface shrinks with the width.
    static float FactorFor(int width, int height);
    void Check();

protected:
    void Awake() override { Check(); }
};

class GameViewScaler : public engine::Component {
public:
    static constexpr float baseWidth = 0.54545456f;  // 6/11
    static inline float scale = 1;

    engine::Camera* gameCamera = nullptr;
    float uiActiveHeight = 1138;
    float maxScale = 0.8f;

    /// The side view's scale for a camera of that half-height and aspect.
    static float ScaleFor(float orthographicSize, float aspect, float maxScale);
    void Check();

protected:
    void Awake() override { Check(); }
};
