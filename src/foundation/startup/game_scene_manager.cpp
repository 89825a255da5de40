#include "foundation/startup/game_scene_manager.h"

#include "forge_battle/field/game_manager.h"
#include "forge_battle/town/town_manager.h"
#include "economy/rewards/access_reward.h"
#include "economy/stages/dungeon_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "online/social/social_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "screens/tutorial/tutorial_manager.h"

namespace {

constexpr int kFramesPerSecond = 60;

/// The time-away reward, then what is owed for known faults (each opener opens only when it has something).
void OfferRewards() {
    if (auto* ui = UIManager::I()) {
        ui->ShowAccessRewardPopup();
        ui->ShowErrorRewardPopup();
    }
}

engine::Routine BasicInit() {
    DataManager::initionalUserID = DataManager::LOADDATA(DataManager::INIT_USER_ID, "", true);
    if (auto* social = SocialManager::I()) {
        engine::Ref<SocialManager> self = social->GetRef<SocialManager>();
        co_await SocialManager::CheckAccountState(self);
        if (self) self->m_bFirstCheck = true;
    }
    // A playing tutorial holds the reward popups back; its finish offers them.
    TutorialManager::CheckPlayableTutorial();
    if (!TutorialManager::IsPlaying()) OfferRewards();
    co_await engine::NextFrame();
}

engine::Routine InitProcess(engine::Ref<GameSceneManager> self) {
    co_await BasicInit();
    (void)self;
}

}  // namespace

void GameSceneManager::Awake() {
    engine::Time::targetFrameRate = kFramesPerSecond;
    engine::World::Current().onApplicationPause.Add(*this, [](bool paused) { OnResume(paused); });
}

void GameSceneManager::OnResume(bool paused) {
    auto* data = DataManager::I();
    if (paused || !data || !data->isLoaded) return;
    DataManager::access_reward.ReloadReward();
    DataManager::dungeon.CheckTime();  // the day's entries come back on return, not a tick later
    if (TutorialManager::IsPlaying()) return;
    if (auto* ui = UIManager::I()) ui->ShowAccessRewardPopup();
}

void GameSceneManager::TestReward() {
    DataManager::access_reward.ReloadReward();
    if (auto* ui = UIManager::I()) ui->ShowAccessRewardPopup();
}

void GameSceneManager::Init() {
    ChangeScene(Scene::TOWN);
    isLoaded = true;
    StartRoutine(InitProcess(GetRef<GameSceneManager>()));
}

void GameSceneManager::ChangeScene(Scene scene) {
    ActiveScene = scene;
    auto* town = TownManager::I();
    auto* field = GameManager::I();
    // The group that goes is hidden before the one that comes is shown.
    if (scene == Scene::TOWN) {
        if (field) field->LoadScene(false);
        if (town) town->LoadScene(true);
        // A group that came due in the field dungeon starts on the way back (start-up makes its own first check).
        if (isLoaded) TutorialManager::CheckPlayableTutorial();
    } else {
        if (town) town->LoadScene(false);
        if (field) field->LoadScene(true);
    }
}

void GameSceneManager::ResetStatics() {
    ActiveScene = Scene::TOWN;
    loadProgress = 0;
    isLoaded = false;
}
