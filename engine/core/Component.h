#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

/// Something attached to a game object. Components are created only through GameObject::AddComponent
/// (or by loading and instantiating) and are owned by their object.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    /// The object's transform, kept beside the object pointer: the hot paths read it without visiting
    /// the object.
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // Defined in GameObject.h.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& results, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    /// Static execution order of the type: lower wakes and steps first. Types override it by declaring
    /// `static constexpr int ExecutionOrder = ...;`.
    static constexpr int ExecutionOrder = 0;

    /// This component as a Behaviour, or nullptr (cheaper than a dynamic_cast in the hot paths).
    virtual Behaviour* AsBehaviour() { return nullptr; }

    // Lifecycle hooks; the engine calls them (see Behaviour for the step methods).
    virtual void Awake() {}
    virtual void OnDestroy() {}

    bool awoken() const { return awoken_; }
    bool destroyPending() const { return destroyPending_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    bool awoken_ = false;
    bool destroyPending_ = false;
    int executionOrder_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace engine

