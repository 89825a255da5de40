/*
 * Keeps one focused field for the whole program in focused_, and lets only that field read typed
 * input in Update. Edits go through SetValue, which filters, cuts and compares before it refreshes
 * the label and fires onChange. Show picks value or hint and has the caret placed by the printed
 * text.
 */
#include "platform/ui/text_input.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/utf8.h"
#include "platform/host/input.h"
#include "platform/ui/label.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

void PopCodePoint(std::string& utf8) {
    // For the bytes 61 C3 A9, A9 goes here as a continuation byte and C3 below, leaving 61.
    while (!utf8.empty() && IsContinuation(static_cast<unsigned char>(utf8.back())))
        utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

void TextInput::SetValue(std::string_view value) {
    std::string v;
    int count = 0;
    for (size_t i = 0; i < value.size();) {
        size_t start = i;
        char32_t cp = NextCodePoint(value, i);
        // Refused characters are skipped before the limit is checked, so they do not use up
        // maxLength.
        if (accepts && !accepts(cp)) continue;
        if (maxLength > 0 && count >= maxLength) break;
        v.append(value.substr(start, i - start));
        ++count;
    }
    if (v == value_) return;
    value_ = std::move(v);
    Show();
    onChange.Invoke();
}

void TextInput::SetFocus(bool focus) {
    if (focus == HasFocus()) return;
    if (focus) {
        // The old field clears focused_ itself, so it must finish before this one is stored.
        if (focused_) focused_->SetFocus(false);
        focused_ = this;
        focusedAt_ = Time::unscaledTime;
    } else {
        focused_ = nullptr;
    }
    Show();
}

void TextInput::OnDisable() {
    if (HasFocus()) focused_ = nullptr;
    Show();
}

void TextInput::Update() {
    if (!HasFocus()) return;
    std::string v = value_;
    for (int i = 0; i < Input::Backspaces(); ++i)
        PopCodePoint(v);
    v += Input::TypedText();
    if (v != value_) SetValue(v);
    if (Widget* c = caret.TryGet()) {
        // Lit for the first half of each second since focusing: on at 0.3 s, off at 0.7 s.
        bool on = std::fmod(Time::unscaledTime - focusedAt_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
        c->GetObject().SetActive(on);
    }
    if (Input::EnterPressed()) {
        // Focus goes first, so a submit listener may focus a field and have it stay focused.
        SetFocus(false);
        onSubmit.Invoke();
    }
}

void TextInput::Show() {
    if (Label* l = label.TryGet()) {
        bool empty = value_.empty() && !HasFocus();
        l->markup = false;  // typed brackets stay as typed
        l->SetText(empty ? hint : value_);
        l->color = empty ? hintColor : textColor;
    }
    if (Widget* c = caret.TryGet()) c->GetObject().SetActive(HasFocus());
    PlaceCaret();
}

void TextInput::PlaceCaret() {
    Label* l = label.TryGet();
    Widget* c = caret.TryGet();
    if (!l || !c) return;
    constexpr float kGap = 3;
    float printed = value_.empty() ? 0 : l->PrintedSize().x;
    Rect r = l->LocalRect();
    float x = l->style.hAlign == HAlign::Left     ? r.Left() + printed
              : l->style.hAlign == HAlign::Center ? r.Center().x + printed * 0.5f
                                                  : r.Right();
    c->GetObject().localPosition.x = l->GetObject().localPosition.x + x + kGap;
}

}  // namespace engine
