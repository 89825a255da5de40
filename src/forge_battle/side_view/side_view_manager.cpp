/*
 * Runs the stage loop of the battle: it fills a stage with monsters, watches them fall, pays for
 * the clear and moves on. LoadEnemyAll turns the row in stageData into blocks of monsters, so
 * stageData must be set before it is called, and records them in enemyList and BlockLastEnemys.
 * Deaths come back through RemoveEnemy, which shortens the list and the counts and moves the
 * progress points. Update runs down the time limit and, in the PLAYING state, calls Play, which
 * advances once enemyList holds nobody alive. isDungeon decides whether a clear counts towards
 * dungeonCount or the saved field stage.
 */
#include "forge_battle/side_view/side_view_manager.h"

#include "economy/achieve/achieve.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_enemy.h"
#include "forge_battle/side_view/side_enemy_evolve.h"
#include "economy/characters/character.h"
#include "economy/creatures/npc.h"
#include "economy/inventory/inven.h"
#include "economy/rewards/reward.h"
#include "economy/shop/shop.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/input/input_manager.h"
#include "foundation/resources/pool_manager.h"
#include "forge_battle/side_view/side_view_sound.h"
#include "foundation/ui/ui_manager.h"
#include "online/social/social_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/tween.h"
#include "screens/tutorial/tutorial_manager.h"

namespace {
// The type values of an npc row that CreateEnemy accepts; a row of another type puts no monster on
// the field.
constexpr int kNormalType = 1;
constexpr int kBossType = 2;
constexpr int kUndyingType = 5;
}  // namespace

void SideViewManager::Awake() {
    isScroll = true;
    scrollSpeed = 1;
}

// CREATE and LOADING are passing states: the load runs inside this call, and the state is PLAYING
// when it returns. The hero is sent to CREATE last, after the load has placed the monsters. Asking
// for PLAYING restarts the hero without loading anything.
void SideViewManager::SetState(STATE s) {
    if (s == STATE::CLEAR || s == STATE::GAMEOVER) s = STATE::LOADING;
    switch (s) {
        case STATE::CREATE:
            state = STATE::CREATE;
            UpdateSkillUnlock();
            LoadStage();
            break;
        case STATE::LOADING:
            state = STATE::LOADING;
            UpdateSkillUnlock();
            LoadStage(stageNum());
            break;
        case STATE::PLAYING:
            break;
        default:
            state = s;
            return;
    }
    state = STATE::PLAYING;
    if (auto* hero = character.TryGet()) hero->SetState(SideCreature::STATE::CREATE);
}

int32_t SideViewManager::stageNum() const {
    return DataManager::character.currentStage;
}

void SideViewManager::stageNum(int32_t value) {
    Achieve& achieve = DataManager::achieve;
    if (value > achieve.highStage) {
        achieve.highStage = value;
        achieve.SaveData();
        SocialManager::EventLog("highstage", {{"dungeonid", "0"}, {"stagenum", std::to_string(value)}});
        // Goods open once their stage has been passed: with open_stage_num 9 the match comes when
        // the best stage becomes 10. Only the first match is announced, and during the tutorial
        // its id waits for Update.
        for (const ShopData& goods : DataManager::shop.autoList.list)
            if (goods.open_stage_num + 1 == achieve.highStage) {
                pendingUnlockShopId_ = goods.id;
                if (!TutorialManager::IsPlaying()) ShowPendingUnlock();
                break;
            }
    }
    DataManager::character.currentStage = value;
    DataManager::character.SaveData(DataManager::CHARACTER_DATA_KEY);
}

// The division drops the remainder: 100 gold over 3 monsters gives 33 each, and the last 1 is not
// paid.
int64_t SideViewManager::GoldShare(int64_t gold, size_t enemyCount) {
    // A stage with no monsters has nobody to carry its gold.
    return enemyCount == 0 ? 0 : gold / int64_t(enemyCount);
}

