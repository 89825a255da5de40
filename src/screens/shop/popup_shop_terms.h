#pragma once
// The shop's terms: how offers are paid, when daily offers renew and what a video gives. Text only.

#include "foundation/popups/base_popup.h"

class PopupShopTerms : public BasePopup {
public:
    static constexpr const char* kName = "Panel_ShopTerms";

    void Open() override {}
};
