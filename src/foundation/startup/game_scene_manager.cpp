#include "foundation/startup/game_scene_manager.h"

#include "foundation/data/data_manager.h"
#include "online/social/social_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace {

constexpr int kFramesPerSecond = 60;

engine::Routine BasicInit() {
    DataManager::initionalUserID = DataManager::LOADDATA(DataManager::INIT_USER_ID, "", true);
    if (auto* social = SocialManager::I()) {
        engine::Ref<SocialManager> self = social->GetRef<SocialManager>();
        co_await SocialManager::CheckAccountState(self);
        if (self) self->m_bFirstCheck = true;
    }
    // The tutorial and the reward popups join here as they are built.
    co_await engine::NextFrame();
}

engine::Routine InitProcess(engine::Ref<GameSceneManager> self) {
    co_await BasicInit();
    (void)self;
}

}  // namespace

void GameSceneManager::Awake() {
    engine::Time::targetFrameRate = kFramesPerSecond;
}

void GameSceneManager::Init() {
    ChangeScene(Scene::TOWN);
    isLoaded = true;
    StartRoutine(InitProcess(GetRef<GameSceneManager>()));
}

void GameSceneManager::ChangeScene(Scene scene) {
    ActiveScene = scene;
    // The town and the field dungeon show and hide their own object groups here once they exist.
}

void GameSceneManager::ResetStatics() {
    ActiveScene = Scene::TOWN;
    loadProgress = 0;
    isLoaded = false;
}
