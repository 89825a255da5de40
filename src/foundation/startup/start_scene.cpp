/*
 * Queues one load step that builds the whole title scene in code: the text and sound managers, a
 * world camera, the title pictures with their animated figures, and the interface under a single
 * panel. The CiScene on that panel is the hub. As each part is made, a reference to it is stored
 * in one of its fields, so the scene logic need not search for it. Fixed captions are given as
 * text keys, which LocalizedText turns into words once the table is loaded. The store button, the
 * tap prompt and the loading bar are built inactive.
 */
#include "foundation/startup/start_scene.h"

#include <cmath>

#include "foundation/sound/g_sound_manager.h"
#include "foundation/startup/ci_scene.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/localized_text.h"
#include "foundation/ui/scaler.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr engine::Color kTitleBackground = engine::Color::Rgba8(42, 26, 20);
/// The interface is 1138 units tall and the camera shows 2 world units.
constexpr float kUnitsToWorld = 2.0f / 1138.0f;
constexpr float kLogoY = 330;
constexpr float kLogoBobUnits = 6;
constexpr float kLogoBobSeconds = 3;
// The prompt, the bar and the store button sit within 40 units of each other and would overlap if
// shown together; all three start hidden.
constexpr float kPromptY = -400;
constexpr float kBarY = -420;
constexpr glm::vec2 kBarSize{440, 34};
constexpr float kMessageY = -470;
constexpr float kStoreButtonY = -380;
constexpr glm::vec2 kStoreButtonSize{220, 72};
constexpr engine::Color kPromptColor = engine::Color::Rgba8(255, 244, 214);
constexpr engine::Color kOutline = engine::Color::Rgba8(60, 30, 14);

/// The smith and the spirit wait on the road below the logo: each greets the player once, then idles.
struct TitleFigure {
    const char* name;
    const char* rig;
    const char* greeting;
    glm::vec3 at;
    // Multiplied by the title's own scale, so 0.5 means half a rig unit per interface unit, not
    // per world unit.
    float scale;
};
constexpr TitleFigure kTitleFigures[] = {
    {"Smith", "smith", "wake", {-120, -250, 0}, 0.5f},
    {"Spirit", "spirit_wisp", "skill", {110, -270, 0}, 1.2f},
};
// Between the backdrops at 0 and the logo at 10, so the figures stand in front of the scenery but
// never cover the logo.
constexpr int kFigureOrder = 5;

/// Lets the logo float gently, on real time, so it moves even before the game clock runs.
class FloatingLogo : public engine::Component {
protected:
    // Computes y afresh from the clock instead of adding to it, so uneven frames cannot make the
    // logo drift. With a period of 3 seconds, 0.75 s gives a phase of pi/2 and y = 336, and 2.25 s
    // gives y = 324. Only y is written; x and z keep the values set when the logo was placed.
    void Update() override {
        float phase = float(engine::Time::unscaledTime) * 2.0f * 3.14159265f / kLogoBobSeconds;
        GetObject().localPosition.y = kLogoY + std::sin(phase) * kLogoBobUnits;
    }
};

// The name serves twice, as the object's name and as the name of the sprite to show, so it must
// match a sprite.
engine::SpriteRenderer* AddBackdrop(engine::Object* parent, const char* name, glm::vec3 at, int order) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->localPosition = at;
    auto* s = o->AddComponent<engine::SpriteRenderer>();
    s->SetSprite(name);
    s->sortingOrder = order;
    return s;
}

// Leaves the text unset: the caller adds a LocalizedText or keeps a reference to fill the label
// later.
engine::Label* AddLabel(engine::Object* parent, const char* name, glm::vec2 at, float size, glm::vec2 box) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->localPosition = {at.x, at.y, 0};
    auto* label = o->AddComponent<engine::Label>();
    label->size = box;
    label->style.size = size;
    label->style.outline = 3;
    label->style.outlineColor = kOutline;
    label->color = kPromptColor;
    return label;
}

/// The tap prompt breathes while it waits, and jumps when tapped.
std::shared_ptr<const engine::AnimatorController> PromptController() {
    using engine::AnimatedProperty;
    using engine::Key;
    // Scale goes from 1 to 1.06 at 0.8 s and back to 1 at 1.6 s. The first and last keys are
    // equal, so the loop has no visible jump.
    engine::AnimationClip idle;
    idle.loop = true;
    idle.Float("", AnimatedProperty::ScaleX, {Key<float>(0, 1), Key<float>(0.8f, 1.06f), Key<float>(1.6f, 1)});
    idle.Float("", AnimatedProperty::ScaleY, {Key<float>(0, 1), Key<float>(0.8f, 1.06f), Key<float>(1.6f, 1)});
    // Swells to 1.25 within 0.1 s, then shrinks to nothing by 0.45 s. Unlike idle it is not marked
    // as looping, so the prompt does not pop up again.
    engine::AnimationClip start;
    start.Float("", AnimatedProperty::ScaleX, {Key<float>(0, 1), Key<float>(0.1f, 1.25f), Key<float>(0.45f, 0.0f)});
    start.Float("", AnimatedProperty::ScaleY, {Key<float>(0, 1), Key<float>(0.1f, 1.25f), Key<float>(0.45f, 0.0f)});
    engine::AnimatorControllerBuilder b("TapToStart");
    // The tap state takes its name from CiScene's constant, which keeps the name in one place.
    b.State("idle", std::move(idle)).State(CiScene::kTapToStartState, std::move(start));
    return b.Build();
}

}  // namespace

