#include "foundation/startup/start_scene.h"

#include "platform/core/world.h"
#include "platform/graphics/camera.h"

namespace {
constexpr engine::Color kTitleBackground = engine::Color::Rgba8(42, 26, 20);
}

void BuildStartScene(engine::SceneLoad& load) {
    load.AddStep([] {
        engine::Object* cameraObject = engine::Object::Create("UICamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->clear = true;
        camera->background = kTitleBackground;
    });
}
