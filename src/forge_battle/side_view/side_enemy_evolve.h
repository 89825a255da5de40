#pragma once
// The undying monster of the damage dungeon: it changes form at each attack, never loses hit points, and every blow
// it takes counts towards the run's damage total.

#include <string>
#include <vector>

#include "forge_battle/side_view/side_enemy.h"

class SideEnemyEvolve : public SideEnemy {
public:
    /// The forms still to come.
    std::vector<int32_t> objectList;

    void Setting(const std::vector<int32_t>& ids);
    /// Takes the form of a monster (unscaled); 0 keeps the present one.
    void Resetting(int32_t id);

    void SetState(STATE s) override;
    void CheckTimer() override;
    void Attack() override;
    void Hit(int64_t damage) override;
    bool IsDead() const override { return false; }
    void Death() override {}
    void InfoUpdate(SideCreatureInfo* info) override;
    void ForceRemove() override;
    void Remove() override;

protected:
    PoolManager::Kind PoolKind() const override { return PoolManager::Kind::Side_EnemyEvolve; }

private:
    /// The cast particles of the present form's attack, from the effect pool of that name.
    engine::Ref<engine::Object> castingObject;
    std::string castingName;
    void ReleaseCasting();
};
