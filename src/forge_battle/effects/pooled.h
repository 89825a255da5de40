#pragma once
// Handing pooled effects back. A piece switched off by its parent cannot be moved while the tree is being switched
// off around it, so that case waits a frame on a host that lives as long as the game scene.

#include "foundation/resources/pool_manager.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace pooled {

/// The game scene's flow manager while it is active, or null: routines there outlive any one effect.
engine::Component* LongLivedHost();
/// Back into the pool of its kind; destroyed when there is no such pool (or the kind is NONE).
void Return(engine::Object* object, PoolManager::Kind kind);
/// Back into an effect pool by the effect's name; destroyed when there is none.
void ReturnEffect(engine::Object* object, const std::string& effectName);
/// The same, done on the next frame (nothing happens when the object is gone by then).
void ReturnLater(engine::Object* object, PoolManager::Kind kind);
/// Destroyed on the next frame.
void DestroyLater(engine::Object* object);
/// A free object of a kind's pool under `parent`, or null when there is no such pool.
engine::Object* Take(PoolManager::Kind kind, engine::Object* parent);
engine::Object* TakeEffect(const std::string& effectName, engine::Object* parent);

}  // namespace pooled
