#include "game/presentation/meshutility/MeshColoring.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace Quarrow::Runtime::MeshUtility {

std::string MeshColoring::Hex(const engine::Color& color) {
    const engine::Color32 c = color.ToColor32();
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

std::vector<std::vector<int32_t>> MeshColoring::VerticesPerSubMesh(const engine::Mesh& mesh, bool sort) {
    std::vector<std::vector<int32_t>> all;
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        std::vector<int32_t> vertices;
        std::unordered_set<uint32_t> seen;
        for (uint32_t v : mesh.GetTriangles(i))
            if (seen.insert(v).second) vertices.push_back(static_cast<int32_t>(v));
        if (sort) std::sort(vertices.begin(), vertices.end());
        all.push_back(std::move(vertices));
    }
    return all;
}

std::vector<engine::Color> MeshColoring::Spread(const std::vector<std::vector<int32_t>>& subMeshVertices,
                                                const std::vector<engine::Color>& perSubMesh, int vertexCount) {
    std::vector<engine::Color> colors(static_cast<size_t>(std::max(vertexCount, 0)), engine::Color::clear());
    if (perSubMesh.empty()) return colors;
    for (size_t i = 0; i < subMeshVertices.size(); ++i) {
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
