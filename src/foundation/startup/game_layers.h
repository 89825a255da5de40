#pragma once
// The game's object layers, named once at start-up (physics queries and cameras go by them).

constexpr int kLayerRandomObject = 8;
constexpr int kLayerChest = 9;

void DefineGameLayers();
