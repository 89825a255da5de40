#include "foundation/input/input_manager.h"

#include "platform/host/input.h"

void InputManager::ReserveEscape(const void* key, std::function<void()> action) {
    onEscape.push_back({key, std::move(action)});
}

void InputManager::RemoveEscape(const void* key) {
    for (auto it = onEscape.rbegin(); it != onEscape.rend(); ++it) {
        if (it->key == key) {
            onEscape.erase(std::next(it).base());
            break;
        }
    }
    Refresh();
}

void InputManager::ClearEscepe() {
    onEscape.clear();
}

void InputManager::CloseAllPopup() {
    auto actions = onEscape;  // each close removes itself from the stack
    for (auto& e : actions)
        if (e.action) e.action();
    onEscape.clear();
    Refresh();
}

void InputManager::Refresh() {
    onRefresh.Invoke();
}

void InputManager::CallEscape() {
    if (!onEscape.empty()) {
        auto newest = onEscape.back().action;
        if (newest) newest();
        Refresh();
        return;
    }
    // With no popup open the town returns to its main tab, or else the game asks whether to quit; both arrive
    // with the town and the message popups.
}

void InputManager::Update() {
    if (engine::Input::BackPressed()) CallEscape();
}
