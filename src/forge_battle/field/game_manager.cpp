/*
 * Runs a visit to the field dungeon, from showing the scene to listing what was earned.
 * LoadScene(true) shows the objects, empties the reward tallies and sets LOADING; the next Update
 * turns that into PLAY and calls GameStart, which hooks up the doors, the run and the camera. The
 * back door leads to ChangeScene and the next stage, the front door through a confirmation to
 * MoveTown and the result popup. Automatic play is paid for along the way. The boss alarm and
 * tutorial pause hold the clock by separate flags, and LoadScene(false) releases both.
 */
#include "forge_battle/field/game_manager.h"

#include <utility>

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/effects/game_camera.h"
#include "forge_battle/field/door.h"
#include "forge_battle/field/dungeon.h"
#include "forge_battle/field/field_rules.h"
#include "forge_battle/field/hero.h"
#include "forge_battle/field/joystick.h"
#include "forge_battle/field/stage.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/world.h"
#include "platform/graphics/light_2d.h"
#include "platform/host/input.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"
#include "screens/dungeon/popup_dungeon_exit.h"
#include "screens/tutorial/tutorial_manager.h"
#include "foundation/startup/game_scene_manager.h"

namespace {

/// Holds the clock while the tutorial plays over the field, so nothing moves until the player has read it. The
/// player's first press (or the end of the tutorial) lets it go: a tutorial whose goal needs the field to play
/// would otherwise wait for ever on a clock it stopped itself.
engine::Routine TutorialPause() {
    TimeManager* clock = TimeManager::instance;
    if (!clock) co_return;
    clock->AddTimeFlag(TimeFlag::Tutorial);
    // Waiting a frame before the first test keeps a press from the starting frame from ending the
    // pause at once.
    do
        co_await engine::NextFrame();
    while (TutorialManager::IsPlaying() && !engine::Input::PointerPressedThisFrame());
    // The clock may have been replaced during the wait, and then the old pointer must not be
    // touched.
    if (TimeManager::instance == clock) clock->RemoveTimeFlag(TimeFlag::Tutorial);
}

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

/// The floor's price of automatic play and its currency; no price without a floor row.
struct AutoPrice {
    MoneyType type = MoneyType::None;
    int64_t cost = 0;
};

AutoPrice PriceOf(const Stage* stage) {
    if (!stage || !stage->data) return {};
    // stageNum counts from 0 and the rules from 1, so stage 4 is priced as floor 5.
    return {stage->data->auto_battle_cost_type, field_rules::AutoCost(stage->data, stage->stageNum + 1)};
}

// A price of 0 or less, or a currency the inventory has no entry for, counts as affordable;
// SpendAutoGameCost makes the same exceptions, so the two must change together.
bool Affordable(const AutoPrice& price) {
    if (price.cost <= 0 || !DataManager::inven.money.contains(price.type)) return true;
    return DataManager::inven.GetMoney(price.type).Get() >= engine::BigInt(price.cost);
}

}  // namespace

GameCamera* GameManager::Camera() {
    auto* game = I();
    return game ? game->gameCamera.TryGet() : nullptr;
}

Hero* GameManager::FieldHero() {
    auto* game = I();
    return game ? game->hero.TryGet() : nullptr;
}

void GameManager::LoadScene(bool isLoad) {
    // An alarm or a tutorial pause cut short by leaving must not hold the clock in town.
    if (!isLoad) {
        EndBossAlarm();
        EndTutorialPause();
    }
    GetObject().SetActive(isLoad);
    for (auto& ref : loadObjects)
        if (auto* o = ref.TryGet()) o->SetActive(isLoad);
    if (!isLoad) return;
    // Forced, because the value equals autoEnable and the call would otherwise return before
    // updating the toggle and the spirit.
    SetAutoGame(autoEnable, true);
    if (auto* stick = joystick.TryGet()) stick->DisableJoystick();
    DataManager::spirit.isGame = true;
    moneys.clear();
    runes.clear();
    state = State::LOADING;
}

void GameManager::Update() {
    if (state != State::LOADING) return;
    // Leaving LOADING first makes GameStart run once per load, not on every frame.
    state = State::PLAY;
    GameStart();
}

void GameManager::SetState(State s) {
    state = s;
    if (s == State::PLAY) GameStart();
}

void GameManager::GameStart() {
    if (auto* door = frontDoor.TryGet()) door->Init([this] { OnFrontDoor(); });
    if (auto* door = backDoor.TryGet()) door->Init([this] { ChangeScene(); });
    if (auto* run = dungeon.TryGet()) run->Init(DataManager::spirit.currentStage, true);
    // Set before ShowBossAlarm, which snaps the camera to its target.
    if (auto* camera = gameCamera.TryGet(); camera && hero) camera->followTarget = hero->GetObject().GetRef();
    // The pause runs on the scene's host, which outlives the field's objects being hidden.
    EndTutorialPause();
    if (auto* host = GameSceneManager::I(); host && TutorialManager::IsPlaying())
        tutorialPause_ = host->StartRoutine(TutorialPause());
    ShowBossAlarm();
}

void GameManager::SetAutoGame(bool active, bool force) {
    if (!force && active == autoEnable) return;
    autoEnable = active;
    if (auto* toggle = autoToggle.TryGet()) toggle->Set(active);
    Hero* spirit = FieldHero();
    if (!active) {
        if (spirit) spirit->AutoEnd();
        return;
    }
    if (spirit) spirit->AutoStart();
    // An uncleared floor is paid for when automatic play starts. If payment fails, the nested call
    // takes the off branch, which returns before this line, so it goes no deeper.
    if (!DataManager::spirit.isClear && !SpendAutoGameCost()) SetAutoGame(false, true);
}

