#include "foundation/ui/scaler.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/host/input.h"

namespace {
constexpr float kGroundOffset = 0.097200036f;  // places the ground line 431 units from the top on 9:16
constexpr float kGroundUnits = 166;
}  // namespace

float Scaler::FactorFor(int width, int height) {
    if (height <= 0) return 1;
    float r = float(width) / float(height);
    return r < baseRatio ? r / baseRatio : 1.0f;
}

void Scaler::Check() {
    scale = FactorFor(engine::Screen::Width(), engine::Screen::Height());
    GetObject().localScale = {scale, scale, scale};
}

float GameViewScaler::ScaleFor(float orthographicSize, float aspect, float maxScale) {
    return std::min(orthographicSize * aspect / baseWidth, maxScale);
}

void GameViewScaler::Check() {
    float aspect = engine::Screen::Height() > 0 ? float(engine::Screen::Width()) / float(engine::Screen::Height()) : 1;
    float size = gameCamera ? gameCamera->orthographicSize : 1.0f;
    scale = ScaleFor(size, aspect, maxScale);
    GetObject().localScale = {scale, scale, scale};
    GetObject().localPosition = {0, kGroundUnits / uiActiveHeight + kGroundOffset, 0};
}
