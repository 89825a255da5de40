#pragma once
// The game scene: the managers, the town and the field dungeon.

namespace engine {
class SceneLoad;
}

void BuildGameScene(engine::SceneLoad& load);
