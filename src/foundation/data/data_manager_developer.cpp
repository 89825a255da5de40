// The developer panel's operations on the whole game data.

#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "platform/core/composite_format.h"
#include "platform/core/world.h"
#include "platform/storage/preferences_store.h"
#include "platform/ui/label.h"

namespace {

constexpr int kBoostedExp = 100000;

}  // namespace

// Deferred values are held back too: the callback that SAVEDATA_LATER hands to the store checks
// savable again when it runs and then yields nothing.
void DataManager::RemoveData() {
    savable = false;
    if (auto* store = Store()) store->DeleteAll();
    engine::World::Current().Quit();
}

void DataManager::ChangeExp(engine::Label* label) {
    // Any factor other than 1 goes back to 1, so repeated presses alternate and never multiply up.
    Global::T_EXP = Global::T_EXP == 1 ? kBoostedExp : 1;
    if (label) label->SetText(engine::FormatText("경험치 : x{0}", Global::T_EXP));
}

void DataManager::CheatMoney(engine::Label* label) {
    Global::isCheatNoMoney = !Global::isCheatNoMoney;
    if (label) label->SetText(Global::isCheatNoMoney ? "소모골드없음" : "소모골드있음");
}
