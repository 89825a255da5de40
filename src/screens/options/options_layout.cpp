/*
 * Wraps the engine's kit so that the options' builders can create a frame, button or text in one
 * call. The button and text helpers create the object, place it relative to its parent and return
 * the component instead of the object, ready for binding handlers or keeping a reference.
 */
#include "screens/options/options_layout.h"

#include "foundation/popups/popup_layout.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace options_layout {

// Gives an empty string while there is no LocalizationManager, so a template built then has blank
// texts.
std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

// The return value is the popup's root, where the component belongs; content goes under `body`,
// which is overwritten here.
engine::Object* Frame(engine::Object* parent, const char* name, std::string_view title, glm::vec2 size,
                      engine::Object*& body) {
    engine::Object* root = engine::kit::MakePopupFrame(parent, name, title, size);
    body = root->FindChild("Body");
    AddOpeningAnimation(root);
    return root;
}

engine::Button* MakeButton(engine::Object* parent, const char* name, engine::kit::ButtonKind kind,
                           std::string_view text, glm::vec2 size, glm::vec2 at) {
    engine::Object* o = engine::kit::MakeButton(parent, name, kind, text, size);
    o->localPosition = {at.x, at.y, 0};
    return o->GetComponent<engine::Button>();
}

engine::Label* MakeText(engine::Object* parent, const char* name, std::string_view text, const engine::TextStyle& style,
                        engine::Color color, glm::vec2 size, glm::vec2 at) {
    engine::Object* o = engine::kit::MakeLabel(parent, name, text, style, color, size);
    o->localPosition = {at.x, at.y, 0};
    return o->GetComponent<engine::Label>();
}

}  // namespace options_layout
