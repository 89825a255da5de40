#include "forge_battle/town/town_tabs.h"

#include "forge_battle/forge/tab_reinforce.h"
#include "forge_battle/forge/tab_reinforce_layout.h"
#include "forge_battle/town/town_manager.h"
#include "screens/achieve/tab_achieve.h"
#include "screens/achieve/tab_achieve_layout.h"
#include "screens/artifact/tab_artifact.h"
#include "screens/character/tab_character.h"
#include "screens/character/tab_character_layout.h"
#include "screens/delivery/tab_delivery.h"
#include "screens/delivery/tab_delivery_layout.h"
#include "screens/dungeon/tab_dungeon.h"
#include "screens/dungeon/tab_dungeon_layout.h"
#include "screens/shop/tab_shop.h"
#include "screens/shop/tab_shop_layout.h"
#include "screens/skill/tab_skill.h"

// One line a tab; each builder makes its tab switched off and returns it.
void BuildTownTabs(TownManager& town, engine::Object* area) {
    // tabReinforce: the forge
    town.tabReinforce = BuildTabReinforce(area)->GetRef<Tab>();

    // tabSkill: the skill screen
    town.tabSkill = BuildTabSkill(area)->GetRef<Tab>();

    // tabArtifact: the artifact screen
    town.tabArtifact = BuildTabArtifact(area)->GetRef<Tab>();

    // tabCharacter: the character screen
    town.tabCharacter = BuildTabCharacter(area)->GetRef<Tab>();

    // tabDungeon: the dungeon screen
    town.tabDungeon = BuildTabDungeon(area)->GetRef<Tab>();

    // tabShop: the shop screen
    town.tabShop = BuildTabShop(area)->GetRef<Tab>();

    // tabAchieve: the achievement screen
    town.tabAchieve = BuildTabAchieve(area)->GetComponent<TabAchieve>()->GetRef<Tab>();

    // tabDelivery: the delivery screen
    town.tabDelivery = BuildTabDelivery(area)->GetComponent<TabDelivery>()->GetRef<Tab>();
}
