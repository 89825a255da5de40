/*
 * Carries the floor number between the stage, the hero and the spirit's record. Advancing, leaving
 * and failing each update the record before SaveAllData, so the save holds the new floor and
 * flags.
 */
#include "forge_battle/field/dungeon.h"

#include "economy/characters/character.h"
#include "economy/stages/dungeon_data.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/hero.h"
#include "forge_battle/field/stage.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"

void Dungeon::Init(int32_t floor, bool isFirstStage) {
    stageNum = floor;
    data = &DataManager::dungeon.FindDungeon(kFieldDungeonId);
    if (auto* s = stage.TryGet()) s->Init(stageNum, isFirstStage, DataManager::spirit.isClear);
    if (Hero* hero = GameManager::FieldHero()) hero->InitData();
}

void Dungeon::LoadNextStage() {
    ++stageNum;
    // The hero's own SaveData goes first so that it precedes the SaveAllData below.
    if (Hero* hero = GameManager::FieldHero()) hero->SaveData();
    Character& spirit = DataManager::spirit;
    spirit.currentStage = stageNum;
    // Init passes this flag to the stage on a resume, so it must not carry over from the floor
    // just cleared.
    spirit.isClear = false;
    DataManager::SaveAllData();
    if (auto* s = stage.TryGet()) s->Init(stageNum, false, false);
}

void Dungeon::ExitStage() {
    Character& spirit = DataManager::spirit;
    spirit.currentStage = stageNum;
    spirit.isClear = false;
    spirit.isGame = false;
    DataManager::SaveAllData();
}

// The floor number is unchanged, so the record keeps the floor that was lost.
void Dungeon::FailStage() {
    if (auto* ui = UIManager::I()) ui->ShowGameOverPopup();
    if (auto* s = stage.TryGet()) s->SetState(Stage::STATE::FAIL);
    ExitStage();
}
