#pragma once
// A pickup a monster leaves on the floor: gold, ruby, crystal or experience. It hops out and lies where it fell;
// when the floor is cleared it flies across the screen into its counter and pays there. A pickup that has started
// to fly pays once, even when the run is left before it lands.

#include <cstdint>

#include <glm/vec3.hpp>

#include "economy/creatures/drop_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class Stage;

class DropObject : public engine::Component {
public:
    enum class Phase { Pooled, Lying, Flying, Paid };
    static constexpr int kScatterOrder = 30;

    DropData data;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> sprite;
    Phase phase = Phase::Pooled;

    /// What a monster dying at a world point leaves: a potion, or three or four pickups of one kind.
    static void StartDrops(Stage& stage, glm::vec3 world);

    void Init(DropKind kind);
    /// Off to its counter; nothing for a pickup that is not lying on the floor.
    void Fly();
    /// Back to its pool; a pickup in flight pays first.
    void Remove();

private:
    void Pay();
    void StopScatter();
    static engine::Routine IScatter(engine::Ref<DropObject> self);
    static engine::Routine IFly(engine::Ref<DropObject> self, glm::vec3 target, int generation);
    static engine::Routine IDrops(engine::Ref<Stage> stage, glm::vec3 world, DropKind kind);

    engine::RoutineId scatter_;
    engine::Ref<engine::Component> scatterHost_;
    int generation_ = 0;
};
