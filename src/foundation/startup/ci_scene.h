#pragma once
// The start scene's controller: waits for the texts, passes the version gate and the sign-in, waits for a tap,
// then loads the game scene behind a loading bar and unloads the start scene once the game is ready.

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Animator;
class Label;
class Object;
class ProgressBar;
class SkeletonAnimation;
struct SceneOperation;
}  // namespace engine

class CiScene : public engine::Component {
public:
    engine::Ref<engine::Object> versionCheckPanel;
    std::vector<engine::Ref<engine::Object>> mainObjects;
    engine::Ref<engine::Label> labelSystemMsg;
    engine::Ref<engine::Object> buttonOk;
    engine::Ref<engine::Animator> aniKeyDown;
    engine::Ref<engine::ProgressBar> sliderLoading;
    /// The figures of the title: each plays its greeting, and once the first one's has ended all of them idle.
    std::vector<engine::Ref<engine::SkeletonAnimation>> titleAnimations;
    std::shared_ptr<engine::SceneOperation> scenesLoading;
    bool isOpen = false;
    bool isWaitVersion = true;
    bool isWaitLogin = true;

    /// Starts loading without testing the waits (for the scene's buttons).
    void LoadScene();
    /// Opens the store link of a newer version.
    void OnClickOk();

    static constexpr const char* kGameScene = "GameScene";
    static constexpr const char* kTapToStartState = "taptostart_start";
    static constexpr const char* kTitleIdle = "idle";

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    friend struct CiSceneRoutines;
    bool started_ = false;
};
