#include "app/templates.h"

#include "forge_battle/effects/effect_templates.h"
#include "forge_battle/field/field_layout.h"
#include "forge_battle/forge/forge_templates.h"
#include "forge_battle/side_view/side_view_layout.h"
#include "foundation/popups/shared_popup_templates.h"
#include "screens/artifact/tab_artifact.h"
#include "screens/character/character_templates.h"
#include "screens/dungeon/dungeon_templates.h"
#include "screens/inventory/inventory_templates.h"
#include "screens/options/options_templates.h"
#include "screens/rune/rune_templates.h"
#include "screens/shop/shop_templates.h"
#include "screens/skill/popup_skill_unlock.h"

namespace app {

void RegisterTemplates() {
    RegisterSharedPopupTemplates();

    // The templates of the forge.
    RegisterForgeTemplates();

    // The templates of the inventory and the item panel.
    RegisterInventoryTemplates();

    // The templates of the side view.
    RegisterSideViewTemplates();

    // The templates of the battle's effects, chests and coins.
    RegisterBattleEffectTemplates();

    // The templates of the skill, artifact and rune screens.
    RegisterSkillTemplates();
    RegisterArtifactTemplates();
    RegisterRuneTemplates();

    // The templates of the character and shop screens.
    RegisterCharacterTemplates();
    RegisterShopTemplates();

    // The templates of the achievement, delivery and crafting screens.

    // The templates of the options and the online services.
    RegisterOptionsTemplates();

    // The templates of the dungeons.
    RegisterFieldTemplates();
    RegisterDungeonTemplates();

    // The templates of the tutorial.
}

}  // namespace app
