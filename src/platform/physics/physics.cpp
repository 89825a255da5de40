#include "platform/physics/physics.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_listener.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

// Two shapes this close count as touching: a blocked body stops within this of the wall it ran into.
constexpr float kContactSlop = 1e-3f;
// Halvings used to find how far a blocked body may go; leaves a gap far below kContactSlop for moves of a few units.
constexpr int kBlockSearchSteps = 20;
// A move that ends exactly against a collider is allowed; this much of its length is left for rounding.
constexpr float kEndTolerance = 1 - 1e-5f;

struct Contact {
    Ref<Collider> a, b;
    bool trigger;
};
using PairKey = std::pair<const Collider*, const Collider*>;

struct State {
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::map<PairKey, Contact> contacts;
    std::array<uint32_t, Layers::kCount> ignored{};  // bit b of row a: layers a and b do not touch
    Ref<Object> hookedWorld;                         // the persistent root of the world whose frame runs Step
    int hookId = 0;
};

State& S() {
    static State state;
    return state;
}

// Runs Step after every fixed step of the current world; a new world (new persistent root) gets a new hook.
void EnsureHooked() {
    if (!World::Exists()) return;
    World& world = World::Current();
    Object* root = world.PersistentScene().Root();
    if (S().hookedWorld.TryGet() == root) return;
    S().contacts.clear();
    S().colliders.clear();
    S().bodies.clear();
    S().ignored.fill(0);
    S().hookedWorld = root->GetRef();
    S().hookId = world.AddHook(Phase::FixedStep, [] { Physics::Step(); });
}

bool Usable(const Collider* c) {
    return c && c->Alive() && c->IsActiveAndEnabled();
}

bool InMask(const Collider& c, uint32_t mask) {
    return (Layers::MaskOf(c.Layer()) & mask) != 0;
}

bool SeenByQueries(const Collider& c, uint32_t mask) {
    return InMask(c, mask) && (Physics::queriesHitTriggers || !c.isTrigger);
}

// Whether moving the body's solid colliders by `delta` keeps them out of every solid collider they are not touching
// (swept, so a long step cannot jump a thin wall) and no deeper in those they already touch.
bool MoveAllowed(const std::vector<Collider*>& own, const std::vector<Collider*>& solids, glm::vec2 delta) {
    const float length = glm::length(delta);
    if (length == 0) return true;
    const glm::vec2 dir = delta / length;
    for (Collider* c : own) {
        const WorldShape now = c->Shape();
        for (Collider* s : solids) {
            if (!Physics::LayersCollide(c->Layer(), s->Layer())) continue;
            const WorldShape other = s->Shape();
            const float depth = Penetration(now, other);
            if (depth >= -kContactSlop) {
                if (Penetration(now.Moved(delta), other) > std::max(depth, 0.0f) + kContactSlop * 0.01f) return false;
            } else if (auto d = SweepDistance(now, dir, length, other); d && *d < length * kEndTolerance) {
                return false;  // it meets the collider before the end of the move
            }
        }
    }
    return true;
}

// The largest part of `delta` (0..1) the body can travel before it is blocked.
float BlockedFraction(const std::vector<Collider*>& own, const std::vector<Collider*>& solids, glm::vec2 delta) {
    float lo = 0, hi = 1;
    for (int i = 0; i < kBlockSearchSteps; ++i) {
        const float mid = 0.5f * (lo + hi);
        (MoveAllowed(own, solids, delta * mid) ? lo : hi) = mid;
    }
    return lo;
}

void MoveBody(Rigidbody& body, glm::vec2 target) {
    Object& o = body.GetObject();
    const glm::vec3 start = o.WorldPosition();
    glm::vec2 delta = target - glm::vec2(start);
    if (!body.isKinematic) {
        std::vector<Collider*> own, solids;
        for (Collider* c : S().colliders) {
            if (c->isTrigger) continue;
            (c->AttachedRigidbody() == &body ? own : solids).push_back(c);
        }
        if (!own.empty() && !MoveAllowed(own, solids, delta)) {
            // Go up to the obstacle, then slide along it with what is left of each axis.
            const float f = BlockedFraction(own, solids, delta);
            glm::vec2 moved = delta * f;
            const glm::vec2 rest = delta - moved;
            for (glm::vec2 part : {glm::vec2(rest.x, 0), glm::vec2(0, rest.y)})
                if (part != glm::vec2(0) && MoveAllowed(own, solids, moved + part)) moved += part;
            delta = moved;
        }
    }
    o.SetWorldPosition({start.x + delta.x, start.y + delta.y, start.z});
}

