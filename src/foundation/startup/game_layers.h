#pragma once
// The game's object layers, named once at start-up (physics queries and cameras go by them).

constexpr int kLayerRandomObject = 8;
constexpr int kLayerChest = 9;
/// The side view's fighters (their range tests look for each other by these) and the rest of its world.
constexpr int kLayerHero = 10;
constexpr int kLayerEnemy = 11;
constexpr int kLayerSideView = 12;
/// The field dungeon's room (walls, floor, dressing), its doors (only the spirit reaches them) and its potions
/// (only the spirit picks them up).
constexpr int kLayerField = 13;
constexpr int kLayerDoor = 14;
constexpr int kLayerPickup = 15;

void DefineGameLayers();
