/*
 * Keeps the object tree and drives component callbacks from changes to it. Creation, reparenting
 * and reordering all pass through AddChild and DetachChild, which move ownership and keep the
 * parent, scene and child view in step. AddChild ends in UpdateActiveInHierarchy, which compares
 * the old and new effective state and runs Awake, OnEnable and OnDisable down the subtree on a
 * change. Destruction switches a subtree off, runs OnDestroy, marks it dead and hands the memory
 * to the World. Callbacks may change the tree while it is being walked, so flags are set before
 * calls and checked again after them.
 */
#include "platform/core/object.h"

#include <glm/gtc/constants.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace engine {

Object::Object(std::string_view name, Scene* scene) : name_(name), scene_(scene) {
    if (World::Exists()) World::Current().ObjectCreated();
}

// Kill comes first so that Refs already test false while the children and components are torn
// down; the Lifetime base would do it only after the members are gone.
Object::~Object() {
    Kill();
    if (World::Exists()) World::Current().ObjectFreed();
}

Object* Object::Create(std::string_view name, Object* parent) {
    World& w = World::Current();
    Scene* scene = parent ? parent->scene_ : &w.CreationScene();
    std::unique_ptr<Object> o(new Object(name, scene));
    Object* raw = o.get();
    // Must be settled before AddChild, which may activate the object: while finished_ is false,
    // activation sets the flag but runs no component callbacks.
    raw->finished_ = !w.Building();
    if (!raw->finished_) w.QueueFinish(raw);
    Object* at = parent ? parent : scene->Root();
    at->AddChild(std::move(o));
    return raw;
}

void Object::Destroy(Object* object) {
    if (!object || object->destroyed_) return;
    if (!object->parent_) throw std::logic_error("a scene root is destroyed by unloading its scene");
    // DestroyTree needs parent_ still set to work out the active state, so detaching comes after
    // it.
    object->DestroyTree();
    World::Current().Bury(object->parent_->DetachChild(object));
}

void Object::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    Object* o = c->object_;
    World& w = World::Current();
    w.StopAll(c);
    if (c->enabledCalled_) {
        // Cleared before the call, so a handler that switches its own object off does not get
        // OnDisable twice.
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    c->Kill();
    w.Unregister(c);
    // Looked up only now because the callbacks above may have added or removed components.
    auto it = std::find_if(o->components_.begin(), o->components_.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != o->components_.end()) {
        w.BuryComponent(std::move(*it));
        o->components_.erase(it);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    World& w = World::Current();
    Object* top = object;
    // Climbs to the ancestor directly below the scene root, so the whole top-level tree moves: for
    // root/A/B/C, passing C moves A.
    while (top->parent_ && top->parent_->parent_)
        top = top->parent_;
    if (top->scene_ == &w.PersistentScene()) return;
    auto owned = top->parent_->DetachChild(top);
    w.PersistentScene().Root()->AddChild(std::move(owned));
}

std::string Object::Path() const {
    if (!parent_) return {};
    std::string up = parent_->Path();
    return up.empty() ? name_ : up + "/" + name_;
}

// Recomputed up to the root on each call. With rotation 90, scale (2, 1) and position (5, 0),
// local (1, 0) maps to about (5, 2).
glm::mat3 Object::WorldMatrix() const {
    float r = glm::radians(localRotation);
    float c = std::cos(r), s = std::sin(r);
    // Column-major: columns are the images of x, y and the translation.
    glm::mat3 local(c * localScale.x, s * localScale.x, 0.0f, -s * localScale.y, c * localScale.y, 0.0f,
                    localPosition.x, localPosition.y, 1.0f);
    return parent_ ? parent_->WorldMatrix() * local : local;
}

glm::vec3 Object::WorldPosition() const {
    glm::mat3 m = WorldMatrix();
    // Depth is a plain sum along the ancestors; neither their scale nor their rotation affects it.
    float z = localPosition.z;
    for (const Object* p = parent_; p; p = p->parent_)
        z += p->localPosition.z;
    return {m[2][0], m[2][1], z};
}

void Object::SetWorldPosition(glm::vec3 p) {
    if (!parent_) {
        localPosition = p;
        return;
    }
    glm::vec2 local = parent_->WorldToLocal({p.x, p.y});
    // Undoes the sum in WorldPosition: for a target z of 10 under ancestors at 2 and 3, the local
    // z becomes 5.
    float z = p.z;
    for (const Object* q = parent_; q; q = q->parent_)
        z -= q->localPosition.z;
    localPosition = {local.x, local.y, z};
}

// Multiplies the scales and ignores rotation, so it is not exact when a rotated object sits under
// an unevenly scaled parent.
glm::vec2 Object::LossyScale() const {
    glm::vec2 s{localScale.x, localScale.y};
    for (const Object* p = parent_; p; p = p->parent_)
        s *= glm::vec2(p->localScale.x, p->localScale.y);
    return s;
}

glm::vec2 Object::WorldToLocal(glm::vec2 world) const {
    glm::mat3 m = WorldMatrix();
    float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    if (det == 0.0f) return {0.0f, 0.0f};  // a scale of 0 collapses the plane; any point maps to the origin
    glm::vec3 p = glm::inverse(m) * glm::vec3(world, 1.0f);
    return {p.x, p.y};
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (destroyed_) return;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Returns early when the effective state is unchanged, since the descendants then cannot change
// either. Otherwise this object's components are called before its children.
void Object::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        if (finished_) {
            // Indexed, because a callback may add components and reallocate the vector, which
            // would invalidate iterators.
            for (size_t i = 0; i < components_.size(); ++i) {
                Component* c = components_[i].get();
                if (c->destroyed_) continue;
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                // Awake may have switched the object off, disabled the component or destroyed it,
                // so everything is tested again.
                if (activeInHierarchy_ && c->enabled_ && !c->enabledCalled_ && !c->destroyed_) {
                    c->enabledCalled_ = true;
                    World::Current().QueueStart(c);
                    c->OnEnable();
                }
            }
        }
        // Passes the current flag, not `now`, because a callback above may have switched this
        // object off.
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
    } else {
        World::Current().StopAllOnObject(this);
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->UpdateActiveInHierarchy(false);
    }
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (!parent_) throw std::logic_error("a scene root has no parent to change");
    World& w = World::Current();
    if (!parent) parent = scene_->Root();
    // Starts at the new parent itself, so parenting an object to itself is refused too. This runs
    // before anything is detached, leaving the tree intact on a throw.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("an object cannot become its own descendant");
    // Read while the old parent is still linked; afterwards the same local values would mean
    // another place.
    glm::vec3 world = WorldPosition();
    auto owned = parent_->DetachChild(this);
    parent->AddChild(std::move(owned));
    if (keepWorldPosition) SetWorldPosition(world);
    (void)w;
}