void BuildStartScene(engine::SceneLoad& load) {
    load.AddStep([] {
        engine::Object::Create("LocalizationManager")->AddComponent<LocalizationManager>();
        engine::Object::Create("G_SoundManager")->AddComponent<G_SoundManager>();

        engine::Object* cameraObject = engine::Object::Create("WorldCamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->clear = true;
        camera->background = kTitleBackground;
        camera->depth = 0;

        engine::Object* title = engine::Object::Create("Title");
        // Lets everything below the title be placed in interface units: the logo's y of 330
        // becomes 330 * 2 / 1138, about 0.58 world units.
        title->localScale = {kUnitsToWorld, kUnitsToWorld, 1};
        AddBackdrop(title, "title_back_top", {0, 0, 0}, 0);
        AddBackdrop(title, "title_back_bottom", {0, 0, 0}, 0);
        AddBackdrop(title, "title_logo", {0, kLogoY, 0}, 10)->GetObject().AddComponent<FloatingLogo>();
        // Gathered here because the CiScene that receives them is created only after the interface
        // root exists.
        std::vector<engine::Ref<engine::SkeletonAnimation>> figures;
        for (const TitleFigure& f : kTitleFigures) {
            engine::Object* o = engine::Object::Create(f.name, title);
            o->localPosition = f.at;
            o->localScale = {f.scale, f.scale, 1};
            auto* rig = o->AddComponent<engine::SkeletonAnimation>();
            rig->sortingOrder = kFigureOrder;
            // The greeting is started only if the skeleton was set. The figure joins the list
            // either way, so the list keeps the order and length of kTitleFigures.
            if (rig->SetSkeletonName(f.rig)) rig->SetAnimation(f.greeting, false);
            figures.push_back(rig->GetRef<engine::SkeletonAnimation>());
        }

        engine::UIRoot* root = engine::UIRoot::Create("UIRoot");
        engine::Object* panelObject = engine::Object::Create("Panel", &root->GetObject());
        Scaler::Attach(panelObject, Scaler::Pin::Centre);
        panelObject->AddComponent<engine::Panel>();
        auto* ci = panelObject->AddComponent<CiScene>();
        ci->titleAnimations = std::move(figures);

        engine::Object* versionPanel = engine::Object::Create("VersionCheck", panelObject);
        ci->versionCheckPanel = versionPanel->GetRef();
        // This label has no text key, unlike the button and the prompt: its message depends on
        // what happens at run time.
        ci->labelSystemMsg = AddLabel(versionPanel, "Message", {0, kMessageY}, 26, {600, 120})->GetRef<engine::Label>();
        // Shown only when a newer version is required: it opens the store page.
        engine::Object* ok =
            engine::kit::MakeButton(versionPanel, "Ok", engine::kit::ButtonKind::Primary, "", kStoreButtonSize);
        ok->Find("Label")->AddComponent<LocalizedText>()->textKey = Text_UI_Confirm;
        ok->localPosition = {0, kStoreButtonY, 0};
        // The lambda holds a bare pointer, so the handler must not outlive ci, which is passed to
        // Add beside it.
        ok->GetComponent<engine::Button>()->onClick.Add(*ci, [ci] { ci->OnClickOk(); });
        ok->SetActive(false);
        ci->buttonOk = ok->GetRef();

        engine::Object* prompt = engine::Object::Create("TapToStart", panelObject);
        prompt->localPosition = {0, kPromptY, 0};
        auto* promptLabel = AddLabel(prompt, "Label", {0, 0}, 40, {600, 70});
        promptLabel->style.outline = 4;
        promptLabel->GetObject().AddComponent<LocalizedText>()->textKey = Text_UI_TouchScreen;
        prompt->SetActive(false);
        auto* animator = prompt->AddComponent<engine::Animator>();
        // Runs on real time like the logo, so the prompt still breathes when the game clock is
        // stopped.
        animator->unscaledTime = true;
        animator->SetController(PromptController());
        ci->aniKeyDown = animator->GetRef<engine::Animator>();
        ci->mainObjects.push_back(prompt->GetRef());

        engine::Object* bar = engine::Object::Create("Loading", panelObject);
        bar->localPosition = {0, kBarY, 0};
        auto* track = bar->AddComponent<engine::UISprite>();
        track->SetSprite("bar_track");
        track->type = engine::SpriteType::Sliced;
        track->size = kBarSize;
        engine::Object* fillObject = engine::Object::Create("Fill", bar);
        auto* fill = fillObject->AddComponent<engine::UISprite>();
        fill->SetSprite("bar_fill_yellow");
        fill->type = engine::SpriteType::Filled;
        // 440 x 34 less 8 each way gives 432 x 26, which leaves a rim of 4 units of the track
        // visible on every side.
        fill->size = kBarSize - glm::vec2(8, 8);
        fill->depth = 1;
        auto* progress = bar->AddComponent<engine::ProgressBar>();
        progress->foreground = fill->GetRef<engine::Widget>();
        progress->SetValue(0);
        bar->SetActive(false);
        ci->sliderLoading = progress->GetRef<engine::ProgressBar>();
    });
}
