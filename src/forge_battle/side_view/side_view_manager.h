#pragma once
// The idle battle above the town: the hero walks through an endless row of numbered field stages while the world
// scrolls past him; monsters stand in blocks along the way, and when the last one falls the stage pays and the next
// loads. Finite and damage dungeons play in the same view until their floors run out, the hero dies or the time
// limit ends. The manager owns the stage flow, the progress points, the boss alarm, the time limit, the run's tally
// and the three skill buttons; the fighters, the spirit, the chests and the scenery are components of their own.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/inventory/money_type.h"
#include "foundation/startup/singleton.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class Camera;
class Label;
class Object;
class ProgressBar;
class SkeletonAnimation;
class Tween;
class UISprite;
}  // namespace engine
class DungeonData;
class GameCamera;
class SideCharacter;
class SideChest;
class SideEnemy;
class SideSpirit;
class SkillData;
struct StageData;

class SideViewManager : public Singleton<SideViewManager> {
public:
    /// `CLEAR` and `GAMEOVER` are never stored: setting either behaves as `LOADING`.
    enum class STATE : int32_t { CREATE = 0, LOADING = 1, PLAYING = 2, CLEAR = 3, GAMEOVER = 4 };

    STATE state = STATE::CREATE;
    /// The world scrolls this frame (exactly while the hero walks).
    bool isScroll = true;
    /// World units per second; the hero's move speed times the scroll constant.
    float scrollSpeed = 1;
    /// x of the first block on a fresh load, and the spacing of the monsters of one block.
    float firstBlockPos = 0.4f;
    float distanceEnemyPos = 0.2f;
    /// Monsters still alive per block, front block first.
    std::vector<int32_t> BlockLastEnemys;
    std::vector<engine::Ref<SideEnemy>> enemyList;
    std::vector<engine::Ref<SideChest>> chestList;

    /// The current stage row (in a run, the current floor's row).
    const StageData* stageData = nullptr;
    DungeonData* dungeonData = nullptr;
    /// The floor rows of the run not yet finished.
    std::vector<const StageData*> dungeonStageGroup;
    bool isDungeon = false;
    int32_t dungeonCount = 0;
    /// The run's tally, in the order its currencies first appeared; absent before the first run.
    std::optional<std::vector<std::pair<MoneyType, int64_t>>> dungeonReward;
    /// Seconds of game time left on this floor; 0 means no limit.
    float timeLimit = 0;
    SkillData* skill_1 = nullptr;
    SkillData* skill_2 = nullptr;
    SkillData* skill_3 = nullptr;

    // The side world.
    engine::Ref<SideCharacter> character;
    engine::Ref<SideSpirit> spirit;
    /// The spirit's place beside the hero (its rig is the child "Body").
    engine::Ref<engine::Object> spiritObject;
    /// The camera rig of the side view (its shake); `sideCamera` is the camera it moves.
    engine::Ref<GameCamera> camera;
    engine::Ref<engine::Camera> sideCamera;
    /// Parent of monsters, chests, skill effects and pickups.
    engine::Ref<engine::Object> field;
    /// Parent of the stage's landscape.
    engine::Ref<engine::Object> map;
    /// The interface layer over the side view (damage numbers, "miss" marks, coins start there).
    engine::Ref<engine::Object> uiField;

    // The interface of the side view.
    engine::Ref<engine::Object> stageMap;
    std::vector<engine::Ref<engine::UISprite>> blockPoints;
    engine::Ref<engine::Object> blockEffect;
    engine::Ref<engine::Label> labelStage;
    engine::Ref<engine::Object> stageTimer;
    engine::Ref<engine::ProgressBar> progressTimer;
    engine::Ref<engine::Label> labelTimer;
    engine::Ref<engine::UISprite> spriteSkill_1, spriteSkill_2, spriteSkill_3;
    engine::Ref<engine::UISprite> iconSkill_1, iconSkill_2, iconSkill_3;
    engine::Ref<engine::Object> unlockSkill_1, unlockSkill_2, unlockSkill_3;
    engine::Ref<engine::Label> labelUnlockSkill_1, labelUnlockSkill_2, labelUnlockSkill_3;
    engine::Ref<engine::Tween> dieMessage;
    engine::Ref<engine::SkeletonAnimation> dungeonStart;
    engine::Ref<engine::Object> bossAlarm;
    engine::Ref<engine::Tween> bossAlarmTween;
    engine::Ref<engine::UISprite> bossAlarmSprite;

