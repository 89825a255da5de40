#pragma once
// The field dungeon's run: the floor it is on and the steps between floors, into the next one, out of the dungeon
// and out by defeat. The spirit's record keeps the floor to resume and whether it was cleared.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class DungeonData;
class Stage;

class Dungeon : public engine::Component {
public:
    /// The field dungeon is dungeon 1 of the dungeon table.
    static constexpr int32_t kFieldDungeonId = 1;

    engine::Ref<Stage> stage;
    int32_t stageNum = 0;
    /// The field dungeon's record while a run is set up; read by the floors, the spirit and the result popup.
    static inline DungeonData* data = nullptr;

    void Init(int32_t floor, bool isFirstStage);
    void LoadNextStage();
    void ExitStage();
    void FailStage();
};
