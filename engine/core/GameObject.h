#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;
class Collider;
class Scene;
class World;

/// A scene object: a name, a tag, a layer, an active flag, a Transform and components.
/// Objects are owned by the engine's world; create them with GameObject::Create and remove them with
/// engine::Destroy.
class GameObject : public Object {
public:
    /// A new active object at the root of the active scene.
    static GameObject* Create(const std::string& name = "GameObject");
    /// The first active object with this name, in hierarchy order over the loaded scenes.
    static GameObject* Find(const std::string& name);
    /// Active objects with this tag, in hierarchy order.
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    static GameObject* FindWithTag(const std::string& tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& t) { tag_ = t; }
    /// Takes a view, so that comparing with a literal makes no string.
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Active itself, every ancestor active, and in a live scene. Kept up to date at every change of
    /// those, so reading it costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    /// The engine world that owns the object.
    World& world() const { return world_; }
    /// The scene of the object's root.
    Scene* scene() const;

    template <class T, class... A>
    T* AddComponent(A&&... args);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The same into `results` (emptied first), which keeps its storage.
    template <class T> void GetComponentsInChildren(std::vector<T*>& results, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool destroyPending() const { return destroyPending_; }

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name, Scene* scene);
    Component* Attach(std::unique_ptr<Component> component, int executionOrder, unsigned stepMask);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool first) const;
    /// Recomputes activeInHierarchy from the parent (or the scene) after one of them or activeSelf
    /// changed, and where it changed, down the subtree.
    void UpdateActiveInHierarchy();

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool dontDestroyOnLoad_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    size_t worldIndex_ = 0;
};

/// Which step methods (and Start, and the trigger messages) a component type overrides, found at
/// compile time.
enum StepBits : unsigned { StepUpdate = 1, StepLateUpdate = 2, StepFixedUpdate = 4, StepStart = 8, StepTrigger = 16 };

template <class T>
constexpr unsigned StepMaskOf() {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        unsigned mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= StepUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= StepLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= StepFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>) mask |= StepStart;
        using TriggerMethod = void (Behaviour::*)(Collider&);
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerMethod> ||
                      !std::is_same_v<decltype(&T::OnTriggerStay), TriggerMethod> ||
                      !std::is_same_v<decltype(&T::OnTriggerExit), TriggerMethod>)
            mask |= StepTrigger;
        return mask;
    } else {
        return 0;
    }
}

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...), T::ExecutionOrder, StepMaskOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool first) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (T* t = ComponentCast<T>(c.get())) {
            out.push_back(t);
            if (first) return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, first);
        if (first && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& results, bool includeInactive) const {
    results.clear();
    CollectInChildren(results, includeInactive, false);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (t->gameObject()->activeInHierarchy())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

// Component's forwarding queries.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const { return gameObject_->GetComponentsInChildren<T>(inc); }
template <class T> void Component::GetComponentsInChildren(std::vector<T*>& results, bool inc) const { gameObject_->GetComponentsInChildren(results, inc); }
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
