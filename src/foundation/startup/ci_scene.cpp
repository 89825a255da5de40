/*
 * Takes the player from the title to the game through a chain of routines. OnEnable starts the
 * title animation and the version gate side by side; a passed gate starts the sign-in, and the two
 * clear isWaitVersion and isWaitLogin in turn. Update polls these flags and lets a key press start
 * Loading, which fills the bar and swaps this scene for the game scene. The routines hold the
 * scene by Ref and test it again after their waits, because it can go away while they are
 * suspended.
 */
#include "foundation/startup/ci_scene.h"

#include "foundation/sound/g_sound_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "online/server/talmero_game_storage.h"
#include "online/social/social_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/input.h"
#include "platform/services/system.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

namespace {

/// Shown when the texts cannot be read: there are then no texts to say it with, so it says it in every language.
constexpr const char* kTextsUnreadable =
    "게임 데이터를 읽을 수 없습니다 · ゲームデータを読み込めません\n"
    "The game's texts cannot be read. Please reinstall the game.\n"
    "无法读取游戏数据 · 無法讀取遊戲資料";

constexpr const char* kTitleMusic = "BGM_Title";
/// The tap's sound shares its name with the prompt's animation.
constexpr const char* kTapSound = CiScene::kTapToStartState;

void SetMessage(CiScene& scene, const std::string& text) {
    if (auto* label = scene.labelSystemMsg.TryGet()) label->SetText(text);
}

void PlaySound(const char* id) {
    if (auto* sound = G_SoundManager::I()) sound->Play(id, nullptr, false, true);
}

/// How far the sounds have loaded, 0..1; without a sound manager there is nothing to wait for.
float SoundProgress() {
    auto* sound = G_SoundManager::I();
    return sound ? sound->assetLoadProgress : 1.0f;
}

// Counts as loaded without a sound manager, so that Loading does not wait forever.
bool SoundsLoaded() {
    auto* sound = G_SoundManager::I();
    return !sound || sound->isAssetLoaded;
}

}  // namespace

struct CiSceneRoutines {
    static engine::Routine TitleAnimation(engine::Ref<CiScene> self) {
        // The scene hands the figures over once it has made them, just after this routine has begun.
        co_await engine::NextFrame();
        if (!self || self->titleAnimations.empty()) co_return;
        const engine::SkeletonAnimation* first = self->titleAnimations.front().TryGet();
        // Waits out only what is left of the first figure's clip: one of 2 seconds that is already
        // 0.5 seconds in gives 1.5. When the first figure is gone the wait is 0.
        co_await engine::WaitSeconds(first ? first->CurrentClipLength() - first->TrackTime() : 0.0f);
        if (!self) co_return;
        for (auto& figure : self->titleAnimations)
            if (auto* rig = figure.TryGet(); rig && rig->HasSkeleton()) rig->SetAnimation(CiScene::kTitleIdle, true);
    }

    // Unreadable texts or a newer version end this routine early with isWaitVersion still set, so
    // Update does not let a key press through to the loading.
    static engine::Routine Version(engine::Ref<CiScene> self) {
        while (self) {
            auto* texts = LocalizationManager::I();
            if (texts && texts->isLoaded) break;
            if (texts && texts->LoadFailed()) {
                SetMessage(*self, kTextsUnreadable);
                co_return;
            }
            co_await engine::NextFrame();
        }
        if (!self) co_return;
        // The loop above is left with a live scene only once the texts are loaded, so the manager
        // can be used here without a test.
        SetMessage(*self, LocalizationManager::I()->LoadText(Text_UI_VersionCheck));
        online::TALMERO_GAME_STORAGE::I().VersionCheck();
        // The check answers through statics: m_Next ends the wait, and m_LoadResult is then true
        // when a newer version exists.
        while (!online::TALMERO_GAME_STORAGE::m_Next) {
            co_await engine::NextFrame();
            if (!self) co_return;
        }
        if (online::TALMERO_GAME_STORAGE::m_LoadResult) {
            SetMessage(*self, LocalizationManager::I()->LoadText(Text_UI_NewVersionExists));
            if (auto* ok = self->buttonOk.TryGet()) ok->SetActive(true);
            co_return;
        }
        engine::Log::Info("버전 체크 완료");
        if (auto* panel = self->versionCheckPanel.TryGet()) panel->SetActive(false);
        for (auto& o : self->mainObjects)
            if (o) o->SetActive(true);
        PlaySound(kTitleMusic);
        // Key presses are still held back by isWaitLogin until SignIn ends.
        self->isWaitVersion = false;
        self->StartRoutine(SignIn(self));
    }

