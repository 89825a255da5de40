#pragma once
// The field dungeon's controller. It shows and hides the field when the game changes scene, starts a run on the
// floor the spirit's record names, keeps the run's tally of currencies and runes, opens the doors when a floor is
// clear and leads through them, sounds the boss alarm, and runs automatic play with its price per floor.

#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "economy/inventory/money_type.h"
#include "economy/runes/rune.h"
#include "foundation/startup/singleton.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class Light2D;
class Toggle;
class Tween;
class TweenPosition;
}  // namespace engine
class Door;
class Dungeon;
class GameCamera;
class Hero;
class Joystick;
class PopupDungeonExit;

class GameManager : public Singleton<GameManager> {
public:
    /// `END` is never set.
    enum class State : int32_t { CREATE = 0, LOADING = 1, PLAY = 2, END = 3 };
    /// The front door's light: lit while the doors stand open.
    static constexpr float kDoorLightOn = 1, kDoorLightOff = 0;
    /// How far past the banner's edge the boss alarm's halves start and end.
    static constexpr float kAlarmOverhang = 321;
    static constexpr const char* kDoorOpenSound = "Effect_Event_Slime_Dungeon_Gate_Open";

    /// Shown and hidden with the field (its world, camera and interface).
    std::vector<engine::Ref<engine::Object>> loadObjects;
    engine::Ref<Dungeon> dungeon;
    engine::Ref<GameCamera> gameCamera;
    engine::Ref<Joystick> joystick;
    engine::Ref<Door> frontDoor, backDoor;
    engine::Ref<engine::Light2D> frontDoorLight;
    /// The boss alarm's banner, its size, and the two halves that sweep across it.
    engine::Ref<engine::Object> bossAlarm;
    glm::vec2 bossAlarmSize{640, 200};
    engine::Ref<engine::TweenPosition> alarmTop, alarmBottom;
    /// The alarm's timing tween: the banner goes when it ends.
    engine::Ref<engine::Tween> alarmTween;
    engine::Ref<engine::Toggle> autoToggle;
    engine::Ref<Hero> hero;

    State state = State::CREATE;
    /// The run's tally: what each currency brought in since the field was entered.
    std::map<MoneyType, int64_t> moneys;
    std::vector<RuneData> runes;
    bool autoEnable = false;

    static GameCamera* Camera();
    static Hero* FieldHero();

    void LoadScene(bool isLoad);
    void SetState(State s);
    void GameStart();
    void SetAutoGame(bool active, bool force);
    /// Pays automatic play on the current floor; false (with the warning) when the wallet cannot.
    bool SpendAutoGameCost();
    void SetActiveDoor(bool isActive);
    /// Through the back door: the next floor.
    void ChangeScene();
    /// At the front door: asks whether to leave.
    void OnFrontDoor();
    /// Ends the run: its result popup, back to town when that closes.
    void MoveTown();
    void ShowBossAlarm();
    void CheckDungeonReward(MoneyType type, int64_t num);
    void CheckDungeonReward(const RuneData& rune);
    /// Opens the run's result popup with the tally: one row per currency earned, then one per rune.
    void ShowRunResult();

protected:
    void Update() override;

private:
    void EndBossAlarm();
    /// Lets go of the tutorial's hold on the clock and stops the routine that keeps it.
    void EndTutorialPause();
    engine::RoutineId tutorialPause_;
};
