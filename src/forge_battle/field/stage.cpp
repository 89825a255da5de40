/*
 * Runs one floor from filling to clearing. Init empties the field, picks the floor's row, makes
 * monsters and enters CHECK; FixedUpdate then waits until the field has no children and SetState
 * calls Clear, which pays rewards and opens the doors or, after a boss, ends the run. stageNum
 * counts from 0, while the rules, rewards and achievements take it plus one. Hero reads checkList
 * to find its foes.
 */
#include "forge_battle/field/stage.h"

#include <algorithm>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/creatures/npc.h"
#include "economy/rewards/reward.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/effects/effect.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/base_creature.h"
#include "forge_battle/field/drop_object.h"
#include "forge_battle/field/dungeon.h"
#include "forge_battle/field/enemy.h"
#include "forge_battle/field/field_bars.h"
#include "forge_battle/field/field_rules.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/hero.h"
#include "forge_battle/field/potion.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/ui/ui_manager.h"

Stage* Stage::Current() {
    auto* game = GameManager::I();
    auto* dungeon = game ? game->dungeon.TryGet() : nullptr;
    return dungeon ? dungeon->stage.TryGet() : nullptr;
}

float Stage::BossRatio() {
    // The guard avoids dividing by zero before any boss has hit points; 250 of 1000 gives 0.25.
    return bossRealHp > 0 ? float(bossHp) / float(bossRealHp) : 0.0f;
}

void Stage::ResetStatics() {
    isBoss = false;
    bossHp = bossRealHp = 0;
}

void Stage::Init(int32_t num, bool firstStage, bool isClear) {
    const DungeonData* dungeon = Dungeon::data;
    stageNum = num;
    isFirstStage = firstStage;
    isBoss = dungeon && field_rules::IsBossFloor(num + 1, dungeon->boss_stage_frequency);
    // CREATE is set before the leftovers go, because removing a boss slime calls Split, which
    // belongs to a floor in play.
    state = STATE::CREATE;
    ClearLeftovers();
    data = dungeon ? field_rules::FloorRow(DataManager::stage, *dungeon, num + 1) : nullptr;
    bossHp = bossRealHp = 0;
    if (isClear) {
        // Set directly rather than through SetState, which would call Clear and pay the floor's
        // rewards again.
        state = STATE::CLEAR;
        if (auto* game = GameManager::I()) game->SetActiveDoor(true);
    } else {
        checkList.clear();
        dropList.clear();
        MakeMonsters();
        state = STATE::CHECK;
    }
    StartFloor(isClear);
}

void Stage::ClearLeftovers() {
    if (auto* field = ObjectField.TryGet()) {
        // Held in a local list, since removing fighters changes the field's children during the
        // loop.
        auto fighters = field->Children();
        for (engine::Object* o : fighters)
            if (auto* creature = o->GetComponent<BaseCreature>())
                creature->Remove();
            else
                engine::Object::Destroy(o);
    }
    // Whatever lies on the floor goes back to its own pool, the last piece first.
    if (auto* effects = EffectField.TryGet()) {
        auto pieces = effects->Children();
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            engine::Object* o = *it;
            if (auto* drop = o->GetComponent<DropObject>())
                drop->Remove();
            else if (o->GetComponent<Potion>())
                pooled::Return(o, PoolManager::Kind::Potion);
            else if (auto* effect = o->GetComponent<Effect>())
                pooled::Return(o, effect->poolKind);
            else
                engine::Object::Destroy(o);
        }
    }
}

void Stage::MakeMonsters() {
    if (!data) return;
    // The upper bound is exclusive, hence the + 1: a minimum of 3 and a maximum of 5 give 3, 4 or
    // 5.
    int count = Global::Rand().Range(data->monster_quantity_min, data->monster_quantity_max + 1);
    // On a boss floor a roll from 0 to 99 decides whether the boss comes alone. With
    // bossOverProbability 30, a roll of 31 or more cuts the count to 1 and a lower one keeps it.
    if (isBoss && data->bossOverProbability < float(Global::Rand().Range(0, 100))) count = 1;
    for (int i = 0; i < count; ++i)
        CreateEnemy(PoolManager::Kind::Enemy, {0, 0}, false);
}

void Stage::StartFloor(bool isClear) {
    // Hit points are refilled on the first floor of a run; later floors continue with what Clear
    // stored.
    if (Hero* hero = GameManager::FieldHero()) hero->Init(isFirstStage);
    if (auto* ui = UIManager::I()) ui->ShowStageSheet(stageNum);
    field_bars::SetBossShown(!isClear && isBoss);
    if (data) {
        if (auto* sound = G_SoundManager::I()) sound->Play(data->stage_bgm);
        DataManager::achieve.AddValue(stageNum + 1, AchieveCategory::DungeonEnter, data->group, true);
    }
    DataManager::SaveAllData();
}

