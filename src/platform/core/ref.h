#pragma once
// Weak references to engine-owned things (objects, components, anything with a Lifetime).
// A Ref tests false once its target is destroyed and throws when followed; it is never undefined behaviour.

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class DeadReference : public std::runtime_error {
public:
    explicit DeadReference(const std::string& what) : std::runtime_error(what) {}
};

/// Shared by a thing and every Ref to it; `alive` drops to false when the thing is destroyed.
struct LifeToken {
    bool alive = true;
};

/// Embedded in anything that Refs may point at.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) : token_(std::make_shared<LifeToken>()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { token_->alive = false; }

    /// Marks the thing dead ahead of its memory being freed (Destroy frees at the end of the frame).
    void Kill() { token_->alive = false; }
    bool Alive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// `life` is the Lifetime of the object that owns `target` (often the target itself).
    Ref(T* target, const Lifetime& life) : target_(target), token_(target ? life.Token() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.target_), token_(other.token_) {}

    explicit operator bool() const { return target_ && token_ && token_->alive; }
    bool Alive() const { return static_cast<bool>(*this); }

    T* Get() const {
        if (!*this) throw DeadReference("followed a reference to a destroyed object");
        return target_;
    }
    /// The target, or nullptr when it is gone.
    T* TryGet() const { return *this ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const Ref& o) const { return TryGet() == o.TryGet(); }
    bool operator==(std::nullptr_t) const { return !*this; }

    void Reset() {
        target_ = nullptr;
        token_.reset();
    }

    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        r.target_ = dynamic_cast<U*>(TryGet());
        if (r.target_) r.token_ = token_;
        return r;
    }

private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
