#pragma once
#include "engine/assets/FieldContext.h"
#include "engine/core/ScratchVectors.h"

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
    ObjectCloner(World& world, const TypeRegistry& types)
        : world_(world), copies_(Lists().Borrow()), byOriginal_(Lists().Borrow()), ctx_{types, *copies_, *byOriginal_} {}

    /// Copies `source` into `scene` (under `parent` when given, keeping the local pose).
    GameObject* Clone(const GameObject& source, Scene& scene, Transform* parent);
    /// The copy of an original object or component, or nullptr.
    Object* CopyOf(const Object* original) const;

private:
    GameObject* CloneStructure(const GameObject& source, Scene& scene, Transform* parent);
    /// The copy lists, kept between copies so that instantiating allocates no map nodes; a copy made
    /// while another is on (from an Awake) borrows lists of its own.
    static ScratchVectors<CopyContext::Entry>& Lists();

    World& world_;
    ScratchVectors<CopyContext::Entry>::Lease copies_;
    ScratchVectors<CopyContext::Entry>::Lease byOriginal_;
    CopyContext ctx_;
};

}  // namespace engine
