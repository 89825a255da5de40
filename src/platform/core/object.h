#pragma once
// The object tree. Parents own their children and an object owns its components. Objects carry a 2D transform
// (with a z used for depth) and are drawn, touched and updated only while active in the hierarchy.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"

namespace engine {

class Component;
class Scene;
class World;

class Object : public Lifetime {
public:
    /// Creates an object under `parent`, or at the top of the active scene when parent is null.
    static Object* Create(std::string_view name, Object* parent = nullptr);
    /// Takes the object out of the tree at once (OnDisable and OnDestroy run now); its memory is freed at the end of
    /// the frame, so a handler may destroy its own object and go on.
    static void Destroy(Object* object);
    static void Destroy(Component* component);
    /// Keeps a top-level object alive across scene loads and unloads.
    static void DontDestroyOnLoad(Object* object);

    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    /// Names from the root down, joined with '/'; the scene's own root is left out.
    std::string Path() const;

    std::string tag;
    int layer = 0;

    // Transform, relative to the parent.
    glm::vec3 localPosition{0.0f};
    glm::vec3 localScale{1.0f};
    float localRotation = 0.0f;  ///< degrees, counter-clockwise about z

    /// Maps local x, y to world x, y.
    glm::mat3 WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    void SetWorldPosition(glm::vec3 p);
    glm::vec2 LossyScale() const;
    /// Local x, y of a world point, as this object sees it.
    glm::vec2 WorldToLocal(glm::vec2 world) const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool Destroyed() const { return destroyed_; }

    Object* Parent() const { return parent_; }
    /// Moves the object under another parent (null: the top of its scene); keeps the world position when asked.
    void SetParent(Object* parent, bool keepWorldPosition = false);
    const std::vector<Object*>& Children() const { return childView_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// A direct child by name.
    Object* FindChild(std::string_view name) const;
    /// A descendant by relative path "A/B/C".
    Object* Find(std::string_view path) const;
    Scene* GetScene() const { return scene_; }
    /// The scene root this object hangs under (itself for a scene root).
    bool IsSceneRoot() const { return parent_ == nullptr; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(c.get())) out.push_back(t);
        return out;
    }
    /// Depth-first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Ref<Object> GetRef() { return Ref<Object>(this, *this); }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    Object(std::string_view name, Scene* scene);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(c.get())) out.push_back(t);
        for (auto& child : children_)
            child->CollectInChildren(out, includeInactive);
    }
    static bool IsDead(const Component* c);
    void Attach(std::unique_ptr<Component> c);
    void AddChild(std::unique_ptr<Object> child, int index = -1);
    std::unique_ptr<Object> DetachChild(Object* child);
    void RebuildChildView();
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    void DestroyTree();  // runs OnDisable/OnDestroy depth-first, marks everything dead

    std::string name_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<Object*> childView_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool finished_ = true;  // false while a template is still building it
};

}  // namespace engine
