/*
 * Runs the developer panel's actions and keeps its labels in step with the state they change.
 */
#include "screens/options/popup_cheat.h"

#include "foundation/input/input_manager.h"
#include "platform/ui/label.h"
#include "screens/options/cheat_actions.h"

namespace {

void SetText(engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

}  // namespace

// The action comes first because the labels and the refreshed screens must show its result.
// `action` is called unchecked and must not be null.
void PopupCheat::Run(void (*action)()) {
    action();
    UpdateLabels();
    if (auto* input = InputManager::I()) input->Refresh();
}

void PopupCheat::UpdateLabels() {
    SetText(labelCheatExp, cheat::ExpLabel());
    SetText(labelCheatSpeed, cheat::SpeedLabel());
    SetText(labelCheatMoneyInf, cheat::MoneyInfLabel());
    SetText(labelCheatInv, cheat::InvLabel());
    SetText(labelCheatBuyCond, cheat::BuyCondLabel());
}
