/*
 * Shows the price of automatic play and switches it on or off through GameManager. Open takes a
 * snapshot of the floor, the cost and the current switch; Update takes it again when the floor or
 * the switch changes, so that OnClickUse acts on what is displayed. Whether play repeats from
 * floor to floor is kept apart from the switch, in the dungeon record's isAuto.
 */
#include "forge_battle/field/popup_auto_game.h"

#include "economy/inventory/inven.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/field/dungeon.h"
#include "forge_battle/field/field_rules.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/stage.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"

namespace {

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

MoneyType CostType() {
    Stage* stage = Stage::Current();
    return stage && stage->data ? stage->data->auto_battle_cost_type : MoneyType::Gold;
}

}  // namespace

// Stages count from 0 and the popup from 1: stageNum 4 is shown as floor 5. Without a stage it is
// floor 1.
int32_t PopupAutoGame::CurrentFloor() {
    Stage* stage = Stage::Current();
    return stage ? stage->stageNum + 1 : 1;
}

void PopupAutoGame::Open() {
    auto* game = GameManager::I();
    auto_ = game && game->autoEnable;
    stageNum = CurrentFloor();
    Stage* stage = Stage::Current();
    cost = field_rules::AutoCost(stage ? stage->data : nullptr, stageNum);
    const std::string icon = ResourceManager::GetMoneySpriteName(CostType());
    if (auto* l = currentStageCost.TryGet()) l->SetText(Global::ConvertSIPrefixes(engine::BigInt(cost)));
    const int64_t next = Dungeon::data ? field_rules::NextAutoCost(DataManager::stage, *Dungeon::data, stageNum) : 0;
    if (auto* l = nextStageCost.TryGet()) l->SetText(Global::ConvertSIPrefixes(engine::BigInt(next)));
    for (auto* s : {currentCostIcon.TryGet(), nextCostIcon.TryGet()})
        if (s) s->SetSprite(icon);
    // The one toggle has two meanings. While play is off it starts ticked for "keep using"; while
    // play is on it starts clear for "stop after this floor".
    if (auto* t = toggle.TryGet()) t->Set(!auto_, false);
    if (auto* l = toggleLabel.TryGet()) l->SetText(TextOf(auto_ ? Text_UI_StopAfterClear : Text_UI_KeepUsing));
    if (auto* l = buttonLabel.TryGet()) l->SetText(TextOf(auto_ ? Text_UI_Stop : Text_UI_Use));
}

void PopupAutoGame::Update() {
    if (state != STATE::OPENED) return;
    auto* game = GameManager::I();
    if (CurrentFloor() != stageNum || (game && game->autoEnable) != auto_) Open();
}

void PopupAutoGame::OnClickUse() {
    auto* game = GameManager::I();
    DungeonData* dungeon = Dungeon::data;
    if (!game || !dungeon) return;
    const bool repeat = toggle && toggle->Value();
    if (auto_) {
        // Ticked, this clears just the repeat flag and leaves the current floor's automatic play
        // running; otherwise play is switched off now.
        if (repeat)
            dungeon->isAuto = false;
        else
            game->SetAutoGame(false, false);
    } else {
        const MoneyType type = CostType();
        // Compares without deducting anything. Holding exactly the cost is enough: with a cost of
        // 500, 500 passes and 499 brings the warning, which returns before Close and so leaves the
        // popup open.
        if (cost > 0 && DataManager::inven.money.contains(type) &&
            DataManager::inven.GetMoney(type).Get() < engine::BigInt(cost)) {
            if (auto* ui = UIManager::I()) ui->ShowWarningPopup(Text_UI_NoMoney);
            return;
        }
        dungeon->isAuto = repeat;
        DataManager::dungeon.SaveData();
        game->SetAutoGame(true, false);
    }
    Close();
}
