/*
 * Keeps the close actions of open popups as a stack and broadcasts a refresh when popups close.
 * Update turns a back press into CallEscape, which runs the newest action but takes nothing off
 * the stack itself. The entry goes when the closing popup calls RemoveEscape with its own key. An
 * entry whose action declines to close therefore stays on top and keeps taking the back key.
 */
#include "foundation/input/input_manager.h"

#include "forge_battle/town/town_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/world.h"
#include "platform/host/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"

void InputManager::ReserveEscape(const void* key, std::function<void()> action) {
    onEscape.push_back({key, std::move(action)});
}

void InputManager::RemoveEscape(const void* key) {
    for (auto it = onEscape.rbegin(); it != onEscape.rend(); ++it) {
        if (it->key == key) {
            // base() of a reverse iterator points one element past the one it stands for, so the
            // iterator is stepped on once before converting. The erase invalidates the loop's
            // iterators, so the loop must end here.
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
        // Copied out of the stack because the action usually erases its own entry, which would
        // destroy the function while it is still running.
        auto newest = onEscape.back().action;
        if (newest) newest();
        Refresh();
        return;
    }
    // With no popup open the town first returns to its main tab; on the main tab the game asks whether to quit.
    if (auto* town = TownManager::I(); town && town->GetObject().ActiveInHierarchy() && !town->isMainTab) {
        town->OnClickTabEquip();
        return;
    }
    if (auto* ui = UIManager::I()) {
        auto* texts = LocalizationManager::I();
        std::string title = texts ? texts->LoadText(Text_UI_Notice) : std::string();
        std::string question = texts ? texts->LoadText(Text_UI_QuitGameDesc) : std::string();
        ui->ShowYesNoPopup(title, question, [] { engine::World::Current().Quit(); });
    }
}

void InputManager::Update() {
    if (engine::Input::BackPressed()) CallEscape();
}

bool InputManager::Raycast2D(const engine::Camera& camera, float radius,
                             std::initializer_list<std::string_view> layers) {
    uint32_t mask = layers.size() == 0 ? engine::Layers::MaskOf(0) : engine::Layers::GetMask(layers);
    engine::Collider* hit = engine::Physics::TouchTest(camera, engine::Input::PointerPosition(), radius, mask);
    if (!hit) return false;
    auto* tappable = hit->GetObject().GetComponent<IRaycast>();
    // A collider whose object has no IRaycast counts as no tap, just like a miss.
    return tappable && tappable->OnRaycast();
}
