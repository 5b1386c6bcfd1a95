#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldContext.h"

namespace engine {

class AssetDatabase;
class Component;
class GameObject;
class Scene;
class World;

/// Builds the "objects" list of a scene or prefab file into a scene, without waking anything:
/// objects (or nested prefab instances with overrides), their parents in file order, their poses,
/// then every component field once all ids exist, then the component types' checks.
class HierarchyReader {
public:
    HierarchyReader(World& world, AssetDatabase& assets, const TypeRegistry& types, std::string file);

    /// Returns the objects without a parent, in file order.
    std::vector<GameObject*> Read(const Json& objects, Scene& scene);

private:
    struct PendingFields {
        Component* component;
        const Json* value;
        std::vector<std::string> location;
    };

    GameObject* CreateEntry(const Json& entry, Scene& scene);
    void ReadComponents(GameObject& object, const Json& list, bool overrides);
    void ReadPose(GameObject& object, const Json& entry);

    World& world_;
    AssetDatabase& assets_;
    ReadContext ctx_;
    std::unordered_map<int64_t, GameObject*> ids_;
    std::vector<PendingFields> pending_;
};

}  // namespace engine
