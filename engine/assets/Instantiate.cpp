/*
 * Copies an object with everything the cloner takes along, places the copy and wakes it. The
 * public functions all go through CloneAndWake: a Placement says where the copy goes, and the pick
 * callback chooses what is returned, the new object or one of its components. Each BeginBuild is
 * matched by AbortBuild if cloning or placing throws, otherwise by EndBuild.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/ObjectCloner.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineContext.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Position and rotation are either both set or both null; CloneAndWake tests the position alone.
struct Placement {
    Transform* parent;
    const Vector3* position;
    const Quaternion* rotation;
};

/// Clones inside a build so the copy wakes as a whole, after its fields are set.
template <class Pick>
Object* CloneAndWake(const GameObject& source, Placement at, Pick pick) {
    EngineContext& engine = EngineContext::Current();
    World& world = engine.world();
    ObjectCloner cloner(world, engine.Get<TypeRegistry>());
    world.BeginBuild();
    GameObject* copy = nullptr;
    try {
        const Vector3 worldPos = source.transform()->position();
        const Quaternion worldRot = source.transform()->rotation();
        const bool liveSource = source.scene() && source.scene()->live();
        copy = cloner.Clone(source, world.activeScene(), at.parent);
        copy->SetName(source.name() + "(Clone)");
        if (at.position) {
            copy->transform()->SetPosition(*at.position);
            copy->transform()->SetRotation(*at.rotation);
        } else if (!at.parent && liveSource) {
            // Without a parent the copied local pose would count as a world pose. A source at
            // local (1,0,0) under an unrotated, unscaled parent at (10,0,0) stands at (11,0,0),
            // and the copy must too.
            copy->transform()->SetPosition(worldPos);
            copy->transform()->SetRotation(worldRot);
        }
    } catch (...) {
        world.AbortBuild();
        throw;
    }
    world.EndBuild({&copy, 1});
    // Runs while the cloner still exists, because CopyOf needs it to find the matching component.
    return pick(cloner, copy);
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) throw std::invalid_argument("Instantiate of a missing object");
    return static_cast<GameObject*>(
        CloneAndWake(*original, {parent, nullptr, nullptr}, [](ObjectCloner&, GameObject* copy) -> Object* { return copy; }));
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (!original) throw std::invalid_argument("Instantiate of a missing object");
    return static_cast<GameObject*>(
        CloneAndWake(*original, {parent, &position, &rotation}, [](ObjectCloner&, GameObject* copy) -> Object* { return copy; }));
}

Object* detail::InstantiateFor(const Component& original, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    return CloneAndWake(*original.gameObject(), {parent, position, rotation},
                        [&](ObjectCloner& cloner, GameObject*) { return cloner.CopyOf(&original); });
}

}  // namespace engine
