#pragma once
// One floor of the field dungeon; the same object serves every floor. Setting a floor up clears what the last one
// left, picks the floor's stage row, makes its monsters (bosses on a boss floor) and starts its music; once no
// monster is left the floor is cleared: it pays, opens the doors (or, on a boss floor, ends the run) and sends
// every pickup to its counter.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "foundation/resources/pool_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class BaseCreature;
class DropObject;
struct StageData;

class Stage : public engine::Component {
public:
    /// `CHECK`: monsters are alive and the clear is watched.
    enum class STATE : int32_t { CREATE = 0, CHECK = 1, CLEAR = 2, FAIL = 3 };
    /// How far around a boss its split slimes land, in floor units.
    static constexpr float kSplitSpread = 50;

    STATE state = STATE::CREATE;
    /// The live fighters' parent, and the parent of potions, pickups and hit sparks.
    engine::Ref<engine::Object> ObjectField, EffectField;
    std::vector<engine::Ref<DropObject>> dropList;
    /// The monsters made on this floor, in the order they were made.
    std::vector<engine::Ref<BaseCreature>> checkList;
    const StageData* data = nullptr;
    int32_t stageNum = 0;
    bool isFirstStage = false;
    /// The walkable part of the room in floor units: nobody is ever placed or moved outside it.
    glm::vec2 roomMin{-130, -230}, roomMax{130, 210};

    static inline bool isBoss = false;
    /// Hit points left and in all of the floor's bosses.
    static inline int64_t bossHp = 0, bossRealHp = 0;

    /// The floor the field dungeon plays; null without one.
    static Stage* Current();
    static float BossRatio();
    static void ResetStatics();

    void Init(int32_t num, bool firstStage, bool isClear);
    void Clear();
    void SetState(STATE s);
    /// No fighter is left on the floor.
    bool CheckClear() const;
    BaseCreature* CreateEnemy(PoolManager::Kind kind, glm::vec2 pos, bool isNotBoss);
    void BossHp(int64_t damage);
    /// Takes every monster and pickup of the floor away (the run is over).
    void AllRemove();
    /// Nothing on the floor asks for it.
    void CreateObject() {}
    /// A point of the floor brought inside the room.
    glm::vec2 InsideRoom(glm::vec2 p) const;

protected:
    void FixedUpdate() override;

private:
    void ClearLeftovers();
    void MakeMonsters();
    void StartFloor(bool isClear);
};
