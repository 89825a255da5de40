#pragma once
// The battle's banners on the interface: the mission banner in the strip under the side view, the field dungeon's
// stage banner, the clear and game-over marks, and the hit-point bar.

namespace engine {
class Object;
}
class TownManager;
class UIManager;

/// Builds the mission banner and the stage banner under the interface root and hands them to the screen manager.
void BuildBattleBanners(engine::Object* uiRoot, UIManager& ui, TownManager& town);
/// Registers the clear and game-over marks and the hit-point bar.
void RegisterBattleBannerTemplates();
