#pragma once
// Behaviour attached to an object. The frame loop calls the overridden callbacks:
// Awake and OnEnable as soon as the finished object is first active, Start before the first Update of a component made
// before this frame, then FixedUpdate (each fixed step), Update, LateUpdate; OnDisable and OnDestroy on the way out.
// An exception escaping any of them is caught by the frame loop and logged as an exception with where it arose.

#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {

class Component : public Lifetime {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object_; }
    Object* object() const { return object_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Destroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }
    template <class T = Component>
    Ref<T> GetRef() {
        return Ref<T>(static_cast<T*>(this), *this);
    }

    /// Starts a routine hosted by this component; does nothing while the object is switched off.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// "Object/Path (Type)", for logs.
    std::string Describe() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Reached only where no class overrides them: they tell the world to stop calling.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    long slot_ = -1;  // index in the world's update list
};

}  // namespace engine
