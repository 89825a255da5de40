/*
 * Turns the live widget tree into what a player could see and touch. VisibleWidgets gathers the
 * drawn widgets with their clipped screen rectangles, and the target search, the touchable check
 * and the lint all start from that list. Hit tests through the UI roots then tell whether a touch
 * would really arrive, since a visible widget can be covered by another. The object pointers
 * handed out belong to the world, so use them before the objects can be destroyed.
 */
#include "playtest/ui_probe.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/text/localization_manager.h"
#include "platform/animation/animator_library.h"
#include "platform/animation/skeleton_library.h"
#include "platform/audio/audio_library.h"
#include "platform/core/templates.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/text.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"

namespace playtest {
namespace {

// Matches whole names only: "Shop" fits "TabBar/Shop" but not "TabBar/PetShop".
bool EndsWithPath(const std::string& path, const std::string& target) {
    if (path == target) return true;
    return path.size() > target.size() && path.compare(path.size() - target.size(), target.size(), target) == 0 &&
           path[path.size() - target.size() - 1] == '/';
}

// An object counts as under itself, and a null object is under nothing.
bool IsUnder(const engine::Object* o, const engine::Object* ancestor) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

glm::vec4 ScreenRect(const engine::Widget& w, const engine::Camera& cam) {
    // The bounds start inside out so that the first corner sets both. A rotated widget gets the
    // upright box around its four corners.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (glm::vec2 corner : w.WorldCorners()) {
        glm::vec2 p = cam.WorldToScreen(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// The part of a widget's rectangle that its clipping panels let through; empty when they hide all of it.
glm::vec4 ClippedRect(const engine::Widget& w, const engine::Camera& cam, glm::vec4 r) {
    // Starts at the parent, so a panel on the widget's own object does not clip it. Nested
    // clipping panels narrow the rectangle one after another.
    for (const engine::Object* o = w.GetObject().Parent(); o; o = o->Parent()) {
        const auto* panel = o->GetComponent<engine::Panel>();
        if (!panel || !panel->clipping) continue;
        const engine::Rect clip = panel->ClipRegion();
        const glm::mat3 m = o->WorldMatrix();
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (glm::vec2 corner : {glm::vec2{clip.x, clip.y}, glm::vec2{clip.x + clip.w, clip.y + clip.h}}) {
            glm::vec2 p = cam.WorldToScreen(glm::vec2(m * glm::vec3(corner, 1)));
            // Sorting the projected corners keeps lo at the top left even where the projection
            // flips an axis.
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const float x0 = std::max(r.x, lo.x), y0 = std::max(r.y, lo.y);
        const float x1 = std::min(r.x + r.z, hi.x), y1 = std::min(r.y + r.w, hi.y);
        // Clamped so that no overlap gives zero, not a negative size: x from 100 to 200 against a
        // clip from 250 to 400 gives x0 250, x1 200 and width 0, which OnScreen then rejects.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return r;
}

bool OnScreen(const glm::vec4& r, int w, int h) {
    // Partly visible is enough, but a rectangle that merely touches an edge is out: x -50 with
    // width 50 ends at 0 and fails.
    return r.z > 0 && r.w > 0 && r.x < w && r.y < h && r.x + r.z > 0 && r.y + r.w > 0;
}

}  // namespace

std::vector<WidgetInfo> VisibleWidgets(int screenWidth, int screenHeight) {
    std::vector<WidgetInfo> out;
    for (engine::UIRoot* root : engine::World::Current().FindObjectsOfType<engine::UIRoot>()) {
        const engine::Camera* cam = root->camera.TryGet();
        if (!cam || !root->IsActiveAndEnabled()) continue;
        for (engine::Widget* w : root->GetObject().GetComponentsInChildren<engine::Widget>()) {
            if (!w->IsActiveAndEnabled() || !w->WasDrawn() || w->FinalAlpha() <= 0) continue;
            WidgetInfo info;
            info.rect = ClippedRect(*w, *cam, ScreenRect(*w, *cam));
            if (!OnScreen(info.rect, screenWidth, screenHeight)) continue;
            info.path = w->GetObject().Path();
            info.touchable = w->touchable;
            info.object = w->object();
            if (auto* label = dynamic_cast<engine::Label*>(w)) {
                info.text = engine::StripMarkup(label->GetText());
                info.overflowed = label->Fitted().layout.overflowed;
            } else if (auto* sprite = dynamic_cast<engine::UISprite*>(w)) {
                info.sprite = sprite->SpriteName();
            }
            out.push_back(std::move(info));
        }
    }
    return out;
}

std::string TreeJson(const std::vector<WidgetInfo>& widgets) {
    // Made an array up front, so that no widgets gives [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& w : widgets)
        list.push_back(
            {{"path", w.path},
             {"rect", {std::lround(w.rect.x), std::lround(w.rect.y), std::lround(w.rect.z), std::lround(w.rect.w)}},
             {"text", w.text},
             {"touchable", w.touchable}});
    return list.dump();
}

bool ScrollIntoView(engine::Object* object) {
    bool moved = false;
    for (engine::Object* o = object->Parent(); o; o = o->Parent()) {
        // Goes on past the first scroll view, because a list inside another list needs both moved.
        // The result says that an enclosing scroll view was found and asked to scroll.
        if (auto* scroll = o->GetComponent<engine::ScrollView>()) {
            scroll->ScrollToChild(*object, true);
            moved = true;
        }
    }
    return moved;
}

std::optional<TargetPoint> FindTarget(const std::string& path, int screenWidth, int screenHeight, std::string& why) {
    auto widgets = VisibleWidgets(screenWidth, screenHeight);
    const WidgetInfo* best = nullptr;
    for (const auto& w : widgets) {
        if (!EndsWithPath(w.path, path)) continue;
        // The first match stands unless it is not touchable and a later one is, so a button wins
        // over a plain widget whose path has the same ending.
        if (!best || (w.touchable && !best->touchable)) best = &w;
    }
    if (!best) {
        why = "no visible object ends with the path " + path;
        return std::nullopt;
    }
    glm::vec2 pixel{best->rect.x + best->rect.z * 0.5f, best->rect.y + best->rect.w * 0.5f};
    engine::UIRoot* root = best->object->GetComponentInParent<engine::UIRoot>();
    if (root) {
        engine::Object* hit = root->HitTest(root->PixelToWorld(pixel));
        // Either direction counts: the hit may be a child of the target, such as a button's icon,
        // or a parent that takes touches for it. Anything else means that the target is covered,
        // and the reason names what would be touched.
        if (!hit || !(IsUnder(hit, best->object) || IsUnder(best->object, hit))) {
            why = fmt::format("a touch on {} would reach {}", path, hit ? hit->Path() : std::string("nothing"));
            return std::nullopt;
        }
    }
    return TargetPoint{pixel, best->object};
}

engine::Object* TouchedAt(glm::vec2 pixel) {
    for (engine::UIRoot* root : engine::World::Current().FindObjectsOfType<engine::UIRoot>()) {
        if (!root->IsActiveAndEnabled() || !root->camera.TryGet()) continue;
        // The first root that reports a hit answers for all, in the order the world lists them;
        // roots without a camera are passed over.
        if (engine::Object* hit = root->HitTest(root->PixelToWorld(pixel))) return hit;
    }
    return nullptr;
}

bool AnythingTouchable(int screenWidth, int screenHeight) {
    for (const auto& w : VisibleWidgets(screenWidth, screenHeight)) {
        if (!w.touchable) continue;
        // Being touchable is not enough: under a covering popup the hit belongs to another branch,
        // and the widget does not count.
        engine::Object* hit = TouchedAt({w.rect.x + w.rect.z * 0.5f, w.rect.y + w.rect.w * 0.5f});
        if (hit && (IsUnder(hit, w.object) || IsUnder(w.object, hit))) return true;
    }
    return false;
}

namespace {

constexpr int kTextQuitQuestion = 100151;
constexpr int kTextOtherPlayerQuestion = 100157;
constexpr const char* kPreviewPopup = "Panel_LoadData";
constexpr const char* kConfirmButtons[] = {"Ok", "Submit", "Yes"};

/// The popup that holds an object: its nearest ancestor named for a template.
engine::Object* PopupOf(engine::Object* o) {
    // Finding the prefix at position 0 makes this a "starts with" test. The object itself may be
    // the popup, and null in gives null out, which ConfirmsQuitOrWipe relies on when nothing was
    // hit.
    for (; o; o = o->Parent())
        if (o->Name().rfind("Panel_", 0) == 0) return o;
    return nullptr;
}

bool HoldsText(engine::Object& popup, const std::string& text) {
    // The whole text has to be equal once the label's markup is gone; a label that merely contains
    // the question does not count.
    for (engine::Label* label : popup.GetComponentsInChildren<engine::Label>())
        if (engine::StripMarkup(label->GetText()) == text) return true;
    return false;
}

}  // namespace

bool ConfirmsQuitOrWipe(glm::vec2 pixel) {
    engine::Object* hit = TouchedAt(pixel);
    engine::Object* popup = PopupOf(hit);
    if (!popup) return false;
    bool confirm = false;
    // The touch may land on a child of the button, so each object from the hit up to the popup,
    // leaving out the popup, is compared by exact name.
    for (engine::Object* o = hit; o && o != popup; o = o->Parent())
        for (const char* name : kConfirmButtons)
            confirm = confirm || o->Name() == name;
    if (!confirm) return false;
    // This popup is known by its name alone; others must show one of the two questions, looked up
    // in the current texts.
    if (popup->Name() == kPreviewPopup) return true;
    auto* texts = LocalizationManager::I();
    if (!texts) return false;
    for (int id : {kTextQuitQuestion, kTextOtherPlayerQuestion})
        if (HoldsText(*popup, texts->LoadText(id))) return true;
    return false;
}

std::vector<std::string> LintProblems(int screenWidth, int screenHeight) {
    std::vector<std::string> problems;
    // Matches "{0}" and "{1:N0}" but not "{}" or "{name}". Static, so the pattern is compiled only
    // once.
    static const std::regex placeholder(R"(\{[0-9]+(:[^}]*)?\})");
    for (const auto& w : VisibleWidgets(screenWidth, screenHeight)) {
        if (w.text.empty()) continue;
        if (w.overflowed) problems.push_back("text leaves its box: " + w.path + " \"" + w.text + "\"");
        // The rectangle is already cut by clipping panels, so text hidden inside a scroll list is
        // not reported. Text wholly off the screen never gets this far.
        if (w.rect.x < 0 || w.rect.y < 0 || w.rect.x + w.rect.z > screenWidth || w.rect.y + w.rect.w > screenHeight)
            problems.push_back("text leaves the screen: " + w.path);
        if (std::regex_search(w.text, placeholder))
            problems.push_back("unfilled placeholder: " + w.path + " \"" + w.text + "\"");
    }
    // From here on the problems come from what the libraries recorded as missing, not from the
    // widgets now visible. The code is padded to four hex digits, so é would read U+00E9.
    for (char32_t c : engine::Text::MissingGlyphs())
        problems.push_back(fmt::format("missing glyph U+{:04X}", uint32_t(c)));
    auto list = [&problems](const char* what, const std::vector<std::string>& names) {
        for (const auto& n : names)
            problems.push_back(std::string(what) + " not found: " + n);
    };
    list("sprite", engine::SpriteLibrary::Missing());
    list("sound", engine::AudioLibrary::Missing());
    list("rig", engine::SkeletonLibrary::Missing());
    list("animator", engine::AnimatorLibrary::Missing());
    list("template", engine::Templates::Missing());
    if (auto* texts = LocalizationManager::I())
        for (int id : texts->MissingIds())
            problems.push_back("text id not found: " + std::to_string(id));
    return problems;
}

}  // namespace playtest
