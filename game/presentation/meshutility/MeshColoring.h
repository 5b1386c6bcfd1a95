#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace Quarrow::Runtime::MeshUtility {

/// Per sub-mesh of a mesh, vertex indices.
using SubMeshVertices = std::vector<std::vector<int32_t>>;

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
        key.reserve(16 * entries.size());
        for (const auto& entry : entries) {
            AppendHex(key, entry.baseColor);
            AppendHex(key, entry.specularColor);
        }
        return key;
    }
    /// Appends the colour as eight upper-case hex digits RRGGBBAA (each channel clamped and rounded to a byte).
    static void AppendHex(std::string& text, const engine::Color& color);

    /// Per sub-mesh, the distinct vertex indices of its triangles in order of first appearance (ascending
    /// when `sort`).
    static SubMeshVertices VerticesPerSubMesh(const engine::Mesh& mesh, bool sort);

    /// Colours as long as `vertexCount`: every vertex of sub-mesh i takes `perSubMesh[i]`, or the last
    /// entry where the list is shorter; a vertex of several sub-meshes ends with the last one's; vertices of
    /// none stay zero. Vertex indices past the count are skipped.
    static std::vector<engine::Color> Spread(const SubMeshVertices& subMeshVertices,
                                             const std::vector<engine::Color>& perSubMesh, int vertexCount);
    static std::vector<engine::Vector4> AsVectors(const std::vector<engine::Color>& colors);

    /// Writes the entries' base colours as the vertex colours, by sub-mesh as Spread says (an empty list
    /// counts as one default entry); not uploaded.
    template <class Entries>
    static void WriteBases(engine::Mesh& mesh, const SubMeshVertices& subMeshVertices, const Entries& entries) {
        const auto base = [](const auto& entry) { return entry.baseColor; };
        mesh.SetColors(Spread(subMeshVertices, PerEntry(entries, base, DefaultBase()), mesh.vertexCount()));
    }
    /// Writes the entries' specular colours as channel 2 in the same way; not uploaded.
    template <class Entries>
    static void WriteSpeculars(engine::Mesh& mesh, const SubMeshVertices& subMeshVertices, const Entries& entries) {
        const auto specular = [](const auto& entry) { return entry.specularColor; };
        mesh.SetUv2(AsVectors(Spread(subMeshVertices, PerEntry(entries, specular, DefaultSpecular()), mesh.vertexCount())));
    }
    /// One colour of each entry, or just `fallback` for an empty list.
    template <class Entries, class Get>
    static std::vector<engine::Color> PerEntry(const Entries& entries, Get get, const engine::Color& fallback) {
        if (entries.empty()) return {fallback};
        std::vector<engine::Color> colors;
        for (const auto& entry : entries) colors.push_back(get(entry));
        return colors;
    }
    /// Writes both; not uploaded.
    template <class Entries>
    static void Write(engine::Mesh& mesh, const SubMeshVertices& subMeshVertices, const Entries& entries) {
        WriteBases(mesh, subMeshVertices, entries);
        WriteSpeculars(mesh, subMeshVertices, entries);
    }
};

}  // namespace Quarrow::Runtime::MeshUtility
