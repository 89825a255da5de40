#pragma once
// Signs the player in to the authentication service with the games service's ID token, and registers for push
// messages. A plain object owned by the sign-in manager; on this machine both services are local and only log.

#include <functional>
#include <optional>
#include <string>

namespace online {

class AuthController {
public:
    struct User {
        std::string id;
        std::string displayName;
    };

    /// Sets up authentication and push messaging and checks that the services are available.
    void InitializeServices();
    /// Signs in with a credential made from the ID token; `done` runs after a successful sign-in.
    void TokenAuth(const std::string& idToken, const std::string& displayName, std::function<void()> done = {});
    /// Signs in with a credential made from a games-service server code.
    void CodeAuth(const std::string& code);
    void AnonymousLogin();
    std::optional<std::string> GetUserId() const;

    bool auth = false;  ///< the authentication service is set up
    std::optional<User> user;
    bool app = false;  ///< the services' dependency check reported them available

private:
    void StateChanged(const std::optional<User>& current);
};

}  // namespace online
