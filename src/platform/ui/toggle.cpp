/*
 * Keeps the enabled toggles in one list, through which a toggle switched on finds and switches off
 * the others in its group. A disabled toggle is not in that list, so it keeps its value.
 */
#include "platform/ui/toggle.h"

#include <algorithm>
#include <vector>

#include "platform/ui/widget.h"

namespace engine {
namespace {
std::vector<Toggle*> g_live;  // enabled toggles, for their groups
}

void Toggle::Awake() {
    ShowMarks();
}
void Toggle::OnEnable() {
    g_live.push_back(this);
}
void Toggle::OnDisable() {
    std::erase(g_live, this);
}

Toggle* Toggle::GetActiveToggle(int group) {
    for (Toggle* t : g_live)
        if (t->group == group && t->value_) return t;
    return nullptr;
}

void Toggle::ShowMarks() {
    if (Widget* w = activeMark.TryGet()) w->GetObject().SetActive(value_);
    if (Widget* w = inactiveMark.TryGet()) w->GetObject().SetActive(!value_);
}

void Toggle::Set(bool value, bool notify) {
    if (value == value_) return;
    value_ = value;
    if (value && group != 0) {
        // A copy, because listeners run by the nested Set may enable or disable toggles and so
        // change g_live.
        std::vector<Toggle*> others = g_live;
        for (Toggle* t : others)
            if (t != this && t->group == group && t->value_) t->Set(false, notify);
    }
    ShowMarks();
    if (!notify) return;
    // Restored afterwards, even on a throw, because a listener may set another toggle.
    Toggle* previous = current_;
    current_ = this;
    try {
        onChange.Invoke();
    } catch (...) {
        current_ = previous;
        throw;
    }
    current_ = previous;
}

void Toggle::OnPointerClick() {
    if (group != 0 && value_ && !optionCanBeNone) return;
    Set(!value_);
}

}  // namespace engine
