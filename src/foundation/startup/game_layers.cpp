#include "foundation/startup/game_layers.h"

#include "platform/physics/layers.h"

void DefineGameLayers() {
    engine::Layers::Reset();
    engine::Layers::Define(kLayerRandomObject, "RandomObject");
    engine::Layers::Define(kLayerChest, "Chest");
}