bool IsMovingBody(const Rigidbody* b) {
    return b && !b->isKinematic;
}

std::map<PairKey, Contact> FindContacts() {
    std::map<PairKey, Contact> found;
    auto& cs = S().colliders;
    std::vector<WorldShape> shapes;
    std::vector<Rigidbody*> bodies;
    shapes.reserve(cs.size());
    for (Collider* c : cs) {
        shapes.push_back(c->Shape());
        bodies.push_back(c->AttachedRigidbody());
    }
    for (size_t i = 0; i < cs.size(); ++i) {
        for (size_t j = i + 1; j < cs.size(); ++j) {
            Collider *a = cs[i], *b = cs[j];
            if (bodies[i] && bodies[i] == bodies[j]) continue;
            if (!Physics::LayersCollide(a->Layer(), b->Layer())) continue;
            const bool trigger = a->isTrigger || b->isTrigger;
            // Triggers need a body on one side; solid contacts need a body that is not kinematic.
            if (trigger ? !(bodies[i] || bodies[j]) : !(IsMovingBody(bodies[i]) || IsMovingBody(bodies[j]))) continue;
            if (Penetration(shapes[i], shapes[j]) < -kContactSlop) continue;
            found.emplace(PairKey{a, b}, Contact{a->GetRef<Collider>(), b->GetRef<Collider>(), trigger});
        }
    }
    return found;
}

enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

void Tell(Collider& self, Collider& other, Kind kind) {
    std::vector<Object*> objects{&self.GetObject()};
    if (Rigidbody* b = self.AttachedRigidbody(); b && &b->GetObject() != objects[0]) objects.push_back(&b->GetObject());
    std::vector<Ref<Component>> listeners;
    for (Object* o : objects)
        for (auto& c : o->Components())
            if (dynamic_cast<CollisionListener*>(c.get()) && c->IsActiveAndEnabled())
                listeners.push_back(c->GetRef<Component>());
    for (auto& ref : listeners) {
        Component* c = ref.TryGet();
        if (!c || !c->IsActiveAndEnabled() || !Usable(&self) || !Usable(&other)) continue;
        auto* l = dynamic_cast<CollisionListener*>(c);
        World::Current().Guard(c->Describe() + " contact", [&] {
            switch (kind) {
                case Kind::CollisionEnter:
                    l->OnCollisionEnter(other);
                    break;
                case Kind::CollisionExit:
                    l->OnCollisionExit(other);
                    break;
                case Kind::TriggerEnter:
                    l->OnTriggerEnter(other);
                    break;
                case Kind::TriggerExit:
                    l->OnTriggerExit(other);
                    break;
            }
        });
    }
}

void Report(const Contact& c, bool enter) {
    Collider *a = c.a.TryGet(), *b = c.b.TryGet();
    if (!Usable(a) || !Usable(b)) return;
    const Kind kind = c.trigger ? (enter ? Kind::TriggerEnter : Kind::TriggerExit)
                                : (enter ? Kind::CollisionEnter : Kind::CollisionExit);
    Tell(*a, *b, kind);
    if (Usable(a) && Usable(b)) Tell(*b, *a, kind);
}

}  // namespace

void Physics::Register(Collider* collider) {
    EnsureHooked();
    auto& cs = S().colliders;
    if (std::find(cs.begin(), cs.end(), collider) == cs.end()) cs.push_back(collider);
}

void Physics::Unregister(Collider* collider) {
    std::erase(S().colliders, collider);
    std::erase_if(S().contacts,
                  [collider](const auto& kv) { return kv.first.first == collider || kv.first.second == collider; });
}