void SideViewManager::LoadEnemyAll(float x) {
    enemyList.clear();
    BlockLastEnemys.clear();
    CheckProgress(int32_t(blockPoints.size()));
    const StageData& row = *stageData;
    const float wave = Global::T_Side_ViewStage_Wave_Distance;
    // The last area is made apart from the others: with battle_area_count 4 the loop makes three
    // blocks, and the fourth is either the single final monster or one more block. x carries the
    // place of the last monster made, so the wave distance is a gap between blocks, not between
    // their starts.
    for (int32_t i = 0; i < row.battle_area_count - 1; ++i)
        x = CreateEnemyBlock(x + wave);
    if (row.final_monster != 0) {
        CreateEnemy(row.final_monster, x + wave);
        BlockLastEnemys.push_back(1);
    } else {
        CreateEnemyBlock(x + wave);
    }

    // Gold is shared out only now because the share depends on how many monsters were really
    // created. The doubling is rolled anew for each monster, so one stage can mix single and
    // double shares.
    const int64_t gold = DataManager::reward.FindRewardGold(row.reward_id, stageNum());
    const int64_t share = GoldShare(gold, enemyList.size());
    for (auto& ref : enemyList) {
        const bool doubled = DataManager::skill.isSuccessArtifact(SkillEffectType::GOLD_2X);
        if (auto* enemy = ref.TryGet()) enemy->SetReward(MoneyType::Gold, doubled ? share * 2 : share);
    }
}

// Returns the place of the block's last monster, from which the next gap is measured. With x at 1
// and a spacing of 0.2, three monsters stand at 1.2, 1.4 and 1.6, and 1.6 is returned.
float SideViewManager::CreateEnemyBlock(float x) {
    const StageData& row = *stageData;
    // Range leaves out its upper bound, hence the + 1: a row with 2 to 4 monsters draws from
    // Range(2, 5).
    const int32_t count = Global::Rand().Range(row.monster_quantity_min, row.monster_quantity_max + 1);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = row.normal_monsters.empty()
                               ? 0
                               : row.normal_monsters[size_t(Global::Rand().Range(0, int(row.normal_monsters.size())))];
        x += distanceEnemyPos;
        CreateEnemy(id, x);
    }
    BlockLastEnemys.push_back(count);
    return x;
}

// Returns null, and lists nothing, when the row, the pool or the field is missing. An undying
// monster is given the stage's list of normal monsters; the others get their own clone of the
// table row, made for the present stage.
SideEnemy* SideViewManager::CreateEnemy(int32_t id, float x) {
    const ObjectData* row = DataManager::npc.Find(id);
    auto* pools = PoolManager::I();
    engine::Object* parent = field.TryGet();
    if (!row || !pools || !parent) return nullptr;
    const bool undying = row->type == kUndyingType;
    if (row->type != kNormalType && row->type != kBossType && !undying) return nullptr;
    Pool* pool = (*pools)[undying ? PoolManager::Kind::Side_EnemyEvolve : PoolManager::Kind::Side_Enemy];
    engine::Object* object = pool ? pool->Get(parent) : nullptr;
    if (!object) return nullptr;
    object->localPosition = {x, 0, 0};
    SideEnemy* enemy = nullptr;
    if (undying) {
        auto* evolve = object->GetComponent<SideEnemyEvolve>();
        if (evolve) evolve->Setting(stageData->normal_monsters);
        enemy = evolve;
    } else {
        enemy = object->GetComponent<SideEnemy>();
        if (enemy) enemy->Setting(row->Clone(stageNum(), *stageData));
    }
    if (!enemy) return nullptr;
    enemyList.push_back(enemy->GetRef<SideEnemy>());
    return enemy;
}

void SideViewManager::ForceRemoveEnemies() {
    // The loop walks a copy, so enemyList may change while the monsters are being removed.
    auto list = enemyList;
    for (auto& ref : list)
        if (auto* enemy = ref.TryGet()) enemy->ForceRemove();
}

// A kill is charged to the front block, whichever monster fell: {2, 3} becomes {1, 3}, and the
// next kill leaves {3} and one block for the progress points. Only a monster still in enemyList is
// counted, so a second call for the same one leaves the counts alone.
void SideViewManager::RemoveEnemy(SideEnemy* enemy) {
    if (!enemy) return;
    auto it = std::find_if(enemyList.begin(), enemyList.end(),
                           [enemy](const engine::Ref<SideEnemy>& r) { return r.TryGet() == enemy; });
    if (it != enemyList.end()) {
        if (!BlockLastEnemys.empty() && --BlockLastEnemys.front() <= 0) {
            BlockLastEnemys.erase(BlockLastEnemys.begin());
            CheckProgress(int32_t(BlockLastEnemys.size()));
        }
        enemyList.erase(it);
    }
    enemy->Remove();
}

void SideViewManager::CheckDungeonReward(MoneyType type, int64_t amount) {
    if (!isDungeon) return;
    if (!dungeonReward) dungeonReward.emplace();
    for (auto& [key, value] : *dungeonReward)
        if (key == type) {
            value += amount;
            return;
        }
    dungeonReward->emplace_back(type, amount);
}