Object* Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range("child index out of range");
    return children_[static_cast<size_t>(index)].get();
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->childView_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

// The index counts positions after this object is taken out: with A, B, C, moving A to 1 gives B,
// A, C. A negative or too large index puts it last.
void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    Object* p = parent_;
    auto owned = p->DetachChild(this);
    p->AddChild(std::move(owned), index);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(-1);
}
void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Object* Object::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Takes one name per turn: "A/B" looks up A, then B below it. An empty path returns this object.
// Only the first child with a matching name is followed, without going back to try a namesake.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        at = at->FindChild(head);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

bool Object::IsDead(const Component* c) {
    return c->destroyed_;
}

void Object::Attach(std::unique_ptr<Component> c) {
    if (destroyed_) throw std::logic_error("component added to a destroyed object");
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    World& w = World::Current();
    w.Register(raw);
    // On an inactive or unfinished object Awake is put off; UpdateActiveInHierarchy runs it when a
    // finished object becomes active.
    if (finished_ && activeInHierarchy_) {
        raw->awoken_ = true;
        raw->Awake();
        if (raw->enabled_ && activeInHierarchy_ && !raw->destroyed_ && !raw->enabledCalled_) {
            raw->enabledCalled_ = true;
            w.QueueStart(raw);
            raw->OnEnable();
        }
    }
}

void Object::AddChild(std::unique_ptr<Object> child, int index) {
    Object* raw = child.get();
    raw->parent_ = this;
    if (raw->scene_ != scene_) raw->SetSceneRecursive(scene_);
    if (index < 0 || index > ChildCount())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    RebuildChildView();
    // Comes last because it may run callbacks, which must see the parent, scene and child list
    // already in place.
    raw->UpdateActiveInHierarchy(activeInHierarchy_);
}

// The caller receives ownership, and dropping the result deletes the subtree. activeInHierarchy_
// is left alone, so adding the child under an equally active parent triggers no callbacks.
std::unique_ptr<Object> Object::DetachChild(Object* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Object>& p) { return p.get() == child; });
    if (it == children_.end()) throw std::logic_error("not a child");
    std::unique_ptr<Object> owned = std::move(*it);
    children_.erase(it);
    RebuildChildView();
    owned->parent_ = nullptr;
    return owned;
}

// Must follow every change to children_, in the same order, as SiblingIndex and Children() read
// this copy. It invalidates iterators held over Children().
void Object::RebuildChildView() {
    childView_.clear();
    childView_.reserve(children_.size());
    for (auto& c : children_)
        childView_.push_back(c.get());
}

void Object::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

void Object::DestroyTree() {
    World& w = World::Current();
    if (activeInHierarchy_) {
        // Switch the subtree off first, so OnDisable runs everywhere before anything is destroyed.
        bool self = activeSelf_;
        // Forces the update to see an inactive object; the real setting is put back afterwards, so
        // ActiveSelf() still reports it.
        activeSelf_ = false;
        UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
        activeSelf_ = self;
    }
    // Set before any OnDestroy, so that handlers cannot attach components here or start a second
    // Destroy. Children are finished before this object's own components.
    destroyed_ = true;
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->DestroyTree();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        w.StopAll(c);
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        c->Kill();
        w.Unregister(c);
    }
    // Last, so Refs to this object still work inside its components' OnDestroy.
    Kill();
}

}  // namespace engine
