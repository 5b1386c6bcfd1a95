#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Mesh.h"
#include "game/presentation/meshutility/MeshColoring.h"

namespace Quarrow::Runtime::MeshUtility {

/// Recoloured meshes by source mesh and colour key, and what recolouring needs of each source, worked out
/// once: a source is taken as it is when first seen here. The source is held by its owning handle, so a key
/// can never come to name another mesh that happens to reuse a freed address. Entries are never removed:
/// each source and colour combination costs one mesh for the rest of the run.
class RecolorCache {
public:
    using Make = std::function<std::shared_ptr<engine::Mesh>()>;
    /// Writes a colour list into a mesh, not uploaded; for one key it always writes the same.
    using Fill = std::function<void(engine::Mesh&)>;

    /// The distinct vertices of each sub-mesh of `source`, in order of first appearance
    /// (MeshColoring::VerticesPerSubMesh unsorted), shared by every caller.
    std::shared_ptr<const SubMeshVertices> VerticesOf(const std::shared_ptr<engine::Mesh>& source);
    /// The mesh stored for (source, key), or, when there is none, the one `make` returns, stored first.
    /// `made`, when given, tells which happened.
    std::shared_ptr<engine::Mesh> FindOrMake(const std::shared_ptr<engine::Mesh>& source, const std::string& key, const Make& make,
                                             bool* made = nullptr);
    /// As FindOrMake, with `fill` run on the mesh and the mesh uploaded, unless nothing was uploaded to it
    /// since the last fill here: it then still shows what `fill` writes for the key, and is left as it is.
    std::shared_ptr<engine::Mesh> FindOrMakeFilled(const std::shared_ptr<engine::Mesh>& source, const std::string& key,
                                                   const Make& make, const Fill& fill);
    /// The number of meshes held for a source.
    size_t CountFor(const std::shared_ptr<engine::Mesh>& source) const;
    void Clear() { sources_.clear(); }

private:
    struct Recolored {
        std::shared_ptr<engine::Mesh> mesh;
        std::optional<uint64_t> filledRevision;  // the mesh's revision after the last fill here
    };
    struct Source {
        std::shared_ptr<const SubMeshVertices> vertices;
        std::map<std::string, Recolored, std::less<>> byKey;
    };

    Recolored& Entry(const std::shared_ptr<engine::Mesh>& source, const std::string& key, const Make& make, bool* made);

    std::map<std::shared_ptr<engine::Mesh>, Source> sources_;
};

}  // namespace Quarrow::Runtime::MeshUtility
