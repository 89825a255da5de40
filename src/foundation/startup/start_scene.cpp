#include "foundation/startup/start_scene.h"

#include <cmath>

#include "foundation/text/localization_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"

namespace {

constexpr engine::Color kTitleBackground = engine::Color::Rgba8(42, 26, 20);
/// The interface is 1138 units tall and the camera shows 2 world units.
constexpr float kUnitsToWorld = 2.0f / 1138.0f;
constexpr float kLogoY = 330;
constexpr float kLogoBobUnits = 6;
constexpr float kLogoBobSeconds = 3;

/// Lets the logo float gently, on real time, so it moves even before the game clock runs.
class FloatingLogo : public engine::Component {
protected:
    void Update() override {
        float phase = float(engine::Time::unscaledTime) * 2.0f * 3.14159265f / kLogoBobSeconds;
        GetObject().localPosition.y = kLogoY + std::sin(phase) * kLogoBobUnits;
    }
};

engine::SpriteRenderer* AddSprite(engine::Object* parent, const char* name, glm::vec3 at, int order) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->localPosition = at;
    auto* s = o->AddComponent<engine::SpriteRenderer>();
    s->SetSprite(name);
    s->sortingOrder = order;
    return s;
}

}  // namespace

void BuildStartScene(engine::SceneLoad& load) {
    load.AddStep([] {
        engine::Object::Create("LocalizationManager")->AddComponent<LocalizationManager>();

        engine::Object* cameraObject = engine::Object::Create("UICamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->clear = true;
        camera->background = kTitleBackground;

        engine::Object* title = engine::Object::Create("Title");
        title->localScale = {kUnitsToWorld, kUnitsToWorld, 1};
        AddSprite(title, "title_back_top", {0, 0, 0}, 0);
        AddSprite(title, "title_back_bottom", {0, 0, 0}, 0);
        AddSprite(title, "title_logo", {0, kLogoY, 0}, 10)->GetObject().AddComponent<FloatingLogo>();
    });
}
