/*
 * Runs the registration functions of the inventory popups, the grade and collection panels and the
 * stage picker, so a caller needs just this one call.
 */
#include "screens/inventory/inventory_templates.h"

#include "forge_battle/town/popup_move_stage_layout.h"
#include "screens/inventory/grade_collection_layout.h"
#include "screens/inventory/popup_inven_layout.h"
#include "screens/inventory/popup_inven_rune_layout.h"
#include "screens/inventory/popup_reinforce_layout.h"

void RegisterInventoryTemplates() {
    RegisterInvenTemplate();
    RegisterInvenRuneTemplate();
    RegisterGradeAndCollectionTemplates();
    RegisterMoveStageTemplate();
    RegisterReinforcePopupTemplates();
}
