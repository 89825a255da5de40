#pragma once
// The base of the game's managers: one scene object each, reached through I().
// The first manager made while none is set (or the set one is gone) becomes the instance; later copies never
// replace it (managers that live across scenes also destroy their later copies themselves).

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

template <class T>
class Singleton : public engine::Component {
public:
    /// The manager, or null when there is none in the loaded scenes (nothing is created then).
    static T* I() {
        if (instance_) return static_cast<T*>(instance_.TryGet());
        T* found = nullptr;
        try {
            found = engine::World::Current().FindObjectOfType<T>();
        } catch (const std::exception&) {
            engine::Log::Error(TypeName() + " 오브젝트를 찾을 수 없습니다.");
            engine::Object::Create(TypeName())->AddComponent<T>();
            engine::Log::Info(TypeName() + " 오브젝트를 생성하였습니다.");
            return static_cast<T*>(instance_.TryGet());
        }
        instance_ = found ? engine::Ref<Singleton>(found, *found) : engine::Ref<Singleton>();
        return found;
    }
    /// Whether this object is the instance (a later copy is not).
    bool IsInstance() const { return instance_.TryGet() == this; }

protected:
    Singleton() {
        // T is not constructed yet here, so the instance is kept as the base and cast on the way out.
        if (!instance_) instance_ = engine::Ref<Singleton>(this, *this);
    }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? name.get() : typeid(T).name();
    }
    static inline engine::Ref<Singleton> instance_;
};
