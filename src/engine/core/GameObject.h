// A scene object: name, tag, layer (0..31), active flag, a Transform and components.
// activeInHierarchy is true when the object and all its ancestors are active.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"

namespace ln {

class Scene;

namespace detail {
// True for a component class whose body has LN_TYPE: its GetType is its own member, so the type
// info it answers with is its own (a class without LN_TYPE answers with its base's).
template <class T>
constexpr bool DeclaresOwnType() {
    if constexpr (std::is_base_of_v<Component, T>) return std::is_same_v<decltype(&T::GetType), const TypeInfo& (T::*)() const>;
    else return false;
}
}  // namespace detail

class GameObject final : public Object {
public:
    // Creates an active object under parent (or at the root of the scene being built or run).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    // True once Destroy has run on it or is due this frame (it then vanishes from queries).
    bool destroyed() const { return destroying_ || pendingDestroy_; }

    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (T* t = As<T>(c.get())) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The path from the scene root, "/A/B/C".
    std::string path() const;

    // Queries over the active scene and the objects kept across loads. Objects being destroyed
    // are never returned.
    static GameObject* FindWithTag(std::string_view tag);  // active objects only
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // A hierarchy path "/A/B" or a plain name; active objects only (as Unity's Find).
    static GameObject* Find(std::string_view nameOrPath);
    // First object of that name, active or not.
    static GameObject* FindByName(std::string_view name);
    // First object, active or not, with a component of the registered type of that name (or of a
    // type derived from it).
    static GameObject* FindByComponentType(std::string_view typeName);
    // Resolves "tag:T", "name:N", "type:C" or "/A/B/C" (inactive objects included for names,
    // types and paths).
    static GameObject* FindByPath(std::string_view path);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // Every live object of the active scene and the kept-across-loads scene, in creation order.
    static std::vector<GameObject*> AllObjects();

    // The component as a T, or null when it is not one. A component class that declares its own
    // type (LN_TYPE) is told by the engine's type table, a walk up its bases; any other class (an
    // interface such as a pointer handler) by the language's cast.
    template <class T>
    static T* As(Component* c) {
        if constexpr (detail::DeclaresOwnType<std::remove_cv_t<T>>()) return c->GetType().IsA(T::StaticType()) ? static_cast<T*>(c) : nullptr;
        else return dynamic_cast<T*>(c);
    }

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string n);

    void Attach(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);
    void RunEnableCallbacks();
    void RunDisableCallbacks();
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void OnParentChanged();
    void NotifyParentChanged();

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool pendingDestroy_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Deep copy of an object tree with its components and their registered field values.
// References inside the copied tree point at the copies. The copy's root is named "<name>(Clone)".
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vec3 position, float rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& originalComponent, Transform* parent = nullptr);

// Destroys an object (with its subtree) or a component at the end of the frame, or after delay
// seconds of game time. OnDisable and OnDestroy fire then; every Ref to it reads null afterwards.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// ---- template definitions ----

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (Transform* child : transform_->children())
        child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : AllObjects())
        if (includeInactive || go->activeInHierarchy())
            if (T* c = go->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : AllObjects())
        if (includeInactive || go->activeInHierarchy()) go->GetComponents<T>(out);
    return out;
}

namespace detail {
Component* FindCopyOf(const Component& original, const GameObject& copyRoot, const GameObject& originalRoot);
}

template <class T>
T* Instantiate(const T& originalComponent, Transform* parent) {
    const GameObject& srcRoot = originalComponent.gameObject();
    GameObject* copy = Instantiate(srcRoot, parent);
    return static_cast<T*>(detail::FindCopyOf(originalComponent, *copy, srcRoot));
}

}  // namespace ln
