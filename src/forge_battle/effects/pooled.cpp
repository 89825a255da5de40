/*
 * Takes objects out of their pools and gives them back, looking pools up by kind or by effect
 * name. Objects without a pool are destroyed on return. The delayed versions queue a routine on
 * the scene's flow manager, which does the same work a frame later.
 */
#include "forge_battle/effects/pooled.h"

#include "foundation/startup/game_scene_manager.h"
#include "platform/core/world.h"

namespace pooled {

namespace {

Pool* PoolOf(PoolManager::Kind kind) {
    if (kind == PoolManager::Kind::NONE) return nullptr;
    auto* pools = PoolManager::I();
    return pools ? (*pools)[kind] : nullptr;
}

Pool* EffectPool(const std::string& name) {
    auto* pools = PoolManager::I();
    if (!pools) return nullptr;
    // Uses find, so asking for an unknown name does not add an empty entry to the map.
    auto it = pools->skills.find(name);
    return it == pools->skills.end() ? nullptr : it->second;
}

/// A piece made on the default layer is drawn by whichever camera draws the parent it is given to.
void AdoptLayer(engine::Object* o, int layer) {
    // Only layer 0 is replaced, so a piece with a layer of its own keeps it, while its children
    // are still visited.
    if (o->layer == 0) o->layer = layer;
    for (engine::Object* child : o->Children())
        AdoptLayer(child, layer);
}

engine::Object* Placed(engine::Object* o, engine::Object* parent) {
    if (o && parent) AdoptLayer(o, parent->layer);
    return o;
}

engine::Routine ReturnNextFrame(engine::Ref<engine::Object> object, PoolManager::Kind kind, bool destroy) {
    co_await engine::NextFrame();
    // The reference goes empty if the object was destroyed during the wait.
    if (!object) co_return;
    if (destroy)
        engine::Object::Destroy(object.TryGet());
    else
        Return(object.TryGet(), kind);
}

void Later(engine::Object* object, PoolManager::Kind kind, bool destroy) {
    if (!object || object->Destroyed()) return;
    // Without a host nothing is queued and the object stays as it is.
    if (engine::Component* host = LongLivedHost()) host->StartRoutine(ReturnNextFrame(object->GetRef(), kind, destroy));
}

}  // namespace

engine::Component* LongLivedHost() {
    auto* flow = GameSceneManager::I();
    // An inactive flow manager counts as none, so callers need to test only for null.
    return flow && flow->object()->ActiveInHierarchy() ? flow : nullptr;
}

void Return(engine::Object* object, PoolManager::Kind kind) {
    if (!object || object->Destroyed()) return;
    if (Pool* pool = PoolOf(kind))
        pool->Push(object);
    else
        engine::Object::Destroy(object);
}

void ReturnEffect(engine::Object* object, const std::string& effectName) {
    if (!object || object->Destroyed()) return;
    if (Pool* pool = EffectPool(effectName))
        pool->Push(object);
    else
        engine::Object::Destroy(object);
}

void ReturnLater(engine::Object* object, PoolManager::Kind kind) {
    Later(object, kind, false);
}

void DestroyLater(engine::Object* object) {
    Later(object, PoolManager::Kind::NONE, true);
}

engine::Object* Take(PoolManager::Kind kind, engine::Object* parent) {
    Pool* pool = PoolOf(kind);
    // The pool's result may be null here; Placed passes it through untouched.
    return pool ? Placed(pool->Get(parent), parent) : nullptr;
}

engine::Object* TakeEffect(const std::string& effectName, engine::Object* parent) {
    Pool* pool = EffectPool(effectName);
    return pool ? Placed(pool->Get(parent), parent) : nullptr;
}

}  // namespace pooled