    void SetState(STATE s);

    /// The hero record's stage.
    int32_t stageNum() const;
    /// Stores the stage, raising the best stage (and what a new best unlocks) on the way.
    void stageNum(int32_t value);

    /// The first load after start-up.
    void LoadStage();
    /// Ends any run and loads a field stage (below 2 loads stage 1).
    void LoadStage(int32_t stage);
    /// Starts a run at a floor; a dungeon with no floor rows does not start.
    void LoadDungeon(DungeonData& data, int32_t stageNum);
    /// The hero died: one stage back on the field, or the end of the run.
    void LoadPrevStage();
    /// A monster has finished dying.
    void RemoveEnemy(SideEnemy* enemy);
    /// Adds a payment to the run's tally (nothing on the field).
    void CheckDungeonReward(MoneyType type, int64_t amount);

    DungeonData* GetDungeonData() const { return isDungeon ? dungeonData : nullptr; }
    MoneyType GetDungeonRewardType() const;
    int64_t GetDungeonRewardNum() const;
    bool isEnterDungeon() const { return isDungeon; }
    const StageData* get_stage() const { return stageData; }

    /// Binds the three active skills and writes their unlock levels.
    void GetSkillData();
    /// Shows the unlock popup for skills that have just come free, and the lock labels of those still locked.
    void UpdateSkillUnlock();
    void UseSkill_1(bool warning);
    void UseSkill_2(bool warning);
    void UseSkill_3(bool warning);
    void UpdateStageBGM();
    /// A tap on the side view: opens a chest under the finger.
    void RaycastChest();
    void StopBossAlarm();
    void OnEnterAnimationEnd();

    /// The progress points for `remaining` blocks (the boss alarm on the last block of a field stage).
    void CheckProgress(int32_t remaining);
    /// How far this frame lies between the last fixed step and the next (0 to 1): what moves on the fixed step is
    /// drawn that share of the way from its former place to its present one.
    float StepBlend() const;
    /// "mm:ss.ff", never below zero.
    static std::string FormatTime(float seconds);
    /// The gold of a stage split over its monsters; 0 when it has none.
    static int64_t GoldShare(int64_t gold, size_t enemyCount);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // A feature unlocked while the guide plays is announced once it ends: a popup over the guide's "tap to go on"
    // would take the touch the guide waits for.
    int32_t pendingUnlockShopId_ = 0;
    void ShowPendingUnlock();
    /// Game time since the last fixed step, as of this frame's update.
    float sinceStep_ = 0;
    void Play();
    void UpdateStageUI();
    void DrawTimer();
    void LoadEnemyAll(float x);
    float CreateEnemyBlock(float x);
    SideEnemy* CreateEnemy(int32_t id, float x);
    void ForceRemoveEnemies();
    void EndDungeon();
    void LoadNextDungeon();
    void LoadChest();
    void ShowBossAlarm();
    void UseSkill(SkillData* skill, int index, bool warning);
    void StartFadeIn();
    void StartFadeOutIn();

    static engine::Routine FadeIn(engine::Ref<SideViewManager> self, std::string image);
    static engine::Routine FadeOutIn(engine::Ref<SideViewManager> self, std::string image);
    static engine::Routine IDungeonEnter(engine::Ref<SideViewManager> self, std::string enterAssetName);
    static engine::Routine HideEntryWhenDone(engine::Ref<SideViewManager> self);
};
