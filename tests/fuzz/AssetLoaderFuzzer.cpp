// libFuzzer target of the asset loaders and the statistics parser. Each input is read as a scene (checked,
// not woken), a prefab, a data asset and a glTF model, inside a copy of the shipped assets folder so that it can name the
// shipped prefabs and materials, and as the stored "PlayerData" value. A loader refuses bad input with a
// LoadError; a crash, a sanitizer report or any other exception (a JSON library error, an index out of
// range, ...) is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/GameModule.h"
#include "game/bootstrap/GameConfig.h"
#include "game/framework/stats/PlayerStatistics.h"

namespace {

namespace fs = std::filesystem;

/// A temporary assets folder: every shipped folder linked in, and the input written as its own files.
class FuzzAssets {
public:
    FuzzAssets() : root_(Scratch() / ("flotilla-fuzz-" + std::to_string(getpid()))) {
        const fs::path shipped = FLOTILLA_ASSETS_DIR;
        fs::remove_all(root_);
        fs::create_directories(root_ / "scenes");
        fs::create_directories(root_ / "fuzz");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        for (const fs::directory_entry& scene : fs::directory_iterator(shipped / "scenes"))
            fs::create_symlink(scene.path(), root_ / "scenes" / scene.path().filename());
    }
    ~FuzzAssets() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    FuzzAssets(const FuzzAssets&) = delete;
    FuzzAssets& operator=(const FuzzAssets&) = delete;

    std::string root() const { return root_.string(); }
    void Write(const std::string& text) const {
        for (const char* file : {kScene, kPrefab, kDataAsset, kModel}) std::ofstream(root_ / file, std::ios::binary) << text;
    }

    static constexpr const char* kSceneName = "Fuzz";
    static constexpr const char* kScene = "scenes/Fuzz.scene.json";
    static constexpr const char* kPrefab = "fuzz/Fuzz.prefab.json";
    static constexpr const char* kDataAsset = "fuzz/Fuzz.asset.json";
    static constexpr const char* kModel = "fuzz/Fuzz.gltf";

private:
    /// Memory-backed where there is such a folder: the input is written three times per run.
    static fs::path Scratch() { return fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path(); }

    fs::path root_;
};

/// The data asset type the text names, so that every registered type gets read; the game config when
/// it names none (the loader then refuses it for its own reasons).
std::type_index NamedAssetType(const std::string& text, const engine::TypeRegistry& types) {
    const engine::Json doc = engine::Json::parse(text, nullptr, false);
    if (doc.is_object() && doc.contains("type") && doc["type"].is_string())
        if (const engine::TypeInfo* info = types.Find(doc["type"].get<std::string>()); info && info->createAsset)
            return info->type;
    return typeid(GameConfig);
}

void LoadsOrRefusesWithALoadError(const char* what, const std::function<void()>& load) {
    try {
        load();
    } catch (const engine::LoadError&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: an exception other than a load error escaped: %s\n", what, e.what());
        std::abort();
    }
}

/// One engine for the whole run; each input gets an asset database of its own (its caches go with it)
/// and leaves no objects behind.
engine::Engine& FuzzEngine(const FuzzAssets& assets) {
    static engine::Engine* eng = [&] {
        engine::Log::SetConsoleEnabled(false);
        InstallGame();
        return new engine::Engine({.assetsRoot = assets.root(), .headless = true, .seed = 1, .dataDir = ":memory:"});
    }();
    return *eng;
}

void DestroyTemplates(engine::World& world) {
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.templateScene().roots())) world.Destroy(*root);
    world.FlushDestroyed(-1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzAssets assets;
    engine::Engine& eng = FuzzEngine(assets);
    const std::string text(reinterpret_cast<const char*>(data), size);
    assets.Write(text);
    {
        engine::AssetDatabase loader(assets.root(), eng.types());
        LoadsOrRefusesWithALoadError("scene", [&] { loader.CheckScene(FuzzAssets::kSceneName); });
        LoadsOrRefusesWithALoadError("prefab", [&] { loader.LoadPrefab(FuzzAssets::kPrefab); });
        LoadsOrRefusesWithALoadError("data asset", [&] { loader.LoadDataAsset(FuzzAssets::kDataAsset, NamedAssetType(text, eng.types())); });
        LoadsOrRefusesWithALoadError("model", [&] { loader.LoadMesh(FuzzAssets::kModel); });
    }
    DestroyTemplates(eng.world());
    // The statistics parser has its own ways of refusing a stored value; only crashes count there.
    eng.Settings().SetString(Orbel::PlayerStats::PlayerStatistics::DataKey, text);
    Orbel::PlayerStats::PlayerStatistics::ResetStatics();
    try {
        Orbel::PlayerStats::PlayerStatistics::Level();
    } catch (const std::exception&) {
    }
    return 0;
}
