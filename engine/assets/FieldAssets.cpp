/*
 * Turns a path found in a field into a prefab or data asset through the context's database,
 * failing at the current JSON location when the context has none.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/FieldCodec.h"

namespace engine {

GameObject* LoadPrefabForField(ReadContext& ctx, const std::string& path) {
    if (!ctx.assets) ctx.Fail("asset paths cannot be used here");
    return ctx.assets->LoadPrefab(path);
}

std::shared_ptr<DataAsset> LoadDataAssetForField(ReadContext& ctx, const std::string& path, std::type_index type) {
    if (!ctx.assets) ctx.Fail("asset paths cannot be used here");
    return ctx.assets->LoadDataAsset(path, type);
}

}  // namespace engine
