/*
 * Turns files under the assets folder into prefabs, data assets, meshes, scenes and texts. File
 * paths go through one resolver that keeps them inside the folder, and loaded results except texts
 * are cached by path. Objects are built between the world's BeginBuild and EndBuild: the shared
 * hierarchy reader opens the build, and each caller closes it. Bad content is reported by throwing
 * LoadError with the asset's path.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/GltfMeshLoader.h"
#include "engine/assets/HierarchyReader.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/World.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSettingsData.h"

namespace engine {

namespace {
/// The bytes of a regular file in one read, or nullopt when it is none or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    // With the error code passed in, a missing file or a folder gives an error here instead of an
    // exception.
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // Exactly the measured size must arrive, so a file that shrank in between counts as
    // unreadable. An empty file succeeds and gives an empty string, not nullopt.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}
}  // namespace

AssetDatabase::AssetDatabase(std::string root, const TypeRegistry& types) : types_(types), root_(std::move(root)) {}

AssetDatabase::~AssetDatabase() = default;

World& AssetDatabase::world() const { return EngineContext::Current().world(); }

std::filesystem::path AssetDatabase::Resolve(const std::string& path) const {
    // Normalising first brings hidden climbs to the front: "a/../../x" becomes "../x" and is
    // refused, while "a/../b.json" becomes "b.json" and passes. The empty path is tested before
    // the first element is read, because it has none.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (path.empty() || relative.is_absolute() || relative.has_root_name() || *relative.begin() == "..")
        throw LoadError(path, "", "asset paths are relative to the assets folder and stay inside it");
    return std::filesystem::path(root_) / relative;
}

Json AssetDatabase::ReadJson(const std::string& path) const {
    const std::filesystem::path file = Resolve(path);
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw LoadError(path, "", "cannot open " + file.string());
    return JsonText::Parse(*text, path);
}

GameObject* AssetDatabase::LoadPrefab(const std::string& path) {
    // An entry whose object is gone does not count as a hit; the prefab is then read again and the
    // entry replaced.
    if (auto it = prefabs_.find(path); it != prefabs_.end() && it->second) return it->second.get();
    // loading_ lists the prefabs being read at the moment, outermost first. If A contains B and B
    // contains A, it holds A and B when A is asked for again, and the load fails instead of
    // recursing forever.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end())
        throw LoadError(path, "", "the prefab contains itself");
    loading_.push_back(path);
    // The path is popped by a destructor so that it also goes when reading throws; left behind, it
    // would make the next attempt report a prefab that contains itself.
    struct Pop {
        std::vector<std::string>& v;
        ~Pop() { v.pop_back(); }
    } pop{loading_};

    const Json doc = ReadJson(path);
    if (!doc.is_object() || !doc.contains("objects")) throw LoadError(path, "", "a prefab file needs an \"objects\" list");
    World& w = world();
    const std::vector<GameObject*> roots = ReadHierarchy(path, doc["objects"], w, w.templateScene());
    // The build is closed before the roots are counted, so the error below does not leave it open.
    w.EndBuild({});
    if (roots.size() != 1) throw LoadError(path, "/objects", "a prefab has exactly one object without a parent");
    prefabs_[path] = roots.front();
    return roots.front();
}

std::shared_ptr<DataAsset> AssetDatabase::LoadDataAsset(const std::string& path, std::type_index expected) {
    // Meshes have their own loader and cache and carry no "type" key, so they branch off before
    // the JSON path.
    if (expected == typeid(Mesh)) return LoadMesh(path);
    if (auto it = dataAssets_.find(path); it != dataAssets_.end()) {
        const DataAsset& loaded = *it->second;
        // typeid on the reference gives the asset's actual class. The match is exact, so a derived
        // asset does not pass for its base.
        if (std::type_index(typeid(loaded)) != expected)
            throw LoadError(path, "", "the asset is a " + types_.Get(typeid(loaded)).name + ", not the expected type");
        return it->second;
    }
    const Json doc = ReadJson(path);
    ReadContext ctx{types_, this, path, {}, {}};
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        throw LoadError(path, "", "a data asset is an object with a \"type\" name");
    const TypeInfo* info = types_.Find(doc["type"].get<std::string>());
    if (!info || !info->createAsset) throw LoadError(path, "/type", "unknown data asset type \"" + doc["type"].get<std::string>() + "\"");
    if (info->type != expected) throw LoadError(path, "/type", "a " + info->name + " cannot be used here");
    auto [asset, fields] = info->createAsset();
    asset->assetPath_ = path;
    info->ReadFields(fields, doc, ctx, true);
    // The order matters: Loaded sees the fields already read, Problem judges the state Loaded
    // leaves, and the cache entry comes last, so an asset that fails a check is not handed out by
    // a later request.
    asset->Loaded(*this);
    if (const std::optional<std::string> problem = asset->Problem()) throw LoadError(path, "", *problem);
    info->RunChecks(fields, ctx);
    dataAssets_[path] = asset;
    return asset;
}

std::shared_ptr<Mesh> AssetDatabase::LoadMesh(const std::string& path) {
    if (std::shared_ptr<Mesh> primitive = PrimitiveMeshes::Find(path)) return primitive;
    if (auto it = meshes_.find(path); it != meshes_.end()) return it->second;
    if (std::filesystem::path(path).extension() != ".gltf")
        throw LoadError(path, "", "a mesh is a primitive (Cube, Sphere, Capsule, Cylinder, Quad, Plane) or a .gltf model file");
    std::shared_ptr<Mesh> mesh = GltfMeshLoader::Load(Resolve(path), path);
    // The key is the path as written, so "a/../b.gltf" and "b.gltf" would be loaded as two
    // separate meshes.
    meshes_[path] = mesh;
    return mesh;
}

std::vector<GameObject*> AssetDatabase::ReadHierarchy(const std::string& path, const Json& objects, World& w, Scene& scene) {
    HierarchyReader reader(w, *this, types_, path);
    // On success the build is left open, and the caller must end it with EndBuild. On failure it
    // is aborted here and the exception passed on, so callers must not end it then.
    w.BeginBuild();
    try {
        return reader.Read(objects, scene);
    } catch (...) {
        w.AbortBuild();
        throw;
    }
}

const Json& AssetDatabase::SceneDocument(const std::string& path) {
    auto cached = scenes_.find(path);  // a scene is read once, however often it is loaded again
    // A document that cannot be read or parsed is not cached. One that parses but breaks the rules
    // below is, and it fails again on each call because the checks are repeated.
    if (cached == scenes_.end()) cached = scenes_.emplace(path, ReadJson(path)).first;
    const Json& doc = cached->second;
    if (!doc.is_object() || !doc.contains("objects")) throw LoadError(path, "", "a scene file needs an \"objects\" list");
    for (const auto& [key, value] : doc.items())
        if (key != "objects" && key != "renderSettings") throw LoadError(path, "/" + key, "unknown key");
    return doc;
}

std::optional<RenderSettingsData> AssetDatabase::SceneRenderSettings(const std::string& path, const Json& doc) {
    if (!doc.contains("renderSettings")) return std::nullopt;
    // The context starts at "renderSettings", so that errors point to that part of the scene file.
    ReadContext ctx{types_, this, path, {"renderSettings"}, {}};
    if (!doc["renderSettings"].is_object()) ctx.Fail("expected an object");
    RenderSettingsData settings;
    types_.Get(typeid(RenderSettingsData)).ReadFields(&settings, doc["renderSettings"], ctx, true);
    return settings;
}

void AssetDatabase::LoadScene(const std::string& name, World& w) {
    const std::string path = ScenePath(name);
    const Json& doc = SceneDocument(path);
    // Settings are replaced before any object is built; a scene without them leaves the current
    // ones untouched here.
    if (const auto settings = SceneRenderSettings(path, doc)) EngineContext::Current().Get<RenderSettingsData>() = *settings;
    // The hierarchy is read while the argument is evaluated, so EndBuild runs only if reading
    // succeeded.
    w.EndBuild(ReadHierarchy(path, doc["objects"], w, w.activeScene()));
}

// Reads the scene as LoadScene does, but into the template scene: the settings are parsed and
// dropped, and the objects are destroyed afterwards.
void AssetDatabase::CheckScene(const std::string& name) {
    const std::string path = ScenePath(name);
    const Json& doc = SceneDocument(path);
    SceneRenderSettings(path, doc);
    World& w = world();
    const std::vector<GameObject*> roots = ReadHierarchy(path, doc["objects"], w, w.templateScene());
    w.EndBuild({});
    for (GameObject* root : roots) w.Destroy(*root);
}

// A missing text gives nullopt, but a name that climbs out of the assets folder, such as
// "../../x", still throws from Resolve.
std::optional<std::string> AssetDatabase::LoadText(const std::string& name) const {
    return ReadWholeFile(Resolve("resources/" + name + ".txt"));
}

}  // namespace engine
