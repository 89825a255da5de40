/*
 * Keeps copies of a template ready, so that play reuses objects instead of making and destroying
 * them. A copy is parked, switched off, under the pool's own object; `Get` moves it to a new
 * parent with the template's placement, and `Push` brings it back. `Pool` makes another copy when
 * it runs out, while `LimitedPool` reuses the one handed out longest ago. The lists hold weak
 * references, so objects destroyed elsewhere are dropped before a list is used.
 */
#include "foundation/resources/pool.h"

#include <algorithm>

#include "platform/core/templates.h"
#include "platform/core/world.h"

namespace {

// The placement is written after the parent is set, so it counts in the new parent's space and
// replaces what the last use left. Switching on comes last, so the object never appears in its old
// place.
void Place(engine::Object* obj, engine::Object* parent, const PoolPlacement& p) {
    obj->SetParent(parent);
    obj->localPosition = p.position;
    obj->localRotation = p.rotation;
    obj->localScale = p.scale;
    obj->SetActive(true);
}

void Park(engine::Object* obj, engine::Object* pool) {
    obj->SetActive(false);
    obj->SetParent(pool);
    obj->localPosition = {0, 0, 0};
}

template <class List>
bool Holds(const List& list, const engine::Object* obj) {
    return std::any_of(list.begin(), list.end(),
                       [obj](const engine::Ref<engine::Object>& r) { return r.TryGet() == obj; });
}

template <class List>
void DropDead(List& list) {
    std::erase_if(list, [](const engine::Ref<engine::Object>& r) { return !r; });
}

std::string BaseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// The template's placement is that of a fresh copy.
void Remember(PoolPlacement& p, const engine::Object* copy) {
    // The first copy alone sets the placement; later ones come from the same template.
    if (p.known) return;
    p = {copy->localPosition, copy->localScale, copy->localRotation, true};
}

// The reference is tested after the wait, because the object may have been destroyed in the
// meantime.
engine::Routine DestroyAfter(engine::Ref<engine::Component> self, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (self) engine::Object::Destroy(self->object());
}

}  // namespace

void Pool::Init(std::string templatePath, int poolSize) {
    template_ = std::move(templatePath);
    pool.clear();
    for (int i = 0; i < poolSize; ++i)
        Create();
}

engine::Object* Pool::Create() {
    engine::Object* copy = engine::Templates::Instantiate("Prefabs/" + template_, object());
    if (!copy) return nullptr;
    // Must come before `Push`, which parks the copy at the origin and would lose the template's
    // position.
    Remember(placement_, copy);
    copy->SetName(BaseName(template_));
    copy->SetActive(false);
    ++total_;
    Push(copy);
    return copy;
}

void Pool::Push(engine::Object* obj) {
    if (!obj || obj->Destroyed()) return;
    DropDead(pool);
    if (Holds(pool, obj)) return;
    pool.push_back(obj->GetRef());
    Park(obj, object());
}

engine::Object* Pool::Get(engine::Object* parent) {
    DropDead(pool);
    // `Create` pushes its copy onto the free list, so after a success the list has a front to
    // take. Null comes back only when the template can't be instantiated.
    if (pool.empty() && !Create()) return nullptr;
    engine::Object* obj = pool.front().Get();
    pool.pop_front();
    Place(obj, parent, placement_);
    return obj;
}

void Pool::ClearPool() {
    pool.clear();
    // Works on a copy of the child list, since each child leaves the original as it is detached.
    // The children are not destroyed.
    auto children = object()->Children();
    for (engine::Object* c : children)
        c->SetParent(nullptr);
}

void LimitedPool::Init(std::string templatePath, int poolSize) {
    template_ = std::move(templatePath);
    savedPool.clear();
    usedPool.clear();
    for (int i = 0; i < poolSize; ++i)
        Create();
}

engine::Object* LimitedPool::Create() {
    engine::Object* copy = engine::Templates::Instantiate("Prefabs/" + template_, object());
    if (!copy) return nullptr;
    Remember(placement_, copy);
    Push(copy);
    return copy;
}

void LimitedPool::Push(engine::Object* obj) {
    if (!obj || obj->Destroyed()) return;
    DropDead(savedPool);
    // One pass removes the returned object and any dead entries, so an object is never in both
    // lists.
    std::erase_if(usedPool, [obj](const engine::Ref<engine::Object>& r) { return !r || r.TryGet() == obj; });
    if (!Holds(savedPool, obj)) savedPool.push_back(obj->GetRef());
    Park(obj, object());
}

engine::Object* LimitedPool::Get(engine::Object* parent) {
    DropDead(savedPool);
    DropDead(usedPool);
    engine::Object* obj = nullptr;
    if (!savedPool.empty()) {
        obj = savedPool.front().Get();
        savedPool.pop_front();
    } else if (!usedPool.empty()) {
        // `usedPool` is kept in order of handing out, oldest first. With A and B both in use, the
        // next `Get` takes A back and leaves the order B, A.
        obj = usedPool.front().Get();
        usedPool.pop_front();
    } else {
        return nullptr;
    }
    Place(obj, parent, placement_);
    usedPool.push_back(obj->GetRef());
    return obj;
}

void Destroy::Start() {
    // `lifetime` is passed by value, so changing it after the start has no effect.
    StartRoutine(DestroyAfter(GetRef(), lifetime));
}
