/*
 * Runs the number question: picks a number, draws it digit by digit, collects the typed text and
 * compares the two as strings. Open raises the clock's Macro flag, and the right answer in
 * OnClickSubmit is what takes it down again, so the two must stay paired. ResetAnswer clears the
 * input and picks a number, then DrawNumber rebuilds the picture from `answer`, both on opening
 * and after a wrong answer.
 */
#include "forge_battle/forge/popup_macro.h"

#include <vector>

#include "foundation/clock/time_manager.h"
#include "foundation/data/global.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/text_input.h"
#include "platform/ui/theme.h"

namespace {

constexpr float kMaxTilt = 45;
constexpr float kMinScale = 0.8f, kMaxScale = 1.5f;
constexpr int kEraseKey = -1;

}  // namespace

// Subtracts half the row's width from each step: three digits sit at -60, 0, 60 and four at -90,
// -30, 30, 90.
float PopupMacro::DigitX(int i, int n) {
    return kDigitStep * float(i) - (kDigitStep * float(n) - kDigitStep) / 2;
}

void PopupMacro::Open() {
    if (auto* clock = TimeManager::instance) clock->AddTimeFlag(TimeFlag::Macro);
    if (auto* digit = labelDigit.TryGet()) digit->GetObject().SetActive(false);
    ResetAnswer();
}

void PopupMacro::Close() {}

void PopupMacro::ResetAnswer() {
    if (auto* field = input.TryGet()) field->SetValue("");
    engine::Random& r = Global::Rand();
    // The upper end of an integer Range is exclusive, hence the + 1.
    const int count = r.Range(kMinDigits, kMaxDigits + 1);
    answer.clear();
    // Leading zeros are possible, which is why the answer is kept as text: "042" is not matched by
    // "42".
    for (int i = 0; i < count; ++i)
        answer.push_back(char('0' + r.Range(0, 10)));
    DrawNumber();
}

void PopupMacro::DrawNumber() {
    engine::Object* parent = container.TryGet();
    engine::Label* digit = labelDigit.TryGet();
    if (!parent || !digit) return;
    // Works on a copy of the list, since destroying a child may change the parent's own list
    // during the loop.
    const std::vector<engine::Object*> old(parent->Children().begin(), parent->Children().end());
    for (engine::Object* child : old)
        engine::Object::Destroy(child);
    engine::Random& r = Global::Rand();
    const int n = int(answer.size());
    for (int i = 0; i < n; ++i) {
        engine::Object* copy = engine::Object::Create("Digit", parent);
        auto* label = copy->AddComponent<engine::Label>();
        label->style = digit->style;
        label->size = digit->size;
        label->depth = digit->depth;
        label->SetText(std::string(1, answer[size_t(i)]));
        copy->localPosition = {DigitX(i, n), 0, 0};
        copy->localRotation = r.Range(-kMaxTilt, kMaxTilt);
        const float sx = r.Range(kMinScale, kMaxScale), sy = r.Range(kMinScale, kMaxScale);
        copy->localScale = {sx, sy, 1};
        float rgb[3] = {0, 0, 0};
        // The second pick may hit the same channel and overwrite the first. Picks 0 and 2 with 0.4
        // give (0.4, 0, 1); picks 1 and 1 give pure green. One channel is always full, so a digit
        // is never black.
        rgb[r.Range(0, 3)] = r.Value01();
        rgb[r.Range(0, 3)] = 1;
        label->color = engine::Color{rgb[0], rgb[1], rgb[2], 1};
    }
}

void PopupMacro::OnClickKey(int digit) {
    auto* field = input.TryGet();
    if (!field) return;
    std::string value = field->Value();
    if (digit == kEraseKey) {
        if (!value.empty()) value.pop_back();
    } else if (int(value.size()) < kMaxDigits) {
        value.push_back(char('0' + digit));
    }
    field->SetValue(value);
}

void PopupMacro::OnClickSubmit() {
    auto* field = input.TryGet();
    if (field && field->Value() == answer) {
        if (auto* clock = TimeManager::instance) clock->RemoveTimeFlag(TimeFlag::Macro);
        // BaseClose, because this class overrides Close to do nothing.
        BaseClose();
        return;
    }
    ResetAnswer();
}
