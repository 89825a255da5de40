/*
 * Opens the forge's automatic and macro popups, the latter at most once at a time.
 */
#include "forge_battle/forge/popup_auto.h"
#include "forge_battle/forge/popup_macro.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/ui/panel.h"

PopupAuto* UIManager::ShowAutoPopup(engine::Object* clicked) {
    engine::Object* o = CreatePopup(PopupAuto::kName);
    auto* popup = o ? o->GetComponent<PopupAuto>() : nullptr;
    // The tab follows the clicked object's name; without one, tabType keeps its own value.
    if (popup && clicked) popup->tabType = PopupAuto::GetTabType(clicked->Name());
    return popup;
}

PopupMacro* UIManager::ShowMacroPopup() {
    // An open macro popup is returned as it is; one in state CLOSE is passed over and a new one
    // made.
    if (PopupParent)
        for (engine::Object* o : PopupParent->GetObject().Children())
            if (auto* open = o->GetComponent<PopupMacro>(); open && open->state != BasePopup::STATE::CLOSE) return open;
    engine::Object* o = CreatePopup(PopupMacro::kName);
    return o ? o->GetComponent<PopupMacro>() : nullptr;
}