MoneyType SideViewManager::GetDungeonRewardType() const {
    return dungeonReward && !dungeonReward->empty() ? dungeonReward->front().first : MoneyType::None;
}

int64_t SideViewManager::GetDungeonRewardNum() const {
    return dungeonReward && !dungeonReward->empty() ? dungeonReward->front().second : 0;
}

void SideViewManager::ShowPendingUnlock() {
    // The id is cleared before the popup is shown, so Update does not announce the same goods
    // again next frame.
    const int32_t id = std::exchange(pendingUnlockShopId_, 0);
    for (const ShopData& goods : DataManager::shop.autoList.list)
        if (goods.id == id) {
            if (auto* ui = UIManager::I()) ui->ShowContentUnlockPopup(goods);
            return;
        }
}

void SideViewManager::Update() {
    if (pendingUnlockShopId_ != 0 && !TutorialManager::IsPlaying()) ShowPendingUnlock();
    // The frame's fixed steps ran before this; what is left over since the last of them is never below zero and
    // stays under one step, which also brings a count begun mid-step back into line.
    sinceStep_ = std::clamp(sinceStep_ + engine::Time::deltaTime, 0.0f, engine::Time::fixedDeltaTime);
    // With 0.01 s left and a frame of 0.016 s the limit falls to -0.006 and the hero dies; the
    // next frame fails this test, so the death is triggered once.
    if (timeLimit > 0) {
        timeLimit -= engine::Time::deltaTime;
        if (timeLimit <= 0)
            if (auto* hero = character.TryGet(); hero && hero->state != SideCreature::STATE::DIE)
                hero->SetState(SideCreature::STATE::DIE);
    }
    DrawTimer();
    if (state == STATE::PLAYING) Play();
}

// One living monster keeps the stage going. An empty list counts as cleared, so a stage that got
// no monsters is paid and passed at the next call.
void SideViewManager::Play() {
    auto* hero = character.TryGet();
    const bool heroWalks = hero && hero->state == SideCreature::STATE::MOVE;
    for (auto& ref : enemyList)
        if (auto* enemy = ref.TryGet(); enemy && enemy->state != SideCreature::STATE::DIE) {
            isScroll = heroWalks;
            return;
        }
    if (!stageData) return;

    // The reward and the achievements are settled before the load below, which replaces stageData
    // and moves the counters on.
    const int32_t cleared = isDungeon ? dungeonCount : stageNum();
    DataManager::reward.GetFixedReward(stageData->reward_id, DataManager::character, cleared);
    Achieve& achieve = DataManager::achieve;
    if (isDungeon && dungeonData) {
        dungeonData->highStage = std::max(dungeonData->highStage, dungeonCount);
        achieve.SetValue(engine::BigInt(dungeonData->highStage), AchieveCategory::DungeonClear,
                         dungeonData->stage_group_id, true);
        achieve.AddValue(1, AchieveCategory::DungeonStage, dungeonData->stage_group_id, true);
        LoadNextDungeon();
    } else {
        achieve.SetValue(engine::BigInt(achieve.highStage), AchieveCategory::FieldClear, 0, true);
        stageNum(stageNum() + 1);
        LoadStage(stageNum());
    }
    Inven::CheckInvenCommonData();
    // The load may have changed the hero's state, so it is read again rather than taken from
    // heroWalks.
    hero = character.TryGet();
    isScroll = hero && hero->state == SideCreature::STATE::MOVE;
}

void SideViewManager::LoadPrevStage() {
    if (auto* tween = dieMessage.TryGet()) {
        tween->GetObject().SetActive(true);
        tween->Sample(0);
        tween->PlayForward();
    }
    // Dying in a run costs no field stage: loading the present one ends the run through
    // EndDungeon. On the field stage 1 is the floor, and the best stage is left as it was.
    if (isDungeon) {
        LoadStage(stageNum());
        return;
    }
    stageNum(std::max(1, stageNum() - 1));
    LoadStage(stageNum());
}

void SideViewManager::UpdateStageBGM() {
    if (!stageData || stageData->stage_bgm.empty()) return;
    if (auto* sound = G_SoundManager::I()) sound->Play(stageData->stage_bgm);
}

void SideViewManager::RaycastChest() {
    if (auto* cam = sideCamera.TryGet()) InputManager::Raycast2D(*cam, 0.1f, {"Chest"});
}
