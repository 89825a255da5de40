#pragma once
// Where the side view sits and how it is built: the side world (its camera, landscape, field and hero) and its
// interface over the top of the town (the two fighters' plates, the stage banner with its progress points, the time
// limit, the skill buttons, the boss warning and the fall-back banner).

#include <string>

namespace engine {
class Object;
}
class SideViewManager;
class TownManager;

namespace side_view_layout {

/// Interface units to the side world's local units: at the side view's 9:16 scale of 0.8 a rig or picture made in
/// interface units shows at its own size.
inline constexpr float kUnit = 1.0f / (569.0f * 0.8f);
/// The hero's place on the ground line.
inline constexpr float kHeroX = -0.33f;
/// A monster's table scale of 0.25 draws its rig at three quarters of its own size.
inline constexpr float kMonsterScaleUnit = 3 * kUnit;

/// A monster's body in rig units: the box its foes look for, standing on the ground.
inline constexpr float kMonsterBoxWidth = 96;
inline constexpr float kMonsterBoxHeight = 84;

/// Draw order within the side world, back to front.
inline constexpr int kSkyOrder = -100;
inline constexpr int kHighCloudOrder = -95;
inline constexpr int kCloudOrder = -90;
inline constexpr int kFarOrder = -80;
inline constexpr int kMidOrder = -70;
inline constexpr int kGroundOrder = -60;
inline constexpr int kNearOrder = -50;
inline constexpr int kMonsterOrder = 0;
inline constexpr int kHeroOrder = 10;
inline constexpr int kEntryOrder = 100;

}  // namespace side_view_layout

/// Builds the side view: its world at the top of the scene and its interface under the interface root. Its objects
/// join the town's, so they hide with it for the field dungeon.
SideViewManager* BuildSideView(engine::Object* uiRoot, TownManager& town);
/// The pool templates of the side view's monsters.
void RegisterSideViewTemplates();
/// Makes sure the landscape template of a stage picture exists (built from its parallax layers).
void EnsureMapTemplate(const char* mapPath, const std::string& image);
