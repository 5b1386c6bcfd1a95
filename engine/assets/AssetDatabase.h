#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettingsData.h"

namespace engine {

class GameObject;
class Scene;
class TypeRegistry;
class World;

/// Loads the JSON files under the assets root: data assets (cached, shared; meshes among them come from
/// model files or are primitives), prefab templates (cached
/// as dormant hierarchies that Instantiate copies), scenes (parsed once), and text resources. Paths are
/// relative to the root and never leave it. Every problem is a LoadError naming the file, the JSON
/// location and the reason.
class AssetDatabase {
public:
    AssetDatabase(std::string root, const TypeRegistry& types);
    ~AssetDatabase();

    const std::string& root() const { return root_; }
    /// The file for an asset path; throws LoadError for paths that are absolute or climb out.
    std::filesystem::path Resolve(const std::string& path) const;
    Json ReadJson(const std::string& path) const;

    GameObject* LoadPrefab(const std::string& path);
    std::shared_ptr<DataAsset> LoadDataAsset(const std::string& path, std::type_index expected);
    /// A mesh: a primitive by its name ("Cube", ...) or a .gltf model file (see GltfMeshLoader), cached.
    std::shared_ptr<Mesh> LoadMesh(const std::string& path);
    template <class T> std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadDataAsset(path, typeid(T)));
    }
    /// The asset path of the scene file of that name: scenes/<name>.scene.json.
    static std::string ScenePath(const std::string& name) { return "scenes/" + name + ".scene.json"; }
    /// Builds assets/scenes/<name>.scene.json into the world's active scene and wakes it.
    void LoadScene(const std::string& name, World& world);
    /// Reads a scene file as LoadScene does and reports the same problems, but into dormant objects that
    /// go again at the end of the frame: nothing wakes and the active scene stays as it is.
    void CheckScene(const std::string& name);
    /// The text of assets/resources/<name>.txt, or nullopt when there is none.
    std::optional<std::string> LoadText(const std::string& name) const;

private:
    World& world() const;
    /// Reads a hierarchy into `scene` inside an open build (the caller ends it); a failure aborts the build.
    std::vector<GameObject*> ReadHierarchy(const std::string& path, const Json& objects, World& w, Scene& scene);
    /// The parsed scene file, checked for its top-level keys.
    const Json& SceneDocument(const std::string& path);
    std::optional<RenderSettingsData> SceneRenderSettings(const std::string& path, const Json& doc);
    const TypeRegistry& types_;
    std::string root_;
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> dataAssets_;
    std::unordered_map<std::string, std::shared_ptr<Mesh>> meshes_;
    std::unordered_map<std::string, Ref<GameObject>> prefabs_;
    std::unordered_map<std::string, Json> scenes_;  // parsed scene files
    std::vector<std::string> loading_;  // prefabs being loaded, to catch a prefab that contains itself
};

}  // namespace engine
