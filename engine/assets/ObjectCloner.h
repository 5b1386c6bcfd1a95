#pragma once
#include "engine/assets/FieldContext.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
class World;

/// Copies an object hierarchy (a live object or a prefab template) without waking it: same names,
/// tags, layers, active flags, local poses and registered component fields; references to objects and
/// components inside the copied hierarchy point at the copies, references outside stay as they are.
class ObjectCloner {
public:
    ObjectCloner(World& world, const TypeRegistry& types) : world_(world), ctx_{types, {}} {}

    /// Copies `source` into `scene` (under `parent` when given, keeping the local pose).
    GameObject* Clone(const GameObject& source, Scene& scene, Transform* parent);
    /// The copy of an original object or component, or nullptr.
    Object* CopyOf(const Object* original) const;

private:
    GameObject* CloneStructure(const GameObject& source, Scene& scene, Transform* parent);

    World& world_;
    CopyContext ctx_;
};

}  // namespace engine
