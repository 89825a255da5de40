#pragma once
// Where the town's parts sit on the 640 x 1138 interface (origin in the middle, y up), and the builder of the town:
// the tab bar and the area the tabs fill.

namespace engine {
class Object;
}
class TownManager;

namespace town_layout {

inline constexpr float kScreenHalfHeight = 569;
inline constexpr float kScreenWidth = 640;
/// The side view's ground line (its root sits 431 units below the top edge).
inline constexpr float kGroundY = 138;
/// The tab bar along the bottom edge.
inline constexpr float kTabBarHeight = 92;
inline constexpr float kTabBarTop = -kScreenHalfHeight + kTabBarHeight;
/// The strip just below the ground holds the battle's controls (the mission banner, the spirit's skills); every
/// tab other than the forge fills the space from there down to the tab bar.
inline constexpr float kBattleStripHeight = 86;
inline constexpr float kTabAreaTop = kGroundY - kBattleStripHeight;
inline constexpr float kTabAreaBottom = kTabBarTop;
inline constexpr float kTabAreaHeight = kTabAreaTop - kTabAreaBottom;
inline constexpr float kTabAreaCentreY = (kTabAreaTop + kTabAreaBottom) * 0.5f;

/// Widget depths: the side view's interface, then the forge, then the other tabs over it, then the bar. Popups sit
/// far above (the popup parent starts at 100).
inline constexpr int kBattleHudDepth = 10;
inline constexpr int kForgeDepth = 20;
inline constexpr int kTabDepth = 40;
inline constexpr int kTabBarDepth = 80;

}  // namespace town_layout

/// Builds the town under the interface root: its manager, the tab area with every tab, and the tab bar.
TownManager* BuildTown(engine::Object* uiRoot);
