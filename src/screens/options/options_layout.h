#pragma once
// Shared pieces of the options' templates.

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/ui/kit.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace options_layout {

inline constexpr const char* kLoadingCoverName = "LoadingCover";

/// The text of an id in the current language.
std::string Text(int id);
/// A kit popup frame with its component, the opening animation and the close button bound; `body` gets the body.
engine::Object* Frame(engine::Object* parent, const char* name, std::string_view title, glm::vec2 size,
                      engine::Object*& body);
engine::Button* MakeButton(engine::Object* parent, const char* name, engine::kit::ButtonKind kind,
                           std::string_view text, glm::vec2 size, glm::vec2 at);
engine::Label* MakeText(engine::Object* parent, const char* name, std::string_view text, const engine::TextStyle& style,
                        engine::Color color, glm::vec2 size, glm::vec2 at);

/// The templates, one per screen.
engine::Object* BuildOption(engine::Object* parent);
engine::Object* BuildCoupon(engine::Object* parent);
engine::Object* BuildCheat(engine::Object* parent);
engine::Object* BuildCredit(engine::Object* parent);
engine::Object* BuildLoadData(engine::Object* parent);
engine::Object* BuildBurnIn(engine::Object* parent);
/// The cover shown while a video loads or a cloud request is out (switched off).
engine::Object* BuildLoadingCover(engine::Object* parent);

}  // namespace options_layout