    static engine::Routine SignIn(engine::Ref<CiScene> self) {
        SetMessage(*self, LocalizationManager::I()->LoadText(Text_UI_LoggingIn));
        SocialManager* social = SocialManager::I();
        if (!social) social = engine::Object::Create("SocialManager")->AddComponent<SocialManager>();
        social->StartLogin();
        engine::Ref<SocialManager> waited = social->GetRef<SocialManager>();
        // Also ends when the social manager disappears, so the flag below is still cleared. How
        // the sign-in turned out is not looked at here.
        while (self && waited && !waited->isDone)
            co_await engine::NextFrame();
        if (self) self->isWaitLogin = false;
    }

    static engine::Routine Loading(engine::Ref<CiScene> self) {
        PlaySound(kTapSound);
        if (auto* prompt = self->aniKeyDown.TryGet()) {
            prompt->Play(CiScene::kTapToStartState);
            // Read after Play, so that it measures the state just started.
            float length = prompt->CurrentStateLength();
            co_await engine::WaitSeconds(length);
            if (!self) co_return;
            // The prompt is looked up again because it may have been destroyed during the wait,
            // which would leave the earlier pointer dangling.
            if (auto* p = self->aniKeyDown.TryGet()) p->GetObject().SetActive(false);
        }
        if (auto* bar = self->sliderLoading.TryGet()) bar->GetObject().SetActive(true);
        if (auto* sound = G_SoundManager::I()) sound->LoadAllSoundAssets();
        while (!SoundsLoaded()) {
            // Sounds fill the first third of the bar; the other two thirds belong to the scene
            // operation and the game scene's own progress.
            if (auto* b = self->sliderLoading.TryGet()) b->SetValue(SoundProgress() / 3.0f);
            co_await engine::NextFrame();
            if (!self) co_return;
        }
        self->scenesLoading = engine::World::Current().LoadSceneAdditive(CiScene::kGameScene);
        for (;;) {
            if (!self) co_return;
            auto op = self->scenesLoading;
            // Both are needed: the operation covers the scene's loading, while isLoaded is set by
            // GameSceneManager::Init after it has switched to the town. Unloading on the first
            // alone would take the bar away too early.
            if (op->isDone && GameSceneManager::isLoaded) {
                // This component belongs to the scene being unloaded, so the routine ends at once
                // and does not touch it again.
                engine::World::Current().UnloadScene(self->GetObject().GetScene()->Name());
                co_return;
            }
            // Continues from where the sound stage left the bar. With the sounds at 1, the
            // operation at 0.5 and loadProgress at 0.3, it shows 1.8 / 3 = 0.6.
            if (auto* b = self->sliderLoading.TryGet())
                b->SetValue((op->progress + GameSceneManager::loadProgress + SoundProgress()) / 3.0f);
            co_await engine::NextFrame();
        }
    }
};

void CiScene::Awake() {
    engine::Screen::SetSleepTimeoutNever(true);
    engine::Log::SetConsoleOutput(false);
}

void CiScene::OnEnable() {
    // Enabling the object again must not run the title and the version gate a second time.
    if (started_) return;
    started_ = true;
    StartRoutine(CiSceneRoutines::TitleAnimation(GetRef<CiScene>()));
    StartRoutine(CiSceneRoutines::Version(GetRef<CiScene>()));
}

void CiScene::Update() {
    if (!isWaitVersion && !isWaitLogin && !isOpen && engine::Input::AnyKeyPressed()) LoadScene();
}

void CiScene::LoadScene() {
    // Set before the routine starts, so that Update ignores further key presses while the loading
    // runs.
    isOpen = true;
    StartRoutine(CiSceneRoutines::Loading(GetRef<CiScene>()));
}

void CiScene::OnClickOk() {
    if (auto* system = engine::SystemServices::Current())
        system->OpenLink(online::TALMERO_GAME_STORAGE::I().m_StoreLinkURL);
}
