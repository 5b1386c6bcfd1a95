/*
 * Stores mesh data behind setters that check it before taking it, so a rejected call throws and
 * leaves the mesh as it was. Positions come first, since the other streams and the triangle
 * indices are checked against the vertex count; a sub-mesh must exist before its triangles are
 * set.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Mesh::Mesh(std::string assetPath) { SetAssetPath(std::move(assetPath)); }

template <class T> void Mesh::CheckLength(const std::vector<T>& stream, const char* what) const {
    // An empty stream passes, which is how a caller removes one.
    if (!stream.empty() && stream.size() != vertices_.size())
        throw std::invalid_argument(std::string("mesh \"") + name_ + "\": " + std::to_string(stream.size()) + " " + what +
                                    " for " + std::to_string(vertices_.size()) + " vertices");
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // With an unchanged count the old streams and triangles stay valid in length and range, so
    // moving vertices needs only this call; the normals are then still those of the old positions.
    // Sub-meshes are emptied but their number stays.
    if (vertices.size() != vertices_.size()) {
        normals_.clear();
        colors_.clear();
        uv2_.clear();
        boneWeights_.clear();
        for (auto& triangles : subMeshes_) triangles.clear();
    }
    vertices_ = std::move(vertices);
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckLength(normals, "normals");
    normals_ = std::move(normals);
}

void Mesh::SetColors(std::vector<Color> colors) {
    CheckLength(colors, "colours");
    colors_ = std::move(colors);
}

void Mesh::SetUv2(std::vector<Vector4> uv2) {
    CheckLength(uv2, "channel-2 coordinates");
    uv2_ = std::move(uv2);
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    CheckLength(weights, "bone weights");
    boneWeights_ = std::move(weights);
}

// A negative count is taken as zero, as the cast to size_t would turn it into a huge one.
void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(static_cast<size_t>(std::max(count, 0))); }

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount())
        throw std::out_of_range("mesh \"" + name_ + "\" has no sub-mesh " + std::to_string(subMesh));
    return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount())
        throw std::out_of_range("mesh \"" + name_ + "\" has no sub-mesh " + std::to_string(subMesh));
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("mesh \"" + name_ + "\": a triangle list of " + std::to_string(triangles.size()) + " indices");
    // Together with the clearing in SetVertices, this keeps every stored index below the vertex
    // count.
    for (uint32_t index : triangles)
        if (index >= vertices_.size())
            throw std::invalid_argument("mesh \"" + name_ + "\": vertex " + std::to_string(index) + " of " +
                                        std::to_string(vertices_.size()));
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
}

std::shared_ptr<Mesh> Mesh::Copy() const {
    // The upload count is not carried over: the copy starts at revision 1.
    auto copy = std::make_shared<Mesh>();
    copy->name_ = name_;
    copy->vertices_ = vertices_;
    copy->normals_ = normals_;
    copy->colors_ = colors_;
    copy->uv2_ = uv2_;
    copy->boneWeights_ = boneWeights_;
    copy->bindposes_ = bindposes_;
    copy->subMeshes_ = subMeshes_;
    return copy;
}

}  // namespace engine
