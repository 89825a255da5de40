#pragma once
// What the scripted player can see of the interface: the visible widgets, where they are on the screen, and which
// object a touch at a point would reach.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace playtest {

struct WidgetInfo {
    std::string path;
    glm::vec4 rect;      ///< the part its clipping panels show: x, y, width, height in screen pixels, origin top-left
    std::string text;    ///< a label's text without markup; empty for other widgets
    std::string sprite;  ///< the picture a sprite widget shows; empty for other widgets
    bool touchable = false;
    bool overflowed = false;
    engine::Object* object = nullptr;
};

/// Every widget drawn in the last frame that is active, not transparent and on the screen.
std::vector<WidgetInfo> VisibleWidgets(int screenWidth, int screenHeight);
std::string TreeJson(const std::vector<WidgetInfo>& widgets);

struct TargetPoint {
    glm::vec2 pixel;
    engine::Object* object;
};
/// The screen point of the end of an object's path, scrolling it into view first when it sits in a scroll list.
/// Fails (with why) when no active object has that path, or a touch there would reach something else.
std::optional<TargetPoint> FindTarget(const std::string& path, int screenWidth, int screenHeight, std::string& why);
/// Scrolls every scroll list that holds the object so it shows; true when one moved.
bool ScrollIntoView(engine::Object* object);

/// The object a touch at a screen point would reach; null when none.
engine::Object* TouchedAt(glm::vec2 pixel);
/// Whether some visible widget would take a touch at its middle.
bool AnythingTouchable(int screenWidth, int screenHeight);
/// Whether a touch at the point would confirm leaving the game or replacing the save: the yes of the quit question
/// or of the other-player question, or the accept of the cloud save's preview.
bool ConfirmsQuitOrWipe(glm::vec2 pixel);

/// What lint finds: texts that leave their box or the screen, unfilled placeholders, missing glyphs, and every
/// sprite, clip, rig, template or text id asked for and not found.
std::vector<std::string> LintProblems(int screenWidth, int screenHeight);

}  // namespace playtest
