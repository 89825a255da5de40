#pragma once
// Pools of one template. Objects that come and go often are handed out and returned, never destroyed in play.

#include <deque>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

/// Where a handed-out copy is put under its new parent: the template's own local placement.
struct PoolPlacement {
    glm::vec3 position{0}, scale{1};
    float rotation = 0;
    bool known = false;
};

/// A growable pool: hands out a free object, making one more when none is free.
class Pool : public engine::Component {
public:
    void Init(std::string templatePath, int poolSize);
    /// A copy of the template as a child of the pool, named after the template, returned to the free list.
    engine::Object* Create();
    /// Returns an object: switched off, under the pool at the origin. An object already free is left alone, so it is
    /// never handed out twice.
    void Push(engine::Object* obj);
    engine::Object* Get(engine::Object* parent);
    void ClearPool();
    int FreeCount() const { return int(pool.size()); }
    int TotalCount() const { return total_; }

private:
    std::string template_;
    std::deque<engine::Ref<engine::Object>> pool;
    PoolPlacement placement_;
    int total_ = 0;
};

/// A fixed pool that takes back its oldest object in use when none is free.
class LimitedPool : public engine::Component {
public:
    void Init(std::string templatePath, int poolSize);
    engine::Object* Create();
    void Push(engine::Object* obj);
    /// Null only when the pool holds no object at all.
    engine::Object* Get(engine::Object* parent);

private:
    std::string template_;
    std::deque<engine::Ref<engine::Object>> savedPool, usedPool;
    PoolPlacement placement_;
};

/// Destroys its object after `lifetime` seconds of game time.
class Destroy : public engine::Component {
public:
    float lifetime = 2;

protected:
    void Start() override;
};
