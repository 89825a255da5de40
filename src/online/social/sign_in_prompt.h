#pragma once
// The games service's sign-in prompt: the device's profile with a sign-in and a cancel button, over everything else
// on screen.

#include <functional>

namespace engine {
struct GamesPlayer;
}

namespace online {

class SignInPrompt {
public:
    /// Shows the prompt; `answer` runs once with the player's choice (closing it is a no). With no interface on
    /// screen the profile is taken.
    static void Present(const engine::GamesPlayer& player, std::function<void(bool)> answer);
    static constexpr int kDepth = 3500;
};

}  // namespace online
