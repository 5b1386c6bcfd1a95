#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace Quarrow::Runtime::MeshUtility {

/// The steps both recolouring components share: the colour key, the vertices of each sub-mesh, and writing
/// per-sub-mesh colours into a mesh (base colour as the vertex colour, specular in channel 2).
class MeshColoring {
public:
    /// Default colour entry: white base, half-white specular.
    static engine::Color DefaultBase() { return {1, 1, 1, 1}; }
    static engine::Color DefaultSpecular() { return {0.5f, 0.5f, 0.5f, 0.5f}; }

    /// For each entry in order, its base then its specular colour as eight upper-case hex digits RRGGBBAA.
    template <class Entries> static std::string Key(const Entries& entries) {
        std::string key;
        for (const auto& entry : entries) key += Hex(entry.baseColor) + Hex(entry.specularColor);
        return key;
    }
    static std::string Hex(const engine::Color& color);

    /// Per sub-mesh, the distinct vertex indices of its triangles in order of first appearance (ascending
    /// when `sort`).
    static std::vector<std::vector<int32_t>> VerticesPerSubMesh(const engine::Mesh& mesh, bool sort);

    /// Colours as long as `vertexCount`: every vertex of sub-mesh i takes `perSubMesh[i]`, or the last
    /// entry where the list is shorter; a vertex of several sub-meshes ends with the last one's; vertices of
    /// none stay zero. Vertex indices past the count are skipped.
    static std::vector<engine::Color> Spread(const std::vector<std::vector<int32_t>>& subMeshVertices,
                                             const std::vector<engine::Color>& perSubMesh, int vertexCount);
    static std::vector<engine::Vector4> AsVectors(const std::vector<engine::Color>& colors);

    template <class Entries> static std::vector<engine::Color> Bases(const Entries& entries) {
        std::vector<engine::Color> out;
        for (const auto& entry : entries) out.push_back(entry.baseColor);
        return out;
    }
    template <class Entries> static std::vector<engine::Color> Speculars(const Entries& entries) {
        std::vector<engine::Color> out;
        for (const auto& entry : entries) out.push_back(entry.specularColor);
        return out;
    }

    /// Writes base colours as the vertex colours and specular colours as channel 2, then uploads (data kept
    /// readable). An empty colour list counts as one default entry.
    template <class Entries>
    static void Fill(engine::Mesh& mesh, const std::vector<std::vector<int32_t>>& subMeshVertices, const Entries& entries) {
        mesh.SetColors(Spread(subMeshVertices, BasesOrDefault(entries), mesh.vertexCount()));
        mesh.SetUv2(AsVectors(Spread(subMeshVertices, SpecularsOrDefault(entries), mesh.vertexCount())));
        mesh.UploadMeshData();
    }
    template <class Entries> static std::vector<engine::Color> BasesOrDefault(const Entries& entries) {
        return entries.empty() ? std::vector{DefaultBase()} : Bases(entries);
    }
    template <class Entries> static std::vector<engine::Color> SpecularsOrDefault(const Entries& entries) {
        return entries.empty() ? std::vector{DefaultSpecular()} : Speculars(entries);
    }
};

}  // namespace Quarrow::Runtime::MeshUtility
