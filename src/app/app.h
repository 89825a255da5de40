#pragma once
// The game put together: folders, the world, the window, the content and the scenes. One App is one run of the
// game; making a new one resets every process-wide manager and static, so a test can play several runs in a row.

#include <memory>
#include <optional>
#include <string>

#include "app/folders.h"
#include "app/launch_options.h"

namespace engine {
class Clock;
class Host;
class PreferencesStore;
class SystemServices;
class World;
}  // namespace engine

namespace app {

class App {
public:
    struct Setup {
        LaunchOptions options;
        const engine::Clock* clock = nullptr;
        bool offscreen = false;      ///< draw without a display (the scripted player)
        bool temporaryData = false;  ///< with no --data, play in a fresh temporary folder
        /// A cloud save text to put in the store before the game starts (the scripted player's --save).
        std::string initialSave;
        /// Seeds the game's random source from the options' seed (the scripted player); otherwise from entropy.
        bool seeded = false;
    };

    explicit App(Setup setup);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Checks the folders, opens the window and loads the content and the first scene. False with one line in
    /// `error` when the game cannot start.
    bool Open(std::string& error);
    /// Plays on real time until the player quits.
    void Run();
    /// One frame of `seconds` (the scripted player's virtual clock).
    void RunFrame(double seconds);
    bool Finished() const;
    /// Quits as a player does: the game saves what it saves on quitting.
    void Quit();

    engine::Host& GetHost() { return *host_; }
    engine::World& GetWorld() { return *world_; }
    engine::PreferencesStore& GetStore() { return *store_; }

private:
    void ResetStatics();
    void LoadContent();

    Setup setup_;
    std::unique_ptr<engine::SystemServices> system_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::PreferencesStore> store_;
    std::unique_ptr<engine::Host> host_;
};

}  // namespace app
