/*
 * Ties each template name to the function that builds it, so that a popup can be created by name.
 */
#include "screens/options/options_templates.h"

#include "platform/core/templates.h"
#include "screens/options/options_layout.h"
#include "screens/options/popup_cheat.h"
#include "screens/options/popup_coupon.h"
#include "screens/options/popup_credit.h"
#include "screens/options/popup_load_data.h"
#include "screens/options/popup_option.h"

void RegisterOptionsTemplates() {
    // The popup names lack the folder, so it is put in front: "Panel_Coupon" is registered as
    // "Prefabs/Popups/Panel_Coupon".
    auto popup = [](const char* name) { return std::string("Prefabs/Popups/") + name; };
    engine::Templates::Register(popup(PopupOption::kName), options_layout::BuildOption);
    engine::Templates::Register(popup(PopupCoupon::kName), options_layout::BuildCoupon);
    engine::Templates::Register(popup(PopupCheat::kName), options_layout::BuildCheat);
    engine::Templates::Register(popup(PopupCredit::kName), options_layout::BuildCredit);
    engine::Templates::Register(popup(PopupLoadData::kName), options_layout::BuildLoadData);
    // This constant already holds its full path and goes in without the prefix.
    engine::Templates::Register(kBurnInTemplate, options_layout::BuildBurnIn);
}
