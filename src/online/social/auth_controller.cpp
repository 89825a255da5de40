#include "online/social/auth_controller.h"

#include <fmt/format.h>

#include "platform/core/log.h"

namespace online {

void AuthController::InitializeServices() {
    if (!auth) {
        engine::Log::Info("Setting up authentication");
        auth = true;
        StateChanged(user);
    }
    // The registration token is noted, never its value.
    engine::Log::Info("Received a push registration token");
    app = true;
}

void AuthController::StateChanged(const std::optional<User>& current) {
    bool same = current.has_value() == user.has_value() && (!current || current->id == user->id);
    if (same) return;
    if (user && !current) engine::Log::Info("Signed out " + user->id);
    user = current;
    if (user) engine::Log::Info("Signed in " + user->id);
}

void AuthController::TokenAuth(const std::string& idToken, const std::string& displayName, std::function<void()> done) {
    if (idToken.empty()) {
        engine::Log::Error("SignInWithCredentialAsync encountered an error: no ID token");
        return;
    }
    // The local service takes the token's subject as the user id; the token itself is never logged.
    User signedIn{"auth-" + std::to_string(std::hash<std::string>{}(idToken) % 1000000007u), displayName};
    StateChanged(signedIn);
    engine::Log::Info(fmt::format("User signed in successfully: {0} ({1})", signedIn.displayName, signedIn.id));
    if (done) done();
}

void AuthController::CodeAuth(const std::string& code) {
    // A server code is exchanged for a credential like an ID token, with no follow-up.
    TokenAuth(code, user ? user->displayName : std::string());
}

void AuthController::AnonymousLogin() {
    User anonymous{"anonymous", ""};
    StateChanged(anonymous);
    engine::Log::Info(fmt::format("User signed in successfully: {0} ({1})", anonymous.displayName, anonymous.id));
}

std::optional<std::string> AuthController::GetUserId() const {
    if (!user) return std::nullopt;
    return user->id;
}

}  // namespace online
