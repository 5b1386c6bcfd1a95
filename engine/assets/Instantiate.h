#pragma once
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/math/MathTypes.h"

namespace engine {

class ObjectCloner;

/// A woken copy of a live object or a prefab template in the active scene, named "<name>(Clone)":
/// at the original's world pose, or under `parent` with the original's local pose.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
/// As above, placed at a world position and rotation.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

namespace detail {
Object* InstantiateFor(const Component& original, Transform* parent, const Vector3* position, const Quaternion* rotation);
}

/// Copies the component's whole object and returns the copy's matching component.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) throw std::invalid_argument("Instantiate of a missing object");
    return dynamic_cast<T*>(detail::InstantiateFor(*original, parent, nullptr, nullptr));
}
template <class T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    if (!original) throw std::invalid_argument("Instantiate of a missing object");
    return dynamic_cast<T*>(detail::InstantiateFor(*original, parent, &position, &rotation));
}

}  // namespace engine
