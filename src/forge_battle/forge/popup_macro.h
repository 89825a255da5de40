#pragma once
// The question asked after an hour of unbroken tapping: a short number drawn askew, to be typed back. The game
// clock stands still until the answer matches; a wrong answer draws a new number. Nothing else closes it.

#include <string>

#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Object;
class TextInput;
}  // namespace engine

class PopupMacro : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Macro";
    static constexpr int kMinDigits = 3;
    static constexpr int kMaxDigits = 5;
    static constexpr float kDigitStep = 60;

    /// The template of one drawn digit, kept hidden.
    engine::Ref<engine::Label> labelDigit;
    engine::Ref<engine::TextInput> input;
    engine::Ref<engine::Object> container;
    std::string answer;

    void Open() override;
    /// Does nothing: only the right answer closes the question.
    void Close() override;
    void ResetAnswer();
    void DrawNumber();
    void OnClickSubmit();
    /// The on-screen keys: a digit, or the erase key (-1).
    void OnClickKey(int digit);

    /// Where digit i of n sits: centred, 60 apart.
    static float DigitX(int i, int n);
};