bool GameManager::SpendAutoGameCost() {
    const AutoPrice price = PriceOf(Stage::Current());
    if (price.cost <= 0 || !DataManager::inven.money.contains(price.type)) return true;
    return DataManager::inven.GetMoney(price.type).AddValue(engine::BigInt(-price.cost), true);
}

void GameManager::SetActiveDoor(bool isActive) {
    if (isActive)
        if (auto* sound = G_SoundManager::I()) sound->Play(kDoorOpenSound);
    if (auto* door = frontDoor.TryGet()) door->SetActive(isActive);
    if (auto* door = backDoor.TryGet()) door->SetActive(isActive);
    if (auto* light = frontDoorLight.TryGet()) light->intensity = isActive ? kDoorLightOn : kDoorLightOff;
    if (!autoEnable) return;
    const bool repeat = Dungeon::data && Dungeon::data->isAuto;
    // Automatic play goes on only when the dungeon repeats and the current stage's price can be
    // met; nothing is spent here.
    if (!repeat || !Affordable(PriceOf(Stage::Current()))) SetAutoGame(false, false);
}

void GameManager::ChangeScene() {
    SetActiveDoor(false);
    // Loaded before paying, since the price is read from Stage::Current().
    if (auto* run = dungeon.TryGet()) run->LoadNextStage();
    if (autoEnable && !SpendAutoGameCost()) SetAutoGame(false, false);
    ShowBossAlarm();
}

void GameManager::OnFrontDoor() {
    if (auto* stick = joystick.TryGet()) stick->DisableJoystick();
    SetAutoGame(false, false);
    // The answer may come after this manager is gone, so the callback looks it up again instead of
    // capturing this. Nothing here turns automatic play back on if the player declines.
    if (auto* ui = UIManager::I())
        ui->ShowYesNoPopup(TextOf(Text_UI_Notice), TextOf(Text_UI_ExitDungeonDesc), [] {
            if (auto* game = GameManager::I()) game->MoveTown();
        });
}

void GameManager::MoveTown() {
    if (auto* run = dungeon.TryGet()) run->ExitStage();
    ShowRunResult();
}

void GameManager::ShowRunResult() {
    auto* ui = UIManager::I();
    const DungeonData* data = Dungeon::data;
    if (!ui || !data) return;
    PopupDungeonExit* popup = ui->ShowDungeonExitPopup(DataManager::spirit, data->highStage, data->portalStage);
    if (!popup) return;
    for (const auto& [type, amount] : moneys)
        popup->AddReward(type, amount, false);
    for (const RuneData& rune : runes)
        popup->AddReward(rune);
}

void GameManager::ShowBossAlarm() {
    const DungeonData* data = Dungeon::data;
    // currentStage counts from 0: with a frequency of 5, stage 4 is floor 5 and raises the alarm.
    if (!data || !field_rules::IsBossFloor(DataManager::spirit.currentStage + 1, data->boss_stage_frequency)) return;
    if (auto* camera = gameCamera.TryGet()) camera->FollowTargetImmediatly();
    auto* banner = bossAlarm.TryGet();
    auto* top = alarmTop.TryGet();
    auto* bottom = alarmBottom.TryGet();
    auto* timing = alarmTween.TryGet();
    // All parts are needed before the clock is held, because the end of the timing tween is what
    // releases it; without that tween the field would stay stopped.
    if (!banner || !top || !bottom || !timing) return;
    if (auto* clock = TimeManager::instance) clock->AddTimeFlag(TimeFlag::BossAlarm);
    banner->SetActive(true);
    // Sizes are cut to whole units: 1081.5 by 402 gives a half width of 540 plus the overhang and
    // a lift of 80. The two strips then cross in opposite directions.
    const float w = float(int(bossAlarmSize.x)), h = float(int(bossAlarmSize.y));
    const float side = float(int(w / 2)) + kAlarmOverhang, lift = float(int(h / 5));
    top->from = {-side, lift, 0};
    top->to = {side, lift, 0};
    bottom->from = {side, -lift, 0};
    bottom->to = {-side, -lift, 0};
    // Old handlers are cleared, or each alarm would add another call of EndBossAlarm.
    timing->onFinished.Clear();
    timing->onFinished.Add(*this, [this] { EndBossAlarm(); });
    for (engine::Tween* t : {static_cast<engine::Tween*>(top), static_cast<engine::Tween*>(bottom), timing}) {
        t->ResetToBeginning();
        t->PlayForward();
    }
}

void GameManager::EndBossAlarm() {
    if (auto* clock = TimeManager::instance) clock->RemoveTimeFlag(TimeFlag::BossAlarm);
    if (auto* banner = bossAlarm.TryGet()) banner->SetActive(false);
}

void GameManager::EndTutorialPause() {
    if (!tutorialPause_) return;
    // A stopped routine never reaches its own release, so the flag is removed here as well;
    // exchanging the handle for an empty one makes a second call do nothing.
    if (auto* host = GameSceneManager::I()) host->StopRoutine(std::exchange(tutorialPause_, {}));
    if (auto* clock = TimeManager::instance) clock->RemoveTimeFlag(TimeFlag::Tutorial);
}

void GameManager::CheckDungeonReward(MoneyType type, int64_t num) {
    moneys[type] += num;
}

void GameManager::CheckDungeonReward(const RuneData& rune) {
    runes.push_back(rune);
}
