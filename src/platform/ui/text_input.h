#pragma once
// A field the player types into: a click focuses it (and a press elsewhere takes the focus away), typed text and
// erase come from Input, Enter submits. Its label shows the value with a blinking caret, or the hint when empty.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/graphics/color.h"
#include "platform/ui/pointer_handler.h"

namespace engine {

class Label;
class Widget;

class TextInput : public Component, public PointerHandler {
public:
    static constexpr float kCaretBlinkSeconds = 0.5f;

    Ref<Label> label;
    Ref<Widget> caret;
    std::string hint;
    Color textColor = Color::White(), hintColor{1, 1, 1, 0.5f};
    /// Most characters (code points) the value may hold; 0 for no limit.
    int maxLength = 0;
    /// Which characters may be typed; all when empty.
    std::function<bool(char32_t)> accepts;
    Event<> onChange;
    Event<> onSubmit;

    const std::string& Value() const { return value_; }
    /// Sets the value (cut to maxLength); fires onChange when it changed.
    void SetValue(std::string_view value);
    bool HasFocus() const { return focused_ == this; }
    void SetFocus(bool focus);
    static TextInput* Focused() { return focused_; }

    void OnPointerClick() override { SetFocus(true); }

protected:
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;

private:
    void Show();
    void PlaceCaret();
    static inline TextInput* focused_ = nullptr;
    std::string value_;
    double focusedAt_ = 0;
};

/// Drops the last code point.
void PopCodePoint(std::string& utf8);

}  // namespace engine
