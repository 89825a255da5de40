#pragma once
// The credits: who made the game.

#include "foundation/popups/base_popup.h"

class PopupCredit : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Credit";

    void Open() override {}
};
