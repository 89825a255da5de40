/*
 * Heals whoever touches the potion, then plays its end and returns it to the pool. The same object
 * is used again and again, so what a pickup changes (collider, colour, sorting order) is put back
 * either in OnEnable or at the end of IFade.
 */
#include "forge_battle/field/potion.h"

#include "economy/characters/character.h"
#include "forge_battle/field/base_creature.h"
#include "forge_battle/field/base_object.h"
#include "forge_battle/field/field_rules.h"
#include "forge_battle/field/stage.h"
#include "forge_battle/effects/pooled.h"
#include "foundation/data/data_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"

namespace {
constexpr engine::Color kFlash{1, 1, 1, 0.9f};
}  // namespace

void Potion::OnEnable() {
    // The last pickup switched the collider off; without this a reused potion could not be taken.
    if (auto* c = collider.TryGet()) c->SetEnabled(true);
    StartRoutine(ISort(GetRef<Potion>()));
}

engine::Routine Potion::ISort(engine::Ref<Potion> self) {
    // Sorting depends on the height on the floor, so it waits a frame for the potion to be put in
    // its place.
    co_await engine::NextFrame();
    if (!self) co_return;
    const int order = BaseObject::SortingOrder(self->GetObject().localPosition.y, kOrderOffset);
    if (auto* s = self->sprite.TryGet()) s->sortingOrder = order;
    if (auto* s = self->shadow.TryGet()) s->sortingOrder = order - 1;
    if (auto* s = self->effect.TryGet()) s->sortingOrder = order + 1;
}

void Potion::OnTriggerEnter(engine::Collider& other) {
    auto* trigger = collider.TryGet();
    if (!trigger || !trigger->Enabled()) return;
    // Switched off before the heal, so that a second contact during the flash and fade does not
    // heal again.
    trigger->SetEnabled(false);
    if (auto* drinker = other.GetObject().GetComponent<BaseCreature>())
        drinker->IncreaseHp(field_rules::PotionHeal(DataManager::spirit.objectData.hp));
    // With no fighters left on the field the game is saved right after the heal; during a fight it
    // is not.
    if (Stage* stage = Stage::Current(); stage && stage->CheckClear()) DataManager::SaveAllData();
    if (engine::Component* host = pooled::LongLivedHost()) host->StartRoutine(IFade(GetRef<Potion>()));
}

engine::Routine Potion::IFade(engine::Ref<Potion> self) {
    auto* picture = self->sprite.TryGet();
    const int order = picture ? picture->sortingOrder : 0;
    if (picture) {
        picture->sortingOrder = kFlashOrder;
        picture->flash = kFlash;
    }
    co_await engine::WaitSeconds{kFlashSeconds};
    if (!self) co_return;
    if (auto* s = self->sprite.TryGet()) {
        s->flash = engine::Color::Clear();
        s->sortingOrder = order;
    }
    for (float t = 0; t < kFadeSeconds; t += engine::Time::deltaTime) {
        // Falls evenly from 1: after 0.25 of the 0.5 seconds the alpha is 0.5.
        const float alpha = 1 - t / kFadeSeconds;
        if (auto* s = self->sprite.TryGet()) s->color.a = alpha;
        if (auto* s = self->effect.TryGet()) s->color.a = alpha;
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    // Back to opaque before pooling, or the next potion from this object would appear invisible.
    if (auto* s = self->sprite.TryGet()) s->color.a = 1;
    if (auto* s = self->effect.TryGet()) s->color.a = 1;
    pooled::Return(self->object(), PoolManager::Kind::Potion);
}
