#include "game/presentation/meshutility/RecolorCache.h"

namespace Quarrow::Runtime::MeshUtility {

std::shared_ptr<engine::Mesh> RecolorCache::FindOrMake(const std::shared_ptr<engine::Mesh>& source, const std::string& key,
                                                       const std::function<std::shared_ptr<engine::Mesh>()>& make, bool* made) {
    auto& byKey = meshes_[source];
    auto it = byKey.find(key);
    const bool missing = it == byKey.end();
    if (missing) it = byKey.emplace(key, make()).first;
    if (made) *made = missing;
    return it->second;
}

size_t RecolorCache::CountFor(const std::shared_ptr<engine::Mesh>& source) const {
    const auto it = meshes_.find(source);
    return it == meshes_.end() ? 0 : it->second.size();
}

}  // namespace Quarrow::Runtime::MeshUtility
