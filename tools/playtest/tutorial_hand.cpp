/*
 * Chooses the tutorial's touch in one pass over the visible widgets. A lit window or its rim
 * decides at once; otherwise the touch prompt must be present, and the speech box serves only to
 * move the point off itself.
 */
#include "playtest/tutorial_hand.h"

#include <string>

namespace playtest {
namespace {

constexpr const char* kWindow = "Tutorial/BlindArea";
constexpr const char* kWindowRim = "Tutorial/BlindArea/Glow";
constexpr const char* kTouchPrompt = "Tutorial/MessageBox/WaitForTouch";
constexpr const char* kBox = "Tutorial/MessageBox";

// The slash keeps names whole: "UI/Tutorial/BlindArea" matches, "MyTutorial/BlindArea" does not.
bool Ends(const std::string& path, const char* tail) {
    const std::string t(tail);
    return path == t || (path.size() > t.size() && path.ends_with("/" + t));
}

glm::vec2 Middle(const glm::vec4& r) {
    return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
}

bool Inside(glm::vec2 p, const glm::vec4& r) {
    return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

}  // namespace

std::optional<glm::vec2> TutorialTouch(const std::vector<WidgetInfo>& widgets, int screenWidth, int screenHeight) {
    const WidgetInfo* box = nullptr;
    bool prompt = false;
    for (const auto& w : widgets) {
        if (Ends(w.path, kWindow) || Ends(w.path, kWindowRim)) return Middle(w.rect);
        if (Ends(w.path, kBox)) box = &w;
        if (Ends(w.path, kTouchPrompt)) prompt = true;
    }
    if (!prompt) return std::nullopt;
    // Any touch will do: one in the open, above or below the speech box.
    glm::vec2 p{screenWidth * 0.5f, screenHeight * 0.5f};
    // With y growing downwards on a screen 1000 high, a box covering the centre with its middle at
    // 600 sends the touch up to 250; with its middle at 500 or less, down to 750.
    if (box && Inside(p, box->rect)) p.y = Middle(box->rect).y > p.y ? screenHeight * 0.25f : screenHeight * 0.75f;
    return p;
}

}  // namespace playtest
