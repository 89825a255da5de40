/*
 * Resets the layer table, then names layers 8 to 15, so a repeated call starts over instead of
 * adding to the earlier definitions.
 */
#include "foundation/startup/game_layers.h"

#include "platform/physics/layers.h"

void DefineGameLayers() {
    engine::Layers::Reset();
    engine::Layers::Define(kLayerRandomObject, "RandomObject");
    engine::Layers::Define(kLayerChest, "Chest");
    engine::Layers::Define(kLayerHero, "Hero");
    engine::Layers::Define(kLayerEnemy, "Enemy");
    engine::Layers::Define(kLayerSideView, "SideView");
    engine::Layers::Define(kLayerField, "Field");
    engine::Layers::Define(kLayerDoor, "Door");
    engine::Layers::Define(kLayerPickup, "Pickup");
}
