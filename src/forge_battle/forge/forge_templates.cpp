/*
 * Ties template paths to the functions that build them, so it must run before any of these paths
 * is requested.
 */
#include "forge_battle/forge/forge_templates.h"

#include "forge_battle/forge/popup_auto.h"
#include "forge_battle/forge/popup_layouts.h"
#include "forge_battle/forge/popup_macro.h"
#include "forge_battle/forge/tab_reinforce_layout.h"
#include "platform/core/templates.h"

void RegisterForgeTemplates() {
    // The path is built from the popup's own kName, so renaming the popup moves its template along
    // with it.
    engine::Templates::Register(std::string("Prefabs/Popups/") + PopupAuto::kName, BuildAutoPopup);
    engine::Templates::Register(std::string("Prefabs/Popups/") + PopupMacro::kName, BuildMacroPopup);
    engine::Templates::Register("Prefabs/Game/RandomObject", BuildRandomObject);
    RegisterForgeEffectTemplates();
}