// Picks a random kind from the floor's row and returns null when the row, the record or the field
// is lacking. An object without an Enemy goes straight back to its pool.
BaseCreature* Stage::CreateEnemy(PoolManager::Kind kind, glm::vec2 pos, bool isNotBoss) {
    if (!data || data->normal_monsters.empty()) return nullptr;
    const int32_t id = data->normal_monsters[size_t(Global::Rand().Range(0, int(data->normal_monsters.size())))];
    const ObjectData* record = DataManager::npc.Find(id);
    engine::Object* field = ObjectField.TryGet();
    if (!record || !field) return nullptr;
    engine::Object* o = pooled::Take(kind, field);
    auto* enemy = o ? o->GetComponent<Enemy>() : nullptr;
    if (!enemy) {
        if (o) pooled::Return(o, kind);
        return nullptr;
    }
    // (0, 0) stands for "anywhere", so a caller cannot ask for the exact centre.
    if (pos == glm::vec2(0))
        pos = {float(Global::Rand().Range(int(-Global::MAP_HALF_X), int(Global::MAP_HALF_X))),
               float(Global::Rand().Range(int(-Global::MAP_HALF_Y), int(Global::MAP_HALF_Y)))};
    pos = InsideRoom(pos);
    o->localPosition = {pos.x, pos.y, 0};
    enemy->Init(record->Clone(stageNum, *data), !isNotBoss && isBoss);
    checkList.push_back(enemy->GetRef<BaseCreature>());
    return enemy;
}

glm::vec2 Stage::InsideRoom(glm::vec2 p) const {
    return glm::clamp(p, roomMin, roomMax);
}

// Counts objects on the field, not living entries in checkList, so a fallen monster holds the
// floor until it has left. A missing field counts as clear.
bool Stage::CheckClear() const {
    auto* field = ObjectField.TryGet();
    return !field || field->ChildCount() == 0;
}

void Stage::SetState(STATE s) {
    state = s;
    if (s == STATE::CLEAR) Clear();
}

void Stage::FixedUpdate() {
    // Leaving CHECK here is what makes Clear run once per floor.
    if (state == STATE::CHECK && CheckClear()) SetState(STATE::CLEAR);
}

void Stage::Clear() {
    Character& spirit = DataManager::spirit;
    DungeonData* dungeon = Dungeon::data;
    GameManager* game = GameManager::I();
    // The first floor of a run pays for all floors up to it: with stageNum 4 the range is 1 to 5.
    // Later floors pay their own reward.
    if (isFirstStage && dungeon)
        dungeon->GetRangedReward(spirit, 1, stageNum + 1, false);
    else if (data)
        DataManager::reward.GetFixedReward(data->reward_id, spirit, stageNum + 1);

    if (isBoss && dungeon) {
        if (dungeon->highStage < dungeon->portalStage) {
            const int threshold = Global::T_User_Rating_Popup_Condition_Slime_Dungeon_Clear_Stage;
            // True just when this clear carries the record across the threshold: from 5 to 10 with
            // a threshold of 10 it fires, and with highStage then at 10 it does not fire again. It
            // must be tested before highStage is raised.
            if (dungeon->highStage < threshold && threshold <= dungeon->portalStage)
                if (auto* ui = UIManager::I()) ui->showRatingPopup = true;
            dungeon->highStage = dungeon->portalStage;
            DataManager::dungeon.SaveData();
            if (auto* ui = UIManager::I()) ui->UpdateDungeonStage(stageNum + 1, *dungeon);
        }
        const int32_t group = data ? data->group : 0;
        DataManager::achieve.SetValue(engine::BigInt(dungeon->highStage), AchieveCategory::DungeonClear, group, true);
        DataManager::achieve.AddValue(1, AchieveCategory::DungeonStage, group, true);
        if (game) game->MoveTown();
    } else if (game) {
        game->SetActiveDoor(true);
    }

    spirit.isClear = true;
    // Stores the remaining hit points in the record, where the hero's next Init finds them.
    if (Hero* hero = GameManager::FieldHero()) hero->SaveData();
    if (auto* ui = UIManager::I()) ui->ShowClearPopup();
    // A copy, so the loop holds even if a flying drop leaves dropList.
    auto drops = dropList;
    for (auto& ref : drops)
        if (auto* drop = ref.TryGet()) drop->Fly();
}

void Stage::BossHp(int64_t damage) {
    // Taking 300 from 1000 leaves 700 and a bar at 0.7; at zero or below the bar is hidden.
    bossHp -= damage;
    field_bars::ShowBoss(BossRatio());
    if (bossHp <= 0) field_bars::HideBoss();
}

void Stage::AllRemove() {
    // Both lists are copied first, so that removals cannot disturb the loops.
    auto fighters = checkList;
    for (auto& ref : fighters)
        if (auto* creature = ref.TryGet(); creature && creature->isAlive) creature->Remove();
    auto drops = dropList;
    for (auto& ref : drops)
        if (auto* drop = ref.TryGet()) drop->Remove();
}
