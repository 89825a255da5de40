#pragma once
// The back-key stack (the closes of the open popups, newest last), the refresh broadcast that redraws the open popups
// and the town tabs after any change, and the touch test for tappable world objects.

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "foundation/startup/singleton.h"
#include "platform/core/event.h"

namespace engine {
class Camera;
}

/// A world object that can take a tap in a 2D view (the side-view chest, a thrown-out random object).
class IRaycast {
public:
    virtual ~IRaycast() = default;
    virtual bool OnRaycast() = 0;
};

class InputManager : public Singleton<InputManager> {
public:
    /// `key` identifies the action (a popup passes itself), so it can be removed again.
    void ReserveEscape(const void* key, std::function<void()> action);
    /// Removes the newest action under `key`, then refreshes.
    void RemoveEscape(const void* key);
    void ClearEscepe();
    /// Runs every reserved action, oldest first, empties the stack and refreshes.
    void CloseAllPopup();
    void Refresh();
    /// The back key: closes the newest popup; else returns the town to its main tab; else asks whether to quit.
    void CallEscape();
    /// Asks the tapped world object under the pointer (a circle of `radius` world units on the named layers; layer
    /// 0 when none are named) whether it takes the tap.
    static bool Raycast2D(const engine::Camera& camera, float radius, std::initializer_list<std::string_view> layers);
    int EscapeCount() const { return int(onEscape.size()); }

    engine::Event<> onRefresh;

protected:
    void Update() override;

private:
    struct Escape {
        const void* key;
        std::function<void()> action;
    };
    std::vector<Escape> onEscape;
};
