#pragma once
// The start scene: the title, and the way into the game.

namespace engine {
class SceneLoad;
}

void BuildStartScene(engine::SceneLoad& load);
