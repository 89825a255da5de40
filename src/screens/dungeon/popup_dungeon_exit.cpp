/*
 * Fills the result popup of a dungeon run and leads the player out of the field when it closes.
 * Open hides the template row, one of the two Init overloads fills in the character or the damage
 * record, and both AddReward overloads get their rows from NewRow. The layouts differ in their
 * parts, so references are tested before use and a missing part is skipped. Close looks at the
 * active scene to decide whether the field must be left.
 */
#include "screens/dungeon/popup_dungeon_exit.h"

#include <string>

#include "economy/characters/character.h"
#include "economy/runes/rune.h"
#include "economy/stages/dungeon_data.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/hero.h"
#include "forge_battle/field/stage.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "online/server/talmero_game_storage.h"
#include "platform/services/system.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"
#include "screens/character/character_item.h"
#include "screens/dungeon/tab_dungeon_damage.h"

namespace {

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

// Does nothing when the row, the part or its component is missing, so a renamed child shows up
// only as a picture that never changes.
void SetSprite(engine::Object* row, const char* part, const std::string& sprite) {
    engine::Object* o = row ? row->FindChild(part) : nullptr;
    if (auto* s = o ? o->GetComponent<engine::UISprite>() : nullptr) s->SetSprite(sprite);
}

void SetLabel(engine::Object* row, const char* part, const std::string& text) {
    engine::Object* o = row ? row->FindChild(part) : nullptr;
    if (auto* l = o ? o->GetComponent<engine::Label>() : nullptr) l->SetText(text);
}

/// After a field run: the room is emptied, the spirit stands at its entry, and the town comes back.
void LeaveField() {
    if (Stage* stage = Stage::Current()) stage->AllRemove();
    if (Hero* hero = GameManager::FieldHero()) hero->GetObject().localPosition = Global::heroPosition;
    GameSceneManager::ChangeScene(GameSceneManager::Scene::TOWN);
}

// The flag is cleared before the question is shown, so later closes do not ask again unless it is
// set anew. The store link opens only from the callback given to the popup.
void AskForReview() {
    auto* ui = UIManager::I();
    if (!ui || !ui->showRatingPopup) return;
    ui->showRatingPopup = false;
    ui->ShowYesNoPopup(TextOf(Text_UI_Notice), TextOf(Text_UI_StoreReview), [] {
        if (auto* system = engine::SystemServices::Current())
            system->OpenLink(online::TALMERO_GAME_STORAGE::I().m_StoreLinkURL);
    });
}

}  // namespace

void PopupDungeonExit::Open() {
    if (auto* row = itemReward.TryGet()) row->SetActive(false);
    // Comes after hiding the template, so that the grid is laid out with that row already
    // inactive.
    if (auto* grid = gridReward.TryGet()) grid->Reposition();
}

void PopupDungeonExit::Close() {
    // Read before anything closes, because LeaveField changes the scene. Outside the GAME scene
    // closing the popup is all that happens.
    const bool fromField = GameSceneManager::ActiveScene == GameSceneManager::Scene::GAME;
    BaseClose();
    if (!fromField) return;
    LeaveField();
    AskForReview();
}

// Shows one of the two previews by the character's type and initialises only that one. The spirit
// layout has no hero preview, so another type of character would leave it without a figure.
void PopupDungeonExit::Init(const Character& character, int32_t highStage, int32_t currentStage) {
    const bool isSpirit = character.characterData.type == CharacterType::Spirit;
    if (auto* h = hero.TryGet()) {
        h->GetObject().SetActive(!isSpirit);
        if (!isSpirit) h->Init(character);
    }
    if (auto* s = spirit.TryGet()) {
        s->GetObject().SetActive(isSpirit);
        if (isSpirit) s->Init(character);
    }
    if (auto* l = labelLevel.TryGet()) l->SetText(std::to_string(character.objectData.level));
    if (auto* l = labelBestFloor.TryGet()) l->SetText(std::to_string(highStage));
    if (auto* l = labelCurrentFloor.TryGet()) l->SetText(std::to_string(currentStage));
}

void PopupDungeonExit::Init(const DungeonData& dungeon) {
    const DungeonDamage& record = DataManager::dungeon.damage;
    if (auto* panel = damageDungeon.TryGet()) panel->Init(dungeon, record.current);
    if (DungeonDamage::Ladder(dungeon).empty()) return;
    // Only damage above the day's best counts: with a best of 500, a run of 800 shows the rubies
    // between 500 and 800, and a run of 400 shows 0. best_daily must therefore still hold the
    // value from before this run.
    const int64_t rubies = record.current > record.best_daily
                               ? DungeonDamage::RubiesBetween(dungeon, record.best_daily, record.current)
                               : 0;
    // The zero is shown on purpose, so a run without gain still has its row.
    AddReward(MoneyType::Ruby, rubies, true);
}

engine::Object* PopupDungeonExit::NewRow() {
    auto* grid = gridReward.TryGet();
    if (!grid || !makeReward) return nullptr;
    engine::Object* row = makeReward(&grid->GetObject());
    if (row) row->SetActive(true);
    return row;
}

void PopupDungeonExit::AddReward(MoneyType type, int64_t amount, bool addZero) {
    // A zero amount gets a row only when the caller asks for it.
    if (amount == 0 && !addZero) return;
    engine::Object* row = NewRow();
    if (!row) return;
    SetSprite(row, "Sprite_Reward", ResourceManager::GetMoneySpriteName(type));
    SetLabel(row, "Label_Reward", Global::ConvertSIPrefixes(engine::BigInt(amount)));
    // The line is the grade frame of a rune, and a currency has no grade.
    if (engine::Object* line = row->FindChild("Sprite_Line")) line->SetActive(false);
    gridReward->Reposition();
}

void PopupDungeonExit::AddReward(const RuneData& rune) {
    const BaseRune* base = rune.get_baseData();
    // Tested before NewRow, so that a rune without base data leaves no blank row behind.
    if (!base) return;
    engine::Object* row = NewRow();
    if (!row) return;
    SetSprite(row, "Sprite_Reward", base->icon);
    SetLabel(row, "Label_Reward", TextOf(base->nameid));
    // The number of the grade picks the frame: grade 3 gives "frame_grade_3".
    SetSprite(row, "Sprite_Line", "frame_grade_" + std::to_string(int(base->grade)));
    gridReward->Reposition();
}
