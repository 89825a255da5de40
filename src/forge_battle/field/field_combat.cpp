/*
 * Takes a spark or a damage number from its pool and sets it at a world point, under the stage's
 * effect field or the interface's field layer. Each function checks for its parent layer before it
 * takes anything, so nothing leaves the pool without a place to go.
 */
#include "forge_battle/field/field_combat.h"

#include "forge_battle/effects/damage.h"
#include "forge_battle/effects/effect.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/stage.h"
#include "foundation/ui/ui_manager.h"

namespace field_combat {

void ShowHitEffect(glm::vec3 world) {
    Stage* stage = Stage::Current();
    engine::Object* parent = stage ? stage->EffectField.TryGet() : nullptr;
    if (!parent) return;
    engine::Object* spark = pooled::Take(PoolManager::Kind::HIT, parent);
    if (!spark) return;
    spark->SetWorldPosition(world);
    // Tags the spark with the pool it was taken from.
    if (auto* effect = spark->GetComponent<Effect>()) effect->poolKind = PoolManager::Kind::HIT;
}

void ShowDamage(int64_t damage, bool critical, glm::vec3 world) {
    auto* ui = UIManager::I();
    engine::Object* layer = ui ? ui->Field.TryGet() : nullptr;
    if (!layer) return;
    if (engine::Object* o = pooled::Take(PoolManager::Kind::Damage, layer))
        if (auto* number = o->GetComponent<Damage>()) number->DungeonInit(damage, critical, world, kNumberRise);
}

}  // namespace field_combat
