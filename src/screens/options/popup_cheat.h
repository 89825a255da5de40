#pragma once
// The developer panel: currency, levels, a finished mission, the best stage, the game speed and three test switches.

#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
}

class PopupCheat : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Cheat";

    engine::Ref<engine::Label> labelCheatExp, labelCheatSpeed, labelCheatMoneyInf, labelCheatInv, labelCheatBuyCond;

    void Open() override { UpdateLabels(); }
    /// Runs a button's action and redraws the labels and every screen.
    void Run(void (*action)());
    void UpdateLabels();
};
