#pragma once
// A monster of the side view. It never walks: it stands where its block put it and the scrolling world carries it
// towards the hero. Dying, it throws its gold to the wallet and goes back to its pool.

#include "economy/inventory/money_type.h"
#include "forge_battle/side_view/side_creature.h"
#include "foundation/resources/pool_manager.h"

#include <glm/vec2.hpp>

class SideEnemy : public SideCreature {
public:
    MoneyType rewardType = MoneyType::None;
    int64_t rewardNum = 0;
    /// Kept apart from the transform so that scrolling adds up exactly.
    glm::vec2 pos{0};
    /// Where the last fixed step found it: the body is drawn between there and `pos`, so it glides at any frame
    /// rate although the rules step fifty times a second.
    glm::vec2 shownFrom{0};

    /// Sizes the body (by the table's scale, facing left) and the box its foes look for.
    void FitBody(float scale);

    /// Takes a stat record already grown to the stage.
    void Setting(const ObjectData& data);
    void SetReward(MoneyType type, int64_t num);

    void Init() override;
    void SetState(STATE s) override;
    void Move() override;
    void AttackEffect() override {}
    void Death() override;
    /// Leaves the stage at once unless already dying (a dying monster finishes by itself).
    virtual void ForceRemove();
    /// Back to the pool.
    virtual void Remove();

protected:
    void LateUpdate() override;
    virtual PoolManager::Kind PoolKind() const { return PoolManager::Kind::Side_Enemy; }
    void ReturnToPool();

private:
    static engine::Routine RemoveAfterDeath(engine::Ref<SideEnemy> self, uint32_t life);
};
