#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace Quarrow::Runtime::MeshUtility {

/// Recoloured meshes by source mesh and colour key. The source is held by its owning handle, so a key
/// can never come to name another mesh that happens to reuse a freed address. Entries are never removed:
/// each source and colour combination costs one mesh for the rest of the run.
class RecolorCache {
public:
    /// The mesh stored for (source, key), or, when there is none, the one `make` returns, stored first.
    /// `made`, when given, tells which happened.
    std::shared_ptr<engine::Mesh> FindOrMake(const std::shared_ptr<engine::Mesh>& source, const std::string& key,
                                             const std::function<std::shared_ptr<engine::Mesh>()>& make, bool* made = nullptr);
    /// The number of meshes held for a source.
    size_t CountFor(const std::shared_ptr<engine::Mesh>& source) const;
    void Clear() { meshes_.clear(); }

private:
    std::map<std::shared_ptr<engine::Mesh>, std::map<std::string, std::shared_ptr<engine::Mesh>>> meshes_;
};

}  // namespace Quarrow::Runtime::MeshUtility