void Physics::Register(Rigidbody* body) {
    EnsureHooked();
    auto& bs = S().bodies;
    if (std::find(bs.begin(), bs.end(), body) == bs.end()) bs.push_back(body);
}

void Physics::Unregister(Rigidbody* body) {
    std::erase(S().bodies, body);
}

void Physics::Reset() {
    S().contacts.clear();
    S().ignored.fill(0);
    S().colliders.clear();
    S().bodies.clear();
    S().hookedWorld.Reset();
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    EnsureHooked();
    const uint32_t ma = Layers::MaskOf(a), mb = Layers::MaskOf(b);
    if (!ma || !mb) return;
    auto& m = S().ignored;
    if (ignore) {
        m[size_t(a)] |= mb;
        m[size_t(b)] |= ma;
    } else {
        m[size_t(a)] &= ~mb;
        m[size_t(b)] &= ~ma;
    }
}

bool Physics::LayersCollide(int a, int b) {
    if (!Layers::MaskOf(a) || !Layers::MaskOf(b)) return true;
    return (S().ignored[size_t(a)] & Layers::MaskOf(b)) == 0;
}

std::vector<Collider*> Physics::Overlap(const WorldShape& shape, uint32_t mask) {
    std::vector<Collider*> out;
    for (Collider* c : S().colliders)
        if (SeenByQueries(*c, mask) && Overlaps(shape, c->Shape())) out.push_back(c);
    return out;
}

std::vector<Collider*> Physics::OverlapPoint(glm::vec2 point, uint32_t mask) {
    return Overlap(WorldShape::Circle(point, 0), mask);
}

std::vector<Collider*> Physics::OverlapCircle(glm::vec2 center, float radius, uint32_t mask) {
    return Overlap(WorldShape::Circle(center, radius), mask);
}

std::vector<Collider*> Physics::OverlapBox(glm::vec2 center, glm::vec2 halfExtents, float angleDegrees, uint32_t mask) {
    return Overlap(WorldShape::Box(center, halfExtents, angleDegrees), mask);
}

std::vector<CastHit> Physics::BoxCast(glm::vec2 center, glm::vec2 halfExtents, float angleDegrees, glm::vec2 direction,
                                      float distance, uint32_t mask) {
    const WorldShape box = WorldShape::Box(center, halfExtents, angleDegrees);
    const float len = glm::length(direction);
    const glm::vec2 dir = len > 0 ? direction / len : glm::vec2(0);
    std::vector<CastHit> atStart, along;
    for (Collider* c : S().colliders) {
        if (!SeenByQueries(*c, mask)) continue;
        const WorldShape target = c->Shape();
        if (Overlaps(box, target)) {
            atStart.push_back({c, glm::vec2(0), 0});
        } else if (auto d = SweepDistance(box, dir, distance, target)) {
            along.push_back({c, target.ClosestPoint(center + dir * *d), *d});
        }
    }
    std::stable_sort(along.begin(), along.end(),
                     [](const CastHit& a, const CastHit& b) { return a.distance < b.distance; });
    atStart.insert(atStart.end(), along.begin(), along.end());
    return atStart;
}

void Physics::Step() {
    std::vector<Ref<Rigidbody>> moving;
    for (Rigidbody* b : S().bodies)
        if (b->target_) moving.push_back(b->GetRef<Rigidbody>());
    for (auto& ref : moving) {
        Rigidbody* b = ref.TryGet();
        if (!b || !b->IsActiveAndEnabled() || !b->target_) continue;
        const glm::vec2 target = *b->target_;
        b->target_.reset();
        MoveBody(*b, target);
    }

    // Contacts need a body on one side; without any there is nothing to look for.
    if (S().bodies.empty() && S().contacts.empty()) return;
    auto now = FindContacts();
    std::vector<Contact> began, ended;
    for (auto& [key, c] : now)
        if (!S().contacts.count(key)) began.push_back(c);
    for (auto& [key, c] : S().contacts)
        if (!now.count(key)) ended.push_back(c);
    S().contacts = std::move(now);
    for (auto& c : ended)
        Report(c, false);
    for (auto& c : began)
        Report(c, true);
}

}  // namespace engine
