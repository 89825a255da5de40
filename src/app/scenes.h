#pragma once
// The game's scenes, registered with the world under their names.

namespace app {

constexpr const char* kFirstScene = "StartScene";

void RegisterScenes();

}  // namespace app
