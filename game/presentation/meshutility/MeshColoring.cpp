/*
 * Supplies the shared steps of recolouring a mesh: colours become text for a key, triangles become
 * vertex lists per sub-mesh, and those lists spread one colour per sub-mesh over a per-vertex
 * array. The array can then be repacked as vectors for a texture coordinate channel. Nothing here
 * keeps state between calls.
 */
#include "game/presentation/meshutility/MeshColoring.h"

#include <algorithm>

namespace Quarrow::Runtime::MeshUtility {

void MeshColoring::AppendHex(std::string& text, const engine::Color& color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const engine::Color32 c = color.ToColor32();
    for (const uint8_t channel : {c.r, c.g, c.b, c.a}) {
        // High half first: a channel of 200 gives 12 and 8, written C8. The fixed width keeps
        // joined colours unambiguous in a key.
        text += kDigits[channel >> 4];
        text += kDigits[channel & 0xF];
    }
}

SubMeshVertices MeshColoring::VerticesPerSubMesh(const engine::Mesh& mesh, bool sort) {
    SubMeshVertices all(static_cast<size_t>(mesh.subMeshCount()));
    // Per vertex, the last sub-mesh (counted from 1) that listed it: one pass a sub-mesh, nothing to clear.
    std::vector<int> listedBy(static_cast<size_t>(mesh.vertexCount()), 0);
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        std::vector<int32_t>& vertices = all[static_cast<size_t>(i)];
        for (const uint32_t v : mesh.GetTriangles(i)) {
            int& mark = listedBy[v];  // triangles name only vertices the mesh has
            // Marks start at 0, hence i + 1: otherwise sub-mesh 0 would take every vertex for
            // already listed.
            if (mark == i + 1) continue;
            mark = i + 1;
            vertices.push_back(static_cast<int32_t>(v));
        }
        if (sort) std::sort(vertices.begin(), vertices.end());
    }
    return all;
}

std::vector<engine::Color> MeshColoring::Spread(const SubMeshVertices& subMeshVertices,
                                                const std::vector<engine::Color>& perSubMesh, int vertexCount) {
    std::vector<engine::Color> colors(static_cast<size_t>(std::max(vertexCount, 0)), engine::Color::clear());
    // Also guards the size() - 1 below, which would wrap round on an empty list.
    if (perSubMesh.empty()) return colors;
    for (size_t i = 0; i < subMeshVertices.size(); ++i) {
        // With two colours and four sub-meshes, sub-meshes 1, 2 and 3 all take colour 1.
        const engine::Color& color = perSubMesh[std::min(i, perSubMesh.size() - 1)];
        for (int32_t v : subMeshVertices[i])
            if (v >= 0 && v < vertexCount) colors[static_cast<size_t>(v)] = color;
    }
    return colors;
}

std::vector<engine::Vector4> MeshColoring::AsVectors(const std::vector<engine::Color>& colors) {
    std::vector<engine::Vector4> out;
    out.reserve(colors.size());
    for (const engine::Color& c : colors) out.emplace_back(c.r, c.g, c.b, c.a);
    return out;
}

}  // namespace Quarrow::Runtime::MeshUtility
