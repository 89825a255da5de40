/*
 * Ties template names to the functions that build them, so that the screens can be instantiated by
 * name. The two popups go under UIManager's popup path, the spirit item cell under its own key
 * unchanged.
 */
#include "screens/character/character_templates.h"

#include <string>

#include "foundation/ui/ui_manager.h"
#include "platform/core/templates.h"
#include "screens/character/popup_character.h"
#include "screens/character/popup_character_layout.h"
#include "screens/character/popup_evolution.h"
#include "screens/character/popup_evolution_layout.h"

void RegisterCharacterTemplates() {
    const std::string path = std::string(UIManager::popupPath) + "/";
    engine::Templates::Register(path + PopupEvolution::kName, BuildEvolutionPopup);
    engine::Templates::Register(path + PopupCharacter::kName, BuildCharacterPopup);
    engine::Templates::Register(kSpiritItemCell, BuildSpiritItemCell);
}
